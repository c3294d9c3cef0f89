/*
 * Creates windows from templates and places each under the layer root of its type. Awake settles
 * which manager survives and then builds the root and the three layers, which the later calls rely
 * on. ReadyToShowBaseWindow is the way in for showing: it hands back an existing hidden window or
 * creates one, then sets its depth, sorting order and background. Depths are worked out from what
 * the layer holds at that moment, so the order in which windows are made decides which lies on
 * top.
 */
#include "ui/UICenterMasterManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/UIRoot.h"
#include "ui/GameUtility.h"
#include "ui/UIResourceDefine.h"
#include "ui/WindowIDName.h"

namespace Varkel {

using engine::GameObject;

UICenterMasterManager::UICenterMasterManager(GameObject* root) : uiRoot(root) {}

void UICenterMasterManager::Awake() {
  if (uiRoot.IsNull()) uiRoot = &engine::UIRoot::Ensure();
  if (UICenterMasterManager* first = instance.Get(); first != nullptr && first != this) {
    // Both managers may have found the same UI root. It is destroyed only when it differs from the
    // first manager's, whose windows would otherwise go with it.
    if (uiRoot.Get() != first->uiRoot.Get()) engine::Destroy(*uiRoot.Get());
    engine::Destroy(gameObject());
    // Returning here keeps the second manager from building layers or replacing the instance.
    return;
  }
  instance = this;
  InitWindowManager();
  engine::DontDestroyOnLoad(gameObject());
}

void UICenterMasterManager::InitWindowManager() {
  UIManagerBase::InitWindowManager();
  InitWindowControl();
  isNeedWaitHideOver = true;
  // The layer roots are made below this root, so keeping it across scene loads keeps them and
  // their windows too.
  engine::DontDestroyOnLoad(*uiRoot.Get());
  fixedRoot = CreateLayerRoot("UIFixedWidowRoot");
  popUpRoot = CreateLayerRoot("UIPopUpWindowRoot");
  normalRoot = CreateLayerRoot("UINormalWindowRoot");
}

void UICenterMasterManager::InitWindowControl() {
  // Clearing first means that running the setup again leaves no duplicate ids.
  managedWindowIds.clear();
  for (const auto& [id, name] : UIResourceDefine::WindowTemplateNames()) managedWindowIds.push_back(static_cast<int>(id));
}

GameObject* UICenterMasterManager::CreateLayerRoot(const char* name) {
  GameObject* root = GameObject::Create(name);
  GameUtility::AddChildToTarget(*uiRoot.Get(), *root);
  return root;
}

GameObject* UICenterMasterManager::GetTargetRoot(UIWindowType type) const {
  switch (type) {
    case UIWindowType::Normal:
      return normalRoot.Get();
    case UIWindowType::PopUp:
      return popUpRoot.Get();
    case UIWindowType::Fixed:
      return fixedRoot.Get();
  }
  return uiRoot.Get();
}

UIWindowBase* UICenterMasterManager::ReadyToShowBaseWindow(WindowID id, const WindowTemplate& prefab,
                                                           const ShowWindowData* showData) {
  // Null tells the caller there is nothing to show: the id is not managed, or its window is
  // already on screen.
  if (!IsWindowInControl(id) || IsWindowShow(id)) return nullptr;
  // A hidden window is returned as it is. The reset, navigation, depth and background steps below
  // are for newly created windows.
  if (UIWindowBase* hidden = GetGameWindow(id)) return hidden;
  dicAllWindows.Remove(id);

  UIWindowBase* window = nullptr;
  if (UIResourceDefine::TemplateName(id) != nullptr && prefab != nullptr) window = CreateWindow(id, *prefab);
  if (window == nullptr) return nullptr;

  window->ResetWindow();
  // Missing show data counts as a wish for the navigation logic; only data with executeNavLogic
  // off skips it.
  if (showData == nullptr || showData->executeNavLogic) ExecuteNavigationLogic(*window, showData);
  AdjustBaseWindowDepth(*window);
  if (window->WindowData().windowType == UIWindowType::PopUp) AdjustPopUpSortingOrder(*window);
  if (window->WindowData().colliderMode != UIWindowColliderMode::None) AddColliderBgForWindow(*window);
  return window;
}

UIWindowBase* UICenterMasterManager::CreateWindow(WindowID id, const engine::ObjectTemplate& prefab) {
  GameObject* copy = engine::Instantiate(prefab);
  if (copy == nullptr) return nullptr;
  copy->SetActive(true);
  UIWindowBase* window = copy->GetComponent<UIWindowBase>();
  // The id on the template's component must match the requested one, or the window would be
  // registered under an id it does not carry. The copy is removed before it reaches a layer or the
  // window list.
  if (window == nullptr || window->ID() != id) {
    engine::Log::Error("The template " + prefab.path + " does not hold the window " + WindowIDName(id));
    engine::DestroyImmediate(*copy);
    return nullptr;
  }
  GameUtility::AddChildToTarget(*GetTargetRoot(window->WindowData().windowType), *copy);
  dicAllWindows.Set(id, engine::Ref<UIWindowBase>(window));
  return window;
}

// Takes one more than the highest active panel depth in the layer, but never less than the layer's
// floor. In the pop-up layer a highest depth of 120 gives 150, and one of 162 gives 163.
void UICenterMasterManager::AdjustBaseWindowDepth(UIWindowBase& window) {
  const UIWindowType type = window.WindowData().windowType;
  int needDepth = 1;
  switch (type) {
    case UIWindowType::PopUp:
      needDepth = std::max(GameUtility::GetMaxTargetDepth(*popUpRoot.Get(), false) + 1, popUpWindowDepth);
      break;
    case UIWindowType::Fixed:
      needDepth = std::max(GameUtility::GetMaxTargetDepth(*fixedRoot.Get(), false) + 1, fixedWindowDepth);
      break;
    case UIWindowType::Normal:
      needDepth = std::max(GameUtility::GetMaxTargetDepth(*normalRoot.Get(), false) + 1, normalWindowDepth);
      break;
  }
  if (window.MinDepth() != needDepth) GameUtility::SetTargetMinPanelDepth(window.gameObject(), needDepth);
  window.SetMinDepth(needDepth);
}

void UICenterMasterManager::AdjustPopUpSortingOrder(UIWindowBase& window) {
  // Panels and particle systems get the same starting order, so the window's effects rise together
  // with its panels.
  const int order = std::max(GameUtility::GetMaxTargetSortOrder(*popUpRoot.Get(), false) + 1, popUpWindowDepth);
  GameUtility::SetTargetMinPanelSortedOrder(window.gameObject(), order);
  GameUtility::SetTargetMinParticleSystemOrder(window.gameObject(), order);
}

void UICenterMasterManager::AdjustTargetWindowDepthToTop(UIWindowBase& window) {
  GameObject* root = GetTargetRoot(window.WindowData().windowType);
  const int needDepth = std::max(GameUtility::GetMaxTargetDepth(*root, true) + 1, popUpWindowDepth);
  if (window.MinDepth() != needDepth) GameUtility::SetTargetMinPanelDepth(window.gameObject(), needDepth);
  window.SetMinDepth(needDepth);
}

void UICenterMasterManager::AddColliderBgForWindow(UIWindowBase& window) {
  // Only the Normal mode makes the background transparent. The None mode never gets here, as the
  // caller filters it out.
  const bool transparent = window.WindowData().colliderMode == UIWindowColliderMode::Normal;
  GameObject* bg = GameUtility::AddColliderBgToTarget(window.gameObject(), "Mask02", maskAtlas, transparent);
  window.OnAddColliderBg(*bg);
}

}  // namespace Varkel

#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resource/Atlas.h"
#include "ui/UIManagerBase.h"

namespace Varkel {

// The game's window manager: one component for the whole process, created
// with the first scene. It keeps its windows under three layer roots it makes
// below the UI root ("UINormalWindowRoot", "UIFixedWidowRoot",
// "UIPopUpWindowRoot") and gives every new window panel depths above the
// active panels of its layer (at least 2, 100 and 150); a new pop-up also gets
// its sorting orders raised above the other pop-ups (at least 150). Game code
// reaches it through GameUIUtils.
//
// The UI root is the scene's "UI Root" unless one is given when the component
// is made. A second manager destroys itself (and its own UI root, unless that
// is the first manager's).
class UICenterMasterManager : public UIManagerBase {
 public:
  static constexpr int fixedWindowDepth = 100;
  static constexpr int popUpWindowDepth = 150;
  static constexpr int normalWindowDepth = 2;

  explicit UICenterMasterManager(engine::GameObject* uiRoot = nullptr);

  // Null before the manager's object exists.
  static UICenterMasterManager* Instance() { return instance.Get(); }

  engine::GameObject* UIRoot() const { return uiRoot.Get(); }
  engine::GameObject* UINormalWindowRoot() const { return normalRoot.Get(); }
  engine::GameObject* UIPopUpWindowRoot() const { return popUpRoot.Get(); }
  engine::GameObject* UIFixedWidowRoot() const { return fixedRoot.Get(); }
  // The layer root of a window type; the UI root for any other value.
  engine::GameObject* GetTargetRoot(UIWindowType type) const;

  void SetMaskAtlas(std::shared_ptr<const engine::Atlas> atlas) { maskAtlas = std::move(atlas); }

  void InitWindowManager() override;
  UIWindowBase* ReadyToShowBaseWindow(WindowID id, const WindowTemplate& prefab,
                                      const ShowWindowData* showData) override;
  void InitWindowControl() override;
  // Raises the window above every panel of its layer, hidden ones included
  // (at least 150 for every type).
  void AdjustTargetWindowDepthToTop(UIWindowBase& window);

 protected:
  void Awake() override;

 private:
  UIWindowBase* CreateWindow(WindowID id, const engine::ObjectTemplate& prefab);
  void AdjustBaseWindowDepth(UIWindowBase& window);
  void AdjustPopUpSortingOrder(UIWindowBase& window);
  void AddColliderBgForWindow(UIWindowBase& window);
  engine::GameObject* CreateLayerRoot(const char* name);

  engine::Ref<engine::GameObject> uiRoot;
  engine::Ref<engine::GameObject> normalRoot;
  engine::Ref<engine::GameObject> popUpRoot;
  engine::Ref<engine::GameObject> fixedRoot;
  std::shared_ptr<const engine::Atlas> maskAtlas;

  static inline engine::Ref<UICenterMasterManager> instance;
};

}  // namespace Varkel

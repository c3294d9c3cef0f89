/*
 * Small stateless helpers shared by the items of the main screen: finding and showing objects,
 * toasts, taps, and questions about the player's progress. They accept missing objects and do
 * nothing or return a plain default, so callers need not test each lookup themselves. The progress
 * questions are passed on to the managers on each call, so nothing here can go stale.
 */
#include "progression/HudItemParts.h"

#include <any>
#include <functional>
#include <memory>

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/tween/TweenScale.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "quests/GuideManager_S.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "ui/GameUIUtils.h"
#include "ui/NamedObjects.h"
#include "ui/ToastModel.h"
#include "ui/WindowID.h"

namespace hud {

// The root is tested first, so it wins over a descendant of the same name; null means that neither
// matched.
engine::GameObject* Find(engine::Transform& root, const char* name) {
  if (root.gameObject().Name() == name) return &root.gameObject();
  engine::Transform* found = root.FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.Get();
  return o != nullptr && o->ActiveSelf();
}

void Toast(const std::string& text) {
  using Varkel::WindowID;
  // A toast still open is closed first, so that the new text gets a freshly opened window.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(text));
}

void SceneAtlas(engine::Transform& root, const char* name) {
  if (auto* sprite = Part<engine::Sprite>(root, name).Get()) ResourcePool::Instance().SetAtlas(*sprite);
}

// Without an object the handler is simply dropped.
void OnTap(engine::GameObject* object, std::function<void()> handler) {
  if (object != nullptr) NamedObjects::OnClick(object, std::move(handler));
}

int MainSceneMaxLevel() { return CommonDataManager::Instance().MaxPlaneLevelInMainScene(); }

// Falls back to level 1 while no board's planes are loaded, whereas MainSceneMaxLevel reads the
// common save and needs no board.
int SceneMaxLevel() {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  return planes != nullptr ? planes->MaxPlaneLevel() : 1;
}

bool TutorialDone() { return GuideManager_S::Instance().HadShowGuideView(); }
bool IsMainScene() { return LevelManager::Instance().IsMainScene(); }
bool NewVersion() { return GameStateManager::Instance().UseNewQuestAndUpgradeVersion(); }

std::string ClosedTipType(const Varkel::Notification& notification) {
  // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a first
  // parameter that is not a std::string, even a plain character pointer, gives the same empty
  // result as no parameter at all.
  const std::string* type = notification.param.empty() ? nullptr : std::any_cast<std::string>(&notification.param[0]);
  return type != nullptr ? *type : std::string();
}

void PopIn(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.Get();
  if (o == nullptr) return;
  o->SetActive(true);
  // The scale is zeroed before the tween starts, so the size left by an earlier showing is not
  // carried over. Rewinding the tween lets it play again on every call.
  o->transform().SetLocalScale({0.0f, 0.0f});
  if (auto* tween = o->GetComponent<engine::TweenScale>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace hud

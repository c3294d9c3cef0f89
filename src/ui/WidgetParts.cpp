/*
 * Finds widgets by object name and does small jobs on them, such as showing them, popping them in
 * and binding taps. Lookups return null when nothing matches, and the helpers that take an object
 * or a reference accept that and do nothing or answer false, so callers can chain them without
 * checks. Toast instead goes through GameUIUtils to show a window.
 */
#include "ui/WidgetParts.h"

#include <any>
#include <memory>

#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastModel.h"
#include "ui/WindowID.h"

namespace widgets {

engine::GameObject* Find(engine::Transform& root, const char* name) {
  if (root.gameObject().Name() == name) return &root.gameObject();
  engine::Transform* found = root.FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

engine::GameObject* Find(const ObjectNameMap& objects, const std::string& name) {
  auto it = objects.find(name);
  return it == objects.end() ? nullptr : it->second.Get();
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
  // A show of an id already on screen does not receive the new record, so the old toast is closed
  // first to let the new text appear.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(text));
}

void SceneAtlas(engine::Transform& root, const char* name) {
  if (auto* sprite = Part<engine::Sprite>(root, name).Get()) ResourcePool::Instance().SetAtlas(*sprite);
}

void OnTap(engine::GameObject* object, std::function<void()> handler) {
  if (object == nullptr) return;
  auto tap = [handler = std::move(handler)](engine::GameObject&) { handler(); };
  if (auto* button = object->GetComponent<engine::Button>()) {
    button->OnClicked().Assign(tap);
  } else {
    engine::EventListener::Get(*object).onClick.Assign(tap);
  }
}

std::string ClosedTipType(const Varkel::Notification& notification) {
  // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a first
  // parameter that is not a std::string gives an empty result, just like a missing one.
  const std::string* type = notification.param.empty() ? nullptr : std::any_cast<std::string>(&notification.param[0]);
  return type != nullptr ? *type : std::string();
}

void PopIn(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.Get();
  if (o == nullptr) return;
  o->SetActive(true);
  // Set before the tween restarts, so the object is not left at full size between its activation
  // and the tween.
  o->transform().SetLocalScale({0.0f, 0.0f});
  if (auto* tween = o->GetComponent<engine::TweenScale>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace widgets

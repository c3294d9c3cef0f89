/*
 * Wraps the lookups and component calls that the views repeat: find an object by name, fetch one
 * component from it, change it. The setters accept a null object and an object without the
 * component and then do nothing, so the result of FindObject can be passed on unchecked. Two
 * helpers depend on window state instead: Reposition asks HasUsableScale before it measures, and
 * CloseAtNextFrame puts a close off by a frame. The class holds no state; what changes lies in the
 * components and in the window list behind GameUIUtils.
 */
#include "social/SocialUi.h"

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Widget.h"
#include "foundation/resource/ResourcePool.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/UILocalize.h"
#include "ui/ToastModel.h"

// The root itself is tested before the search below it, so a view can also find the object it sits
// on; null when neither matches.
engine::GameObject* SocialUi::FindObject(const engine::Transform& root, std::string_view name) {
  if (root.gameObject().Name() == name) return &root.gameObject();
  engine::Transform* found = root.FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

// The button's GameObject argument is dropped, so an action that needs its view must capture it,
// best as an engine::Ref that is tested at the tap.
void SocialUi::OnTap(engine::GameObject* object, std::function<void()> action) {
  auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) return;
  (void)button->OnClicked().Assign([action = std::move(action)](engine::GameObject&) { action(); });
}

void SocialUi::ClearTap(engine::GameObject* object) {
  auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
  if (button != nullptr) button->OnClicked().Clear();
}

void SocialUi::SetSprite(engine::GameObject* object, const std::string& sprite) {
  auto* widget = object != nullptr ? object->GetComponent<engine::Sprite>() : nullptr;
  if (widget != nullptr) widget->SetSpriteName(sprite);
}

void SocialUi::SetText(engine::GameObject* object, const std::string& text, bool plain) {
  auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
  if (label == nullptr) return;
  // Markup goes off before the text is set, so the text is never shown with markup read. Nothing
  // here turns it on again: a later call with plain false leaves the label as it is.
  if (plain) label->SetMarkupEnabled(false);
  label->SetText(text);
}

void SocialUi::SetEffectColor(engine::GameObject* object, engine::Color color) {
  auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
  if (label != nullptr) label->SetEffectColor(color);
}

void SocialUi::SetColor(engine::GameObject* object, engine::Color color) {
  auto* widget = object != nullptr ? object->GetComponent<engine::Widget>() : nullptr;
  if (widget != nullptr) widget->SetColor(color);
}

void SocialUi::SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void SocialUi::ShowToastOnce(const char* text) {
  // While a toast is up the new text is dropped, not queued.
  if (GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_ToastView)) return;
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ToastView, std::make_shared<ToastModel>(text));
}

bool SocialUi::Reposition(engine::LayoutGroup* table) {
  // No table counts as done: false would make the caller try again for a layout that cannot
  // happen.
  if (table == nullptr) return true;
  if (!HasUsableScale(table->transform())) return false;
  table->Reposition();
  return true;
}

void SocialUi::ShowPopUpBackground(engine::GameObject* mask) {
  if (mask == nullptr) return;
  if (auto* texture = mask->GetComponent<engine::TextureWidget>()) ResourcePool::Instance().SetBgTexture(*texture);
}

bool SocialUi::HasUsableScale(const engine::Transform& at) {
  // Subtracting the transformed origin removes the position and leaves only the scale. At scale
  // 0.5 the result is (0.5, 0.5) and passes; at 0 it is (0, 0), and mirrored in x it is (-1, 1),
  // and both fail.
  const engine::Vec2 unit = at.TransformPoint({1.0f, 1.0f}) - at.TransformPoint({0.0f, 0.0f});
  return unit.x > 1e-7f && unit.y > 1e-7f;
}

// The id is taken by value because the routine outlives the call that started it.
engine::Routine SocialUi::CloseAtNextFrame(Varkel::WindowID id) {
  co_await engine::NextFrame{};
  GameUIUtils::OnCloseWindow(id);
}

void SocialUi::SetPatternText(engine::GameObject* object, const std::string& value) {
  auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
  if (label == nullptr) return;
  // This comes before the new text, so that the localiser is already off when the label changes.
  if (auto* localize = object->GetComponent<UILocalize>()) localize->SetEnabled(false);
  LanguageStrUtil::SetText(*label, value);
}

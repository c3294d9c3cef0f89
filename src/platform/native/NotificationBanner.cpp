/*
 * Builds the notification banner out of engine UI objects: a persistent root with a panel, and a
 * child label holding both texts. Each Show removes the banner before it and gives the new one a
 * timed destroy, so no state is kept here between calls. Without a runtime nothing is shown.
 */
#include "platform/native/NotificationBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRoot.h"

namespace platform {
namespace {
constexpr int kBannerSortingOrder = 30000;
constexpr float kBannerTop = 860.0f;
}  // namespace

void NotificationBanner::Show(const std::string& title, const std::string& content) {
  if (!engine::Runtime::HasCurrent()) return;
  // Removed at once and before the new object is created, since both carry the same name and the
  // lookup goes by that name.
  if (engine::GameObject* old = engine::GameObject::Find(kObjectName)) engine::DestroyImmediate(*old);

  engine::GameObject* banner = engine::GameObject::Create(kObjectName);
  engine::DontDestroyOnLoad(*banner);
  banner->AddComponent<engine::UIRoot>();
  auto* panel = banner->AddComponent<engine::Panel>();
  // The high sorting order is meant to draw the banner over the game's own panels.
  panel->SetSortingOrder(kBannerSortingOrder);

  engine::GameObject* text = engine::GameObject::Create("Text", banner);
  text->transform().SetLocalPosition({0.0f, kBannerTop});
  auto* label = text->AddComponent<engine::Label>();
  label->SetSize({1000.0f, 160.0f});
  label->SetFontSize(40);
  label->SetAlignment(engine::TextAlignment::Center);
  label->SetEffect(engine::LabelEffect::Outline);
  label->SetText(title + "\n" + content);

  engine::Destroy(*banner, kShowSeconds);
}

}  // namespace platform

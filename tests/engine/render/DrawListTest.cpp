/*
 * Checks that the draw list collected from a stepped scene agrees with the scene it came from. One
 * test builds nested panels, sprites, labels and a trail under the UI root, steps the headless
 * host, collects the items and compares kind, panel, clipping and fade with the setup. Items are
 * looked up by component, so their order in the list is not tested here.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

namespace {
using engine::DrawItem;
using engine::DrawKind;
using engine::GameObject;

// Compares both pointers, since a thing may be listed as a widget or as a renderer. The result
// refers into `items`, so the vector must outlive it. A miss records a failure without ending the
// test, and the static empty item keeps the returned reference valid.
const DrawItem& ItemOf(const std::vector<DrawItem>& items, const engine::Component& c) {
  for (const DrawItem& item : items) {
    if (item.widget == &c || item.renderer == &c) return item;
  }
  ADD_FAILURE() << "not in the draw list: " << c.gameObject().Name();
  static const DrawItem none;
  return none;
}

// The draw list gathers each thing's panel, the panels' alpha and their clip
// on the way down the scene; they must be what the widget itself answers.
TEST(DrawList, ThingsCarryTheirPanelItsFadeAndClipAndTheirKind) {
  engine::HeadlessHost host;
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* window = GameObject::Create("Window", &root);
  auto* outer = window->AddComponent<engine::Panel>();
  outer->SetAlpha(0.5f);
  outer->SetClip({0, 0}, {400, 400});
  GameObject* list = GameObject::Create("List", window);
  auto* inner = list->AddComponent<engine::Panel>();
  inner->SetAlpha(0.8f);
  GameObject* row = GameObject::Create("Row", list);
  auto* icon = row->AddComponent<engine::Sprite>();
  icon->SetAlpha(0.5f);
  auto* name = GameObject::Create("Name", row)->AddComponent<engine::Label>();
  GameObject* hud = GameObject::Create("Hud", &root);
  auto* hudPanel = hud->AddComponent<engine::Panel>();
  auto* coins = GameObject::Create("Coins", hud)->AddComponent<engine::Label>();
  auto* trail = GameObject::Create("Trail", row)->AddComponent<engine::TrailRenderer>();
  trail->SetWidgetSlot(*inner, 2);
  host.Step();

  const auto items = engine::CollectDrawList(host.runtime());
  struct Case {
    const char* what;
    const DrawItem& item;
    DrawKind kind;
    const engine::Panel* panel;
    bool clipped;
  };
  // The inner panel sets no clip of its own: its things count as clipped through the window's
  // panel above, while `panel` still names the inner one.
  const Case cases[] = {
      {"a sprite in a list of a clipping window", ItemOf(items, *icon), DrawKind::Sprite, inner, true},
      {"a label below it", ItemOf(items, *name), DrawKind::Label, inner, true},
      {"a label on the HUD", ItemOf(items, *coins), DrawKind::Label, hudPanel, false},
      {"a trail in the list's slot", ItemOf(items, *trail), DrawKind::Quads, inner, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.item.kind, c.kind);
    EXPECT_EQ(c.item.panel, c.panel);
    EXPECT_EQ(c.item.clipped, c.clipped);
  }
  EXPECT_FLOAT_EQ(ItemOf(items, *icon).FinalAlpha(), icon->FinalAlpha());
  // Window 0.5, list 0.8 and the icon's own 0.5 give 0.2. The literal product catches an error
  // that the item and the widget might share.
  EXPECT_FLOAT_EQ(ItemOf(items, *icon).FinalAlpha(), 0.5f * 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(ItemOf(items, *coins).FinalAlpha(), 1.0f);
  EXPECT_NE(ItemOf(items, *trail).quads, nullptr);
  EXPECT_EQ(ItemOf(items, *icon).AsSprite(), icon);
  EXPECT_EQ(ItemOf(items, *name).AsSprite(), nullptr);
}

}  // namespace

/*
 * Turns the tree of active objects into a flat list of things to draw, sorted by their draw keys.
 * Collect walks each root downwards, carrying the nearest panel with the alpha and clipping
 * gathered so far, and adds an item per enabled widget or renderer. Clipping for renderers is
 * settled after the walk, when the panels met are known, and the sort comes last.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawableRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// What a component type is to the drawing. Kept per dynamic type (by the
// address of its type_info), so each type is cast once per thread.
struct TypeRole {
  bool widget = false;
  bool renderer = false;
  bool panel = false;
  // Also left at this value for components that are neither widget nor renderer, so the flags must
  // be tested before the kind.
  DrawKind kind = DrawKind::OtherWidget;
};

// Each thread has its own map, so no lock is needed, and the returned reference stays good because
// an unordered_map does not move its elements when it grows.
const TypeRole& RoleOf(const Component& component) {
  thread_local std::unordered_map<const std::type_info*, TypeRole> roles;
  const std::type_info* type = &typeid(component);
  auto [it, fresh] = roles.try_emplace(type);
  if (!fresh) return it->second;
  TypeRole& role = it->second;
  role.panel = dynamic_cast<const Panel*>(&component) != nullptr;
  if (dynamic_cast<const Widget*>(&component)) {
    role.widget = true;
    if (dynamic_cast<const Sprite*>(&component)) {
      role.kind = DrawKind::Sprite;
    } else if (dynamic_cast<const Label*>(&component)) {
      role.kind = DrawKind::Label;
    } else if (dynamic_cast<const TextureWidget*>(&component)) {
      role.kind = DrawKind::Texture;
    }
  } else if (dynamic_cast<const SortedRenderer*>(&component)) {
    role.renderer = true;
    role.kind = dynamic_cast<const DrawableRenderer*>(&component) ? DrawKind::Quads : DrawKind::OtherRenderer;
  }
  return role;
}

struct PanelState {
  const Panel* panel = nullptr;
  float alpha = 1.0f;
  bool clipped = false;
};

struct Walk {
  std::vector<DrawItem>& items;
  std::unordered_map<const Panel*, PanelState> panels;
};

// The panel state is passed by value, so a panel found here affects this object and its children
// but not its siblings. An inactive object drops its whole subtree.
void Collect(GameObject& object, PanelState above, Walk& walk) {
  if (!object.ActiveSelf()) return;
  // The object's own panel (its first, enabled or not) leads its widgets.
  for (const auto& c : object.Components()) {
    if (!RoleOf(*c).panel) continue;
    const auto* panel = static_cast<const Panel*>(c.get());
    // Alphas multiply down the tree: a 0.5 panel inside another 0.5 panel gives its widgets 0.25.
    // Once one panel clips, everything below counts as clipped.
    above = {panel, above.alpha * panel->Alpha(), above.clipped || panel->HasClip()};
    walk.panels.emplace(panel, above);
    break;
  }
  for (const auto& c : object.Components()) {
    if (!c->Enabled()) continue;
    const TypeRole& role = RoleOf(*c);
    if (role.widget) {
      auto* w = static_cast<Widget*>(c.get());
      walk.items.push_back({DrawOrderKey::InPanel(above.panel, w->Depth(), w->InstanceId()), w, nullptr, nullptr, role.kind,
                            above.panel, above.alpha, above.clipped});
    } else if (role.renderer) {
      auto* r = static_cast<SortedRenderer*>(c.get());
      auto* quads = role.kind == DrawKind::Quads ? dynamic_cast<DrawableRenderer*>(r) : nullptr;
      // Clipping is a placeholder here, since the slot panel may not have been walked yet;
      // CollectDrawList fills it in.
      walk.items.push_back({r->DrawOrder(), nullptr, r, quads, role.kind, r->SlotPanel(), 1.0f, false});
    }
  }
  for (const auto& child : object.Children()) Collect(*child, above, walk);
}

// A renderer's slot panel may sit anywhere; most are met on the walk.
bool ChainClips(const Panel* panel) {
  for (const Panel* p = panel; p; p = p->ParentPanel()) {
    if (p->HasClip()) return true;
  }
  return false;
}
}  // namespace

Color DrawItem::FinalColor() const { return widget->GetColor().WithAlpha(FinalAlpha()); }

// Only for widget items: a renderer's item has a null widget.
float DrawItem::FinalAlpha() const { return widget->Alpha() * panelAlpha; }

// Collect sets this kind only on items that hold a widget of that type, which makes the static
// cast valid.
Sprite* DrawItem::AsSprite() const { return kind == DrawKind::Sprite ? static_cast<Sprite*>(widget) : nullptr; }

Label* DrawItem::AsLabel() const { return kind == DrawKind::Label ? static_cast<Label*>(widget) : nullptr; }

TextureWidget* DrawItem::AsTexture() const {
  return kind == DrawKind::Texture ? static_cast<TextureWidget*>(widget) : nullptr;
}


std::vector<DrawItem> CollectDrawList(const Runtime& runtime) {
  std::vector<DrawItem> items;
  Walk walk{items, {}};
  for (const auto& root : runtime.Roots()) Collect(*root, PanelState{}, walk);
  for (DrawItem& item : items) {
    if (!item.renderer || !item.panel) continue;
    const auto it = walk.panels.find(item.panel);
    item.clipped = it != walk.panels.end() ? it->second.clipped : ChainClips(item.panel);
  }
  // Stable, so items with equal keys keep the order of the walk, parents before children.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
  return items;
}

}  // namespace engine

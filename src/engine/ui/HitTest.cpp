/*
 * Tests every collider found against the point, then sorts the hits by drawing key. TopmostAt
 * takes the first of AllAt, so both agree on the order.
 */
#include "engine/ui/HitTest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {
bool IsUnder(const GameObject& object, const GameObject* ancestor) {
  // The object itself counts as under the ancestor; a null ancestor excludes nothing.
  return ancestor && (&object == ancestor || object.transform().IsChildOf(ancestor->transform()));
}
}  // namespace

std::vector<Collider*> HitTest::AllAt(Vec2 world, const GameObject* ignore) {
  std::vector<std::pair<DrawOrderKey, Collider*>> hits;
  for (Collider* c : GameObject::FindObjectsOfType<Collider>()) {
    if (IsUnder(c->gameObject(), ignore) || !c->ContainsWorldPoint(world)) continue;
    const Panel* panel = Panel::Of(c->gameObject());
    if (panel && !panel->IsVisibleAt(world)) continue;
    hits.emplace_back(c->DrawOrder(), c);
  }
  // Descending, since the largest key is drawn on top; equal keys keep the order they were found
  // in.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Collider*> out;
  out.reserve(hits.size());
  for (const auto& [key, c] : hits) out.push_back(c);
  return out;
}

Collider* HitTest::TopmostAt(Vec2 world, const GameObject* ignore) {
  auto hits = AllAt(world, ignore);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine

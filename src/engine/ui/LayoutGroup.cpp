/*
 * Gathers the active children, has the subclass place them through Layout, then tells the
 * onReposition handlers.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"

namespace engine {
namespace {
constexpr std::pair<ChildSorting, const char*> kSortings[] = {{ChildSorting::None, "None"},
                                                              {ChildSorting::ByName, "ByName"}};
}  // namespace

std::vector<GameObject*> LayoutGroup::LaidOutChildren() const {
  std::vector<GameObject*> children;
  for (const auto& child : gameObject().Children()) {
    if (child->ActiveSelf() && !child->IsDestroyed()) children.push_back(child.get());
  }
  if (sorting_ == ChildSorting::ByName) {
    // The stable sort keeps children of the same name in child order.
    std::stable_sort(children.begin(), children.end(),
                     [](const GameObject* a, const GameObject* b) { return a->Name() < b->Name(); });
  }
  return children;
}

void LayoutGroup::Reposition() {
  // Cleared before the work, so a RepositionSoon called by Layout or by a handler still counts for
  // the next Update.
  repositionSoon_ = false;
  Layout(LaidOutChildren());
  onReposition.Invoke();
}

void LayoutGroup::Update() {
  if (repositionSoon_) Reposition();
}

void LayoutGroup::ReadProperties(const Json& props) { props::ReadEnum(props, "sorting", kSortings, sorting_); }

}  // namespace engine

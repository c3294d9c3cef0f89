#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"

namespace engine {
namespace {
constexpr std::pair<GridArrangement, const char*> kArrangements[] = {{GridArrangement::Horizontal, "Horizontal"},
                                                                     {GridArrangement::Vertical, "Vertical"}};
constexpr std::pair<ChildSorting, const char*> kSortings[] = {{ChildSorting::None, "None"},
                                                              {ChildSorting::ByName, "ByName"}};
}  // namespace

std::vector<GameObject*> LayoutChildren(const GameObject& parent, ChildSorting sorting) {
  std::vector<GameObject*> children;
  for (const auto& child : parent.Children()) {
    if (child->ActiveSelf() && !child->IsDestroyed()) children.push_back(child.get());
  }
  if (sorting == ChildSorting::ByName) {
    std::stable_sort(children.begin(), children.end(),
                     [](const GameObject* a, const GameObject* b) { return a->Name() < b->Name(); });
  }
  return children;
}

void ReadChildSorting(const Json& props, ChildSorting& out) { props::ReadEnum(props, "sorting", kSortings, out); }

Grid::Grid(const Grid& other)
    : Component(other),
      arrangement_(other.arrangement_),
      cell_(other.cell_),
      maxPerLine_(other.maxPerLine_),
      sorting_(other.sorting_) {}

std::vector<GameObject*> Grid::LaidOutChildren() const { return LayoutChildren(gameObject(), sorting_); }

void Grid::Reposition() {
  repositionSoon_ = false;
  int along = 0;
  int across = 0;
  for (GameObject* child : LaidOutChildren()) {
    const Vec2 p = arrangement_ == GridArrangement::Horizontal ? Vec2{along * cell_.x, -across * cell_.y}
                                                               : Vec2{across * cell_.x, -along * cell_.y};
    child->transform().SetLocalPosition(p);
    if (++along >= maxPerLine_ && maxPerLine_ > 0) {
      along = 0;
      ++across;
    }
  }
  onReposition.Invoke();
}

void Grid::Update() {
  if (repositionSoon_) Reposition();
}

void Grid::ReadProperties(const Json& props) {
  props::ReadEnum(props, "arrangement", kArrangements, arrangement_);
  props::Read(props, "cellWidth", cell_.x);
  props::Read(props, "cellHeight", cell_.y);
  props::Read(props, "maxPerLine", maxPerLine_);
  ReadChildSorting(props, sorting_);
}

}  // namespace engine

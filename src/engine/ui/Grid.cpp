/*
 * Places children by two counters, along the line and across the lines, which the arrangement maps
 * to x and y.
 */
#include "engine/ui/Grid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"

namespace engine {
namespace {
constexpr std::pair<GridArrangement, const char*> kArrangements[] = {{GridArrangement::Horizontal, "Horizontal"},
                                                                     {GridArrangement::Vertical, "Vertical"}};
}  // namespace

void Grid::Layout(const std::vector<GameObject*>& children) {
  int along = 0;
  int across = 0;
  for (GameObject* child : children) {
    // y is negated because rows go down. With three 200-unit cells per row, the fifth child has
    // along 1 and across 1 and lands at (200, -200).
    const Vec2 p = arrangement_ == GridArrangement::Horizontal ? Vec2{along * cell_.x, -across * cell_.y}
                                                               : Vec2{across * cell_.x, -along * cell_.y};
    child->transform().SetLocalPosition(p);
    // With a limit of 0 or less the line never wraps.
    if (++along >= maxPerLine_ && maxPerLine_ > 0) {
      along = 0;
      ++across;
    }
  }
}

void Grid::ReadProperties(const Json& props) {
  LayoutGroup::ReadProperties(props);
  props::ReadEnum(props, "arrangement", kArrangements, arrangement_);
  props::Read(props, "cellWidth", cell_.x);
  props::Read(props, "cellHeight", cell_.y);
  props::Read(props, "maxPerLine", maxPerLine_);
}

}  // namespace engine

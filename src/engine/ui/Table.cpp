/*
 * Places children in a grid by measured size. Layout first measures every child, then finds the
 * widest child of each column and the tallest of each row, and only then moves anything, because a
 * position depends on the sizes before it.
 */
#include "engine/ui/Table.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"
#include "engine/ui/WidgetBounds.h"

namespace engine {
namespace {
// A child's bounds in its parent's units around the child's origin, so moving
// it does not change them.
Rect OwnBounds(const GameObject& child) {
  // A child without bounds counts as an empty rectangle: it still takes a cell, but adds only
  // padding.
  const Rect local = WidgetBounds::Of(child, child.transform()).value_or(Rect{});
  const Vec2 s = child.transform().LocalScale();
  const Vec2 a{local.xMin * s.x, local.yMin * s.y};
  const Vec2 b{local.xMax * s.x, local.yMax * s.y};
  // A negative scale swaps the corners: 0..10 scaled by -1 gives 0 and -10, which must be stored
  // as -10..0.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
}  // namespace

void Table::Layout(const std::vector<GameObject*>& children) {
  const std::size_t count = children.size();
  const std::size_t columns = columns_ > 0 ? static_cast<std::size_t>(columns_) : std::max<std::size_t>(count, 1);
  std::vector<Rect> bounds;
  for (GameObject* child : children) bounds.push_back(OwnBounds(*child));
  std::vector<float> widths(columns, 0.0f);
  // Rounds up, so 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  std::vector<float> heights((count + columns - 1) / columns, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    widths[i % columns] = std::max(widths[i % columns], bounds[i].Width());
    heights[i / columns] = std::max(heights[i / columns], bounds[i].Height());
  }
  float y = 0.0f;
  for (std::size_t row = 0; row < heights.size(); ++row) {
    float x = 0.0f;
    for (std::size_t col = 0; col < columns && row * columns + col < count; ++col) {
      const std::size_t i = row * columns + col;
      const Vec2 topLeft{x + padding_.x, y - padding_.y};
      // Puts the child's top-left corner, not its origin, at topLeft: with xMin -20 and yMax 10,
      // the corner (5, -5) needs position (25, -15).
      children[i]->transform().SetLocalPosition({topLeft.x - bounds[i].xMin, topLeft.y - bounds[i].yMax});
      x += widths[col] + padding_.x * 2.0f;
    }
    y -= heights[row] + padding_.y * 2.0f;
  }
}

void Table::ReadProperties(const Json& props) {
  LayoutGroup::ReadProperties(props);
  props::Read(props, "columns", columns_);
  props::Read(props, "padding", padding_);
}

}  // namespace engine

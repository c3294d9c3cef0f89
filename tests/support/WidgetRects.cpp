/*
 * Turns widgets and objects into world-space boxes and compares such boxes in gtest expectations.
 * A failed check prints both boxes with the caller's text and lets the test go on.
 */
#include "support/WidgetRects.h"

#include <gtest/gtest.h>

namespace testing_support {

engine::Rect WorldRect(const engine::Widget& widget) {
  const auto corners = widget.WorldCorners();
  // Starts as an empty box on the first corner rather than at the origin, which would otherwise be
  // drawn into the result. Taking in the corners one by one also covers a rotated widget.
  engine::Rect rect = engine::Rect::FromCenter(corners[0], {0.0f, 0.0f});
  for (const engine::Vec2& corner : corners) rect = rect.Encapsulate(corner);
  return rect;
}

engine::Rect WorldRect(const engine::GameObject& object) {
  if (const auto* widget = object.GetComponent<engine::Widget>()) return WorldRect(*widget);
  return engine::Rect::FromCenter(object.transform().WorldPosition(), {0.0f, 0.0f});
}

// Shared edges count as inside: 0..10 lies within 0..10.
void ExpectInside(const engine::Rect& inner, const engine::Rect& outer, const std::string& what) {
  EXPECT_TRUE(inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin &&
              inner.yMax <= outer.yMax)
      << what << ": [" << inner.xMin << ", " << inner.yMin << " .. " << inner.xMax << ", " << inner.yMax
      << "] is not inside [" << outer.xMin << ", " << outer.yMin << " .. " << outer.xMax << ", " << outer.yMax << "]";
}

void ExpectApart(const engine::Rect& a, const engine::Rect& b, const std::string& what) {
  EXPECT_FALSE(a.Overlaps(b)) << what << ": [" << a.xMin << ", " << a.yMin << " .. " << a.xMax << ", " << a.yMax
                              << "] overlaps [" << b.xMin << ", " << b.yMin << " .. " << b.xMax << ", " << b.yMax
                              << "]";
}

}  // namespace testing_support

#include "engine/render/OverlayHole.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/resource/Material.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"

namespace engine {

OverlayHole OverlayHole::Of(const Widget& widget, const Material& material) {
  OverlayHole hole;
  hole.centre = widget.LocalRect().Center();
  if (material.Has("_Center")) {
    const Vec2 ui = material.GetVec2("_Center");
    hole.centre = widget.transform().InverseTransformPoint(Screen::ScreenToWorld(ui + Screen::Size() * 0.5f));
  }
  hole.rectangular = material.Has("_SliderX") || material.Has("_SliderY");
  if (hole.rectangular) {
    hole.halfSize = {material.GetFloat("_SliderX"), material.GetFloat("_SliderY")};
  } else {
    hole.radius = std::max(0.0f, material.GetFloat("_Silder", 0.0f));
  }
  return hole;
}

bool OverlayHole::ClearsScreen(const Widget& widget) const {
  if (rectangular) return false;
  const Transform& t = widget.transform();
  const Rect r = widget.LocalRect();
  // What the overlay may touch: its rectangle's box on screen, a pixel or two
  // wider for the edges, within the screen.
  Rect box{1e30f, 1e30f, -1e30f, -1e30f};
  for (Vec2 corner : {Vec2{r.xMin, r.yMin}, Vec2{r.xMax, r.yMin}, Vec2{r.xMin, r.yMax}, Vec2{r.xMax, r.yMax}}) {
    box = box.Encapsulate(Screen::LocalToScreen(t, corner));
  }
  constexpr float kEdge = 2.0f;
  const float x0 = std::max(box.xMin - kEdge, 0.0f), x1 = std::min(box.xMax + kEdge, Screen::Width());
  const float y0 = std::max(box.yMin - kEdge, 0.0f), y1 = std::min(box.yMax + kEdge, Screen::Height());
  if (x1 <= x0 || y1 <= y0) return true;
  // The hole is drawn as a polygon of kRoundSegments sides round the circle:
  // it is clear at least within the polygon's inner circle.
  const Vec2 c = Screen::LocalToScreen(t, centre);
  const float onScreen = std::min(Vec2::Distance(Screen::LocalToScreen(t, centre + Vec2{radius, 0.0f}), c),
                                  Vec2::Distance(Screen::LocalToScreen(t, centre + Vec2{0.0f, radius}), c));
  const float clear = onScreen * std::cos(3.14159265f / kRoundSegments) - kEdge;
  if (clear <= 0.0f) return false;
  for (Vec2 corner : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}}) {
    if (Vec2::Distance(corner, c) > clear) return false;
  }
  return true;
}

}  // namespace engine

/*
 * Apply converts the render target's size from pixels to world units and then to the widget's
 * local units, and sizes the widget by the mode. It runs again each frame, so a changed screen or
 * scale is picked up without a notification. The ratio modes pick a height and derive the width
 * from the natural aspect.
 */
#include "engine/ui/FullScreenStretch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
constexpr std::pair<StretchMode, const char*> kModes[] = {{StretchMode::Both, "Both"},
                                                          {StretchMode::Horizontal, "Horizontal"},
                                                          {StretchMode::Vertical, "Vertical"},
                                                          {StretchMode::FillKeepingRatio, "FillKeepingRatio"},
                                                          {StretchMode::FitKeepingRatio, "FitKeepingRatio"}};
}  // namespace

void FullScreenStretch::Apply() {
  Widget* widget = gameObject().GetComponent<Widget>();
  if (!widget) return;
  // The target's size in the widget's local units.
  const Vec2 scale = transform().LossyScale();
  // A zero scale would divide by zero, so the widget keeps its size.
  if (scale.x == 0.0f || scale.y == 0.0f) return;
  const Vec2 worldSize = Screen::Size() * Screen::WorldPerPixel();
  // A mirrored (negative) scale still gives a positive size.
  const Vec2 target{std::fabs(worldSize.x / scale.x), std::fabs(worldSize.y / scale.y)};
  const Vec2 natural = widget->NaturalSize();
  const float aspect = natural.y > 0 ? natural.x / natural.y : 1.0f;
  switch (mode_) {
    case StretchMode::Both: widget->SetSize(target); break;
    case StretchMode::Horizontal: widget->SetWidth(target.x); break;
    case StretchMode::Vertical: widget->SetHeight(target.y); break;
    case StretchMode::FillKeepingRatio: {
      // Target 1000 x 600 with aspect 2: max(600, 500) gives 1200 x 600, which covers it.
      const float height = std::max(target.y, target.x / aspect);
      widget->SetSize({height * aspect, height});
      break;
    }
    case StretchMode::FitKeepingRatio: {
      // For the same target, min(600, 500) gives 1000 x 500, which fits inside.
      const float height = std::min(target.y, target.x / aspect);
      widget->SetSize({height * aspect, height});
      break;
    }
  }
}

void FullScreenStretch::ReadProperties(const Json& props) { props::ReadEnum(props, "mode", kModes, mode_); }

}  // namespace engine

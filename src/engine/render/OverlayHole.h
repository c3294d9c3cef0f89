#pragma once

#include "engine/core/Vec2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Material;
class Widget;

// The hole a darkening overlay (MaterialEffect::DarkenOverlay) leaves in its
// rectangle: "_Center" (a position in the UI's space: target pixels from the
// screen's centre), and "_Silder" (radius) for a round hole or "_SliderX" /
// "_SliderY" (half sizes) for a rectangular one. In the widget's local space.
struct OverlayHole {
  static constexpr int kRoundSegments = 64;

  Vec2 centre;
  bool rectangular = false;
  float radius = 0.0f;
  Vec2 halfSize;

  static OverlayHole Of(const Widget& widget, const Material& material);

  // True when the overlay darkens no pixel of the screen: a round hole so
  // wide that every visible point of the rectangle lies inside it (a mask
  // opening wide or closing in from far outside the screen). Its parameters
  // then make no difference to the picture.
  bool ClearsScreen(const Widget& widget) const;
};

}  // namespace engine

#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class Transform;

// The render target the game draws into and the frame that maps it to the
// world. The target is 1080x1920 (portrait) unless a test sets another size;
// screen positions, pointer positions included, are target pixels with the
// origin at the bottom-left. The world spans y from -1 to 1 over the target's
// height, centred on the target's centre (x from -0.5625 to 0.5625 on the
// reference size).
class Screen {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  static float Width();
  static float Height();
  static Vec2 Size() { return {Width(), Height()}; }
  static void SetSize(Vec2 size);
  static void ResetSize() { SetSize({kReferenceWidth, kReferenceHeight}); }

  // World units per target pixel (2 / height).
  static float WorldPerPixel() { return 2.0f / Height(); }
  static Vec2 ScreenToWorld(Vec2 screen);
  static Vec2 WorldToScreen(Vec2 world);
  // A screen point in the local space of a transform, and back.
  static Vec2 ScreenToLocal(const Transform& transform, Vec2 screen);
  static Vec2 LocalToScreen(const Transform& transform, Vec2 local);
};

}  // namespace engine

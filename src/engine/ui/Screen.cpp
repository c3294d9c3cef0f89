/*
 * Holds the one shared target size and converts points between pixels, world and local space, with
 * the world as the middle step.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {
Vec2& SizeSlot() {
  static Vec2 size{Screen::kReferenceWidth, Screen::kReferenceHeight};
  return size;
}
}  // namespace

float Screen::Width() { return SizeSlot().x; }
float Screen::Height() { return SizeSlot().y; }

void Screen::SetSize(Vec2 size) {
  // Other sizes are ignored, which keeps the division by height in WorldPerPixel valid.
  if (size.x > 0 && size.y > 0) SizeSlot() = size;
}

// At 1080x1920 the top-right corner becomes (540, 960) * 2 / 1920 = (0.5625, 1).
Vec2 Screen::ScreenToWorld(Vec2 screen) { return (screen - Size() * 0.5f) * WorldPerPixel(); }

Vec2 Screen::WorldToScreen(Vec2 world) { return world / WorldPerPixel() + Size() * 0.5f; }

Vec2 Screen::ScreenToLocal(const Transform& transform, Vec2 screen) {
  return transform.InverseTransformPoint(ScreenToWorld(screen));
}

Vec2 Screen::LocalToScreen(const Transform& transform, Vec2 local) {
  return WorldToScreen(transform.TransformPoint(local));
}

}  // namespace engine

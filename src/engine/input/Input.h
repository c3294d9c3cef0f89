#pragma once

#include "engine/input/InputEvents.h"

namespace engine {

// What the player does this frame, as game code asks it: the pointer (one
// touch, or the mouse as touch) in target pixels, keys, the back key and the
// accelerometer. Without an input system everything reads as idle.
class Input {
 public:
  static bool PointerHeld();
  static Vec2 PointerPosition();
  static bool PointerWentDown();
  static bool PointerWentUp();
  static int TouchCount();
  static bool KeyWentDown(Key key);
  static bool BackKeyWentDown() { return KeyWentDown(Key::Back); }
  // A key or the pointer went down this frame.
  static bool AnyKeyWentDown();
  static Acceleration CurrentAcceleration();
};

}  // namespace engine

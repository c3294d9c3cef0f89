#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace engine {

// The keys the game reacts to. Back is the phone's back key (Escape on the
// desktop); Shake stands for a shake of the device where none exists.
enum class Key { Back, Return, Backspace, Space, Shake, Other };

// A reading of the accelerometer in units of g (a phone lying face up reads
// (0, 0, -1)).
struct Acceleration {
  float x = 0.0f;
  float y = 0.0f;
  float z = -1.0f;
  bool operator==(const Acceleration&) const = default;
};

enum class PointerPhase { Down, Move, Up };

// One pointer event in target pixels (origin bottom-left).
struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  Vec2 position{};
};

}  // namespace engine

#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputEvents.h"

namespace engine {

class Runtime;

// Collects what the host delivers (pointer, keys, typed text, scroll wheel,
// accelerometer) and turns it into the state of one frame at the frame's
// input step. There is one pointer: a single touch, or the mouse acting as
// one. Hosts queue events at any time between frames; they take effect in
// the next frame, in the order they came. A pause lifts the pointer without
// a release: the press in progress is dropped.
class InputSystem : public EngineSystem {
 public:
  // The runtime's input system, added to it when it has none.
  static InputSystem& Ensure(Runtime& runtime);
  // The current runtime's, or null.
  static InputSystem* Current();

  void QueuePointer(PointerPhase phase, Vec2 position);
  void QueueKeyDown(Key key);
  void QueueText(std::string utf8);
  void QueueScroll(float delta);
  void SetAcceleration(Acceleration reading) { acceleration_ = reading; }

  // State of this frame.
  bool PointerHeld() const { return pointerHeld_; }
  Vec2 PointerPosition() const { return pointerPosition_; }
  bool PointerWentDown() const { return pointerWentDown_; }
  bool PointerWentUp() const { return pointerWentUp_; }
  int TouchCount() const { return pointerHeld_ ? 1 : 0; }
  bool KeyWentDown(Key key) const;
  // A key or the pointer went down this frame.
  bool AnyKeyWentDown() const { return pointerWentDown_ || !keysDown_.empty(); }
  const std::string& TextTyped() const { return textTyped_; }
  float ScrollDelta() const { return scrollDelta_; }
  Acceleration CurrentAcceleration() const { return acceleration_; }
  // The pointer events of this frame, in order (the UI consumes them).
  const std::vector<PointerEvent>& PointerEvents() const { return frameEvents_; }
  // Bumped whenever a pause dropped the pointer, so consumers can tell.
  int Cancellations() const { return cancellations_; }

  void OnInput() override;
  void OnPause(bool paused) override;

 private:
  struct TextEvent {
    std::string utf8;
  };
  struct ScrollEvent {
    float delta;
  };
  using Queued = std::variant<PointerEvent, Key, TextEvent, ScrollEvent>;

  std::vector<Queued> queue_;
  std::vector<PointerEvent> frameEvents_;
  std::vector<Key> keysDown_;
  std::string textTyped_;
  float scrollDelta_ = 0.0f;
  bool pointerHeld_ = false;
  bool pointerWentDown_ = false;
  bool pointerWentUp_ = false;
  Vec2 pointerPosition_{};
  Acceleration acceleration_{};
  int cancellations_ = 0;
};

}  // namespace engine

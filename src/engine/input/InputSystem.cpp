/*
 * Turns queued host events into the state of one frame. The Queue methods only append; OnInput
 * clears the last frame's state and replays the queue in order, so a queued event shows in the
 * getters only after that step. Acceleration bypasses the queue and is seen at once.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

InputSystem& InputSystem::Ensure(Runtime& runtime) { return runtime.EnsureSystem<InputSystem>(); }

InputSystem* InputSystem::Current() {
  return Runtime::HasCurrent() ? Runtime::Current().GetSystem<InputSystem>() : nullptr;
}

void InputSystem::QueuePointer(PointerPhase phase, Vec2 position) { queue_.emplace_back(PointerEvent{phase, position}); }
void InputSystem::QueueKeyDown(Key key) { queue_.emplace_back(key); }
void InputSystem::QueueText(std::string utf8) { queue_.emplace_back(TextEvent{std::move(utf8)}); }
void InputSystem::QueueScroll(float delta) { queue_.emplace_back(ScrollEvent{delta}); }

bool InputSystem::KeyWentDown(Key key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void InputSystem::OnInput() {
  frameEvents_.clear();
  keysDown_.clear();
  textTyped_.clear();
  scrollDelta_ = 0.0f;
  pointerWentDown_ = false;
  pointerWentUp_ = false;
  std::vector<Queued> queue = std::move(queue_);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  queue_.clear();
  for (auto& item : queue) {
    if (auto* pointer = std::get_if<PointerEvent>(&item)) {
      // One pointer: a second down while held, or a move or up without a
      // press, is a move.
      PointerEvent e = *pointer;
      // Down, Down, Up thus comes out as Down, Move, Up, and consumers see presses and releases
      // strictly in turn.
      if (e.phase == PointerPhase::Down && pointerHeld_) e.phase = PointerPhase::Move;
      if (e.phase == PointerPhase::Up && !pointerHeld_) e.phase = PointerPhase::Move;
      if (e.phase == PointerPhase::Down) {
        // A press and release within one frame set both flags while pointerHeld_ ends false, so a
        // quick tap is not lost.
        pointerHeld_ = true;
        pointerWentDown_ = true;
      } else if (e.phase == PointerPhase::Up) {
        pointerHeld_ = false;
        pointerWentUp_ = true;
      }
      pointerPosition_ = e.position;
      frameEvents_.push_back(e);
    } else if (auto* key = std::get_if<Key>(&item)) {
      keysDown_.push_back(*key);
    } else if (auto* text = std::get_if<TextEvent>(&item)) {
      textTyped_ += text->utf8;
    } else if (auto* scroll = std::get_if<ScrollEvent>(&item)) {
      scrollDelta_ += scroll->delta;
    }
  }
}

void InputSystem::OnPause(bool paused) {
  if (!paused) return;
  queue_.clear();
  frameEvents_.clear();
  // Counted only when a press was really dropped. Its late release then finds no pointer held and
  // becomes a Move.
  if (pointerHeld_) ++cancellations_;
  pointerHeld_ = false;
}

}  // namespace engine

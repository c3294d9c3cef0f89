#pragma once

namespace engine {

class GameObject;

// An engine module that takes part in the frame (input, triggers, tweens,
// rendering). Systems are owned by the Runtime and called in the order they
// were added, at the points of the frame named below.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  // After the FixedUpdates of one 0.02 s step (trigger contacts).
  virtual void OnFixedStep() {}
  // After the routines of the frame (tweens, animations, particles).
  virtual void OnAnimate() {}
  virtual void OnRender() {}
  // The Runtime paused or resumed the app.
  virtual void OnPause(bool /*paused*/) {}
};

}  // namespace engine

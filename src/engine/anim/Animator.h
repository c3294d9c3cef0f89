#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/anim/FrameAnimated.h"
#include "engine/core/Component.h"

namespace engine {

// Runs the states of an animator controller on its object's tree in scaled
// time: one state at a time, each playing its clip (with its events), moved
// on by triggers and exit times, with enter/update/exit calls to the state's
// behaviours. Enabling it starts the default state; disabling it stops
// without exit calls. Template fields: "controller" (an asset path), "speed".
class Animator : public Component, public FrameAnimated {
 public:
  Animator() = default;
  // A copy has the controller and speed (and behaviours of its own) but runs
  // no state until enabled.
  Animator(const Animator& other);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  // Starts a state from its start or a normalised time; false (logged) when
  // the controller has no such state.
  bool Play(std::string_view state, float normalizedTime = 0.0f);
  // Leaves the current state (its behaviours get their exit) and runs none.
  void Stop();
  bool IsRunning() const { return current_ >= 0; }
  // "" when no state runs.
  const std::string& CurrentState() const;
  AnimatorStateInfo CurrentStateInfo() const;

  // Set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }

  void ReadProperties(const Json& props) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Animate(float deltaTime) override;

 private:
  using Behaviours = std::vector<std::unique_ptr<AnimatorStateBehaviour>>;

  void Enter(int state, float normalizedTime);
  void Exit();
  // Takes the first transition whose conditions hold.
  void TryTransitions();
  float ClipLength() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Behaviours> behaviours_;  // per state
  float speed_ = 1.0f;
  int current_ = -1;
  // Seconds of the current state's clip passed (speeds applied).
  double stateTime_ = 0.0;
  std::uint64_t enteredFrame_ = 0;
  // Counts state changes, so callbacks that change the state are noticed.
  std::uint64_t generation_ = 0;
  ClipPlayback playback_;
  std::vector<std::string> triggers_;
};

}  // namespace engine

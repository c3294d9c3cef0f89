/*
 * Steps through a controller's states: Enter starts a state's clip and behaviours, Animate
 * advances it, and TryTransitions moves on through Exit and Enter. Behaviours may start or stop
 * states from inside their calls, so a state change raises generation_, and loops that call out
 * compare it with a saved value before going on. current_ is -1 when no state runs, and otherwise
 * indexes both the controller's states and behaviours_.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Props.h"

namespace engine {

// Going through SetController creates new behaviour objects, so the copy shares none with the
// original. Set triggers are not copied.
Animator::Animator(const Animator& other) : Component(other), FrameAnimated(), speed_(other.speed_) {
  SetController(other.controller_);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // The exit calls need the old controller and behaviours, so they come before either is replaced.
  if (current_ >= 0) Exit();
  controller_ = std::move(controller);
  behaviours_.clear();
  if (!controller_) return;
  for (const auto& state : controller_->States()) {
    Behaviours list;
    for (const auto& type : state.behaviours) {
      if (auto b = AnimatorStateBehaviour::Create(type)) list.push_back(std::move(b));
    }
    // A state without behaviours still gets an empty list, which keeps the indexes equal to those
    // of States().
    behaviours_.push_back(std::move(list));
  }
}

const std::string& Animator::CurrentState() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  return current_ >= 0 ? controller_->States()[static_cast<std::size_t>(current_)].name : kNone;
}

float Animator::ClipLength() const {
  if (current_ < 0) return 0.0f;
  const auto& clip = controller_->States()[static_cast<std::size_t>(current_)].clip;
  return clip ? clip->Length() : 0.0f;
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
  AnimatorStateInfo info;
  if (current_ < 0) return info;
  const auto& state = controller_->States()[static_cast<std::size_t>(current_)];
  const float clipLength = ClipLength();
  info.name = state.name;
  // The length is in played time: a 3 second clip at state speed 2 lasts 1.5. The animator's own
  // speed is not counted.
  info.length = state.speed != 0.0f ? clipLength / std::fabs(state.speed) : clipLength;
  // stateTime_ already includes the speeds, so it is divided by the plain clip length. It does not
  // wrap on loops: 5 seconds into a 2 second clip gives 2.5. A state with no clip, or one of zero
  // length, reads as finished at 1.
  info.normalizedTime = clipLength > 0.0f ? static_cast<float>(stateTime_ / clipLength) : 1.0f;
  info.loops = state.clip && state.clip->Loops();
  return info;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  // The lookup comes before Exit, so an unknown name leaves the current state running.
  if (index < 0) {
    Log::Warning("Animator on '" + gameObject().Name() + "' has no state '" + std::string(state) + "'");
    return false;
  }
  if (current_ >= 0) Exit();
  Enter(index, normalizedTime);
  return true;
}

void Animator::Stop() {
  if (current_ >= 0) Exit();
  playback_.Clear();
}

void Animator::Enter(int state, float normalizedTime) {
  // Must be set first, because ClipLength and CurrentStateInfo below read it.
  current_ = state;
  ++generation_;
  const std::uint64_t generation = generation_;
  enteredFrame_ = Runtime::HasCurrent() ? Time::FrameCount() : 0;
  const auto& s = controller_->States()[static_cast<std::size_t>(state)];
  stateTime_ = std::max(0.0f, normalizedTime) * ClipLength();
  if (s.clip) {
    playback_.Start(s.clip, gameObject(), static_cast<float>(stateTime_));
  } else {
    playback_.Clear();
  }
  const AnimatorStateInfo info = CurrentStateInfo();
  for (auto& b : behaviours_[static_cast<std::size_t>(state)]) {
    b->OnStateEnter(*this, info);
    // The behaviour has already moved the animator on, so the remaining enter calls would announce
    // a state that is no longer current.
    if (generation != generation_) return;
  }
}

void Animator::Exit() {
  const int leaving = current_;
  // Taken while current_ is still valid; afterwards it would be blank.
  const AnimatorStateInfo info = CurrentStateInfo();
  ++generation_;
  // Cleared before the exit calls, so a Stop from one of them does not exit again, and
  // TryTransitions can tell whether one of them started a state.
  current_ = -1;
  for (auto& b : behaviours_[static_cast<std::size_t>(leaving)]) b->OnStateExit(*this, info);
}

void Animator::SetTrigger(std::string_view name) {
  // Triggers are a set, not a count: setting one twice before it is used allows one transition.
  if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers_, name); }

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::TryTransitions() {
  if (current_ < 0) return;
  const std::string& from = CurrentState();
  const float normalized = CurrentStateInfo().normalizedTime;
  // List order is priority, and at most one transition is taken per call.
  for (const auto& t : controller_->Transitions()) {
    if (t.from != from && t.from != "Any") continue;
    if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
    // An exit time of 0.5 on a 2 second clip holds once 1 second of the clip has passed.
    if (t.exitTime && normalized < *t.exitTime) continue;
    // Used up only now that the other conditions hold, so a trigger set early waits for the exit
    // time.
    if (!t.trigger.empty()) ResetTrigger(t.trigger);
    Exit();
    if (current_ >= 0) return;  // an exit call chose the next state itself
    Enter(controller_->FindState(t.to), 0.0f);
    return;
  }
}

void Animator::Animate(float deltaTime) {
  if (current_ < 0) return;
  const auto& state = controller_->States()[static_cast<std::size_t>(current_)];
  // A negative state speed counts as 0. A delta of 0.02 at animator speed 1.5 and state speed 2
  // gives 0.06.
  float step = deltaTime * speed_ * std::max(0.0f, state.speed);
  // A state does not advance in the frame it was entered, so its starting pose is not skipped.
  // Updates and transitions still run.
  if (Runtime::HasCurrent() && Time::FrameCount() == enteredFrame_) step = 0.0f;
  stateTime_ += step;
  const std::uint64_t generation = generation_;
  if (playback_.Active()) playback_.Advance(step);
  // Advancing the clip can run events whose receivers change the state; state and its behaviours
  // would then be the wrong ones to update.
  if (generation != generation_ || current_ < 0) return;
  const AnimatorStateInfo info = CurrentStateInfo();
  for (auto& b : behaviours_[static_cast<std::size_t>(current_)]) {
    b->OnStateUpdate(*this, info);
    if (generation != generation_ || current_ < 0) return;
  }
  TryTransitions();
}

void Animator::OnEnable() {
  AnimationSystem::Add(*this);
  // Enabling restarts at the default state, not where it left off, but triggers set earlier are
  // still there.
  if (controller_) Play(controller_->DefaultState());
}

void Animator::OnDisable() {
  // Makes a loop in Enter or Animate stop if one of its behaviours disabled this component.
  ++generation_;
  current_ = -1;
  playback_.Clear();
}

void Animator::ReadProperties(const Json& props) {
  std::string path;
  if (props::Read(props, "controller", path)) SetController(AnimatorController::Load(path));
  float speed = speed_;
  // SetSpeed turns a negative value into 0.
  if (props::Read(props, "speed", speed)) SetSpeed(speed);
}

}  // namespace engine

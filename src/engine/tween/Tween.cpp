/*
 * Keeps one position in seconds that runs across all loops and turns it into eased progress for
 * Render. A frame goes from Advance, which picks and scales the delta, to Step, which uses up the
 * delay, to MoveTo, which clamps the position, draws it through ShowAt and then fires callbacks.
 * Goto, Restart and Rewind use MoveTo silently, while Complete uses it with callbacks. A callback
 * may kill the tween, so MoveTo tests killed_ again before it goes on to the next one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Any negative count is stored as -1, and 0 becomes 1, so a finite tween has at least one loop.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetEase(Easing easing) {
  easing_ = std::move(easing);
  return *this;
}

Tween& Tween::SetSpeed(float factor) {
  speed_ = std::max(0.0f, factor);
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  ignoreTimeScale_ = ignore;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  target_ = Ref<Object>(const_cast<Object*>(&target));
  // An empty target_ alone could mean that no target was ever set; this flag lets TargetLost tell
  // that from a destroyed one.
  hasTarget_ = true;
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnRewind(Callback callback) {
  onRewind_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  onKill_ = std::move(callback);
  return *this;
}

double Tween::TotalDuration() const {
  return loops_ < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration_) * loops_;
}

float Tween::Duration(bool includeLoops) const {
  return includeLoops ? static_cast<float>(TotalDuration()) : duration_;
}

int Tween::LoopAt(double position) const {
  if (duration_ <= 0.0f) return loops_ < 0 ? 0 : loops_ - 1;
  int loop = static_cast<int>(std::floor(position / duration_));
  // The end belongs to the last loop: with 2 s loops and 3 of them, position 6 gives floor 3,
  // capped to 2, so ShowAt draws progress 1 instead of a fourth loop's start.
  if (loops_ >= 0) loop = std::min(loop, loops_ - 1);
  return std::max(0, loop);
}

int Tween::CompletedLoops() const {
  if (duration_ <= 0.0f) return complete_ ? loops_ : 0;
  int done = static_cast<int>(std::floor(position_ / duration_));
  return loops_ < 0 ? done : std::min(done, loops_);
}

float Tween::Elapsed(bool includeLoops) const {
  if (includeLoops) return static_cast<float>(position_);
  return static_cast<float>(position_ - static_cast<double>(LoopAt(position_)) * duration_);
}

void Tween::Render(float progress, int /*loopIndex*/, bool /*loopRestarted*/) { Apply(progress); }

void Tween::ShowAt(double position, int previousLoop) {
  const int loop = LoopAt(position);
  float t = 1.0f;
  if (duration_ > 0.0f) {
    t = static_cast<float>((position - static_cast<double>(loop) * duration_) / duration_);
    t = std::clamp(t, 0.0f, 1.0f);
  }
  // The flip comes before easing, so an odd loop retraces the same curve: with 2 s loops, position
  // 2.5 is loop 1 at 0.25, shown as 0.75.
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
  Render(easing_.Apply(t), loop, loopType_ == LoopType::Restart && loop != previousLoop);
}

void Tween::MoveTo(double position, bool callbacks) {
  if (killed_) return;
  if (TargetLost()) {
    KillSilently();
    return;
  }
  const double total = TotalDuration();
  position = std::clamp(position, 0.0, total);
  const double old = position_;
  int previousLoop = LoopAt(old);
  if (!started_) {
    started_ = true;
    Startup();
    if (killed_) return;
    // The first render must not look like a loop restart, even when a jump lands in a later loop.
    previousLoop = LoopAt(position);
  }
  position_ = position;
  silentRender_ = !callbacks;
  ShowAt(position, previousLoop);
  silentRender_ = false;
  const bool finite = loops_ >= 0;
  if (!callbacks) {
    complete_ = finite && position >= total;
    return;
  }
  if (onUpdate_) onUpdate_();
  if (killed_) return;
  if (position > old && duration_ > 0.0f && onStepComplete_) {
    const auto loopsDone = [&](double p) {
      const int done = static_cast<int>(std::floor(p / duration_));
      return finite ? std::min(done, loops_) : done;
    };
    // One long step can pass several loop ends: with 1 s loops, moving from 0.5 to 2.5 calls this
    // twice.
    for (int k = loopsDone(old); k < loopsDone(position) && !killed_; ++k) onStepComplete_();
    if (killed_) return;
  }
  if (finite && position >= total) {
    if (!complete_) {
      complete_ = true;
      playing_ = false;
      // The loop count above needs a positive duration, so a tween of no length reports its step
      // here, once.
      if (duration_ <= 0.0f && onStepComplete_) onStepComplete_();
      if (onComplete_ && !killed_) onComplete_();
      if (autoKill_ && !nested_) Kill();
    }
    return;
  }
  complete_ = false;
  if (position <= 0.0 && position < old) {
    if (backwards_) playing_ = false;
    if (onRewind_) onRewind_();
  }
}

void Tween::Step(double delta) {
  if (!backwards_) {
    if (delayElapsed_ < delay_) {
      delayElapsed_ += delta;
      if (delayElapsed_ < delay_) return;
      // Time beyond the delay is passed on: a 0.5 s delay and two steps of 0.3 move the tween by
      // 0.1.
      delta = delayElapsed_ - delay_;
      delayElapsed_ = delay_;
    }
    MoveTo(position_ + delta, true);
    return;
  }
  MoveTo(position_ - delta, true);
  if (position_ <= 0.0) playing_ = false;
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
  if (killed_ || !playing_) return;
  if (TargetLost()) {
    KillSilently();
    return;
  }
  // Speed is applied before the delay is counted, so at speed 2 a delay of 1 s lasts half a
  // second.
  Step(static_cast<double>(ignoreTimeScale_ ? unscaledDelta : scaledDelta) * speed_);
}

void Tween::Play() {
  if (!killed_) playing_ = true;
}

void Tween::Pause() { playing_ = false; }

void Tween::TogglePause() {
  if (!killed_) playing_ = !playing_;
}

void Tween::PlayForward() {
  if (killed_) return;
  backwards_ = false;
  playing_ = !complete_;
}

void Tween::PlayBackwards() {
  if (killed_) return;
  backwards_ = true;
  playing_ = position_ > 0.0;
}

void Tween::Restart() {
  if (killed_) return;
  delayElapsed_ = 0.0;
  backwards_ = false;
  // A tween that never moved is left alone, so Startup does not read the start values before the
  // delay is over.
  if (started_) MoveTo(0.0, false);
  // With no duration, position 0 is also the end and MoveTo has just set complete_; clearing it
  // lets the tween complete again.
  complete_ = false;
  playing_ = true;
}

void Tween::Rewind() {
  if (killed_) return;
  delayElapsed_ = 0.0;
  backwards_ = false;
  playing_ = false;
  if (started_) MoveTo(0.0, false);
  complete_ = false;
  if (onRewind_ && !killed_) onRewind_();
}

void Tween::Complete() {
  if (killed_ || loops_ < 0) return;
  delayElapsed_ = delay_;
  MoveTo(TotalDuration(), true);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && loops_ >= 0 && !complete_) {
    Complete();
    // Completing an auto-killed tween already ran Kill, so going on would fire onKill_ twice.
    if (killed_) return;
  }
  KillSilently();
  if (onKill_) onKill_();
}

void Tween::Goto(float seconds, bool andPlay) {
  if (killed_) return;
  delayElapsed_ = delay_;
  MoveTo(seconds, false);
  // Relies on the silent MoveTo having updated complete_: a jump to the end stays paused even with
  // andPlay.
  playing_ = andPlay && !complete_;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class LoopType {
  Restart,  // every loop starts again from the start value
  Yoyo,     // odd loops run backwards
};

// A tween of the tween library: animates something over `duration` seconds
// per loop after an optional delay. Created through Tweens (which hands it to
// the TweenSystem and starts it at once); callers keep the shared handle to
// steer it. Follows scaled time unless told to ignore the time scale, times a
// speed factor that may change while it runs. A tween with a target (an
// object or component) stops silently, without callbacks, once the target is
// destroyed. Killed tweens are inert: every call on them does nothing.
class Tween {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetDelay(float seconds);
  // `loops` < 0 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Easing easing);
  // Multiplies the time the tween sees; may change while it runs.
  Tween& SetSpeed(float factor);
  Tween& SetIgnoreTimeScale(bool ignore);
  // Killed when it completes (the default); otherwise it stays, paused at its end.
  Tween& SetAutoKill(bool autoKill);
  Tween& SetTarget(const Object& target);

  // Each replaces the previous callback of its kind.
  Tween& OnComplete(Callback callback);
  Tween& OnStepComplete(Callback callback);  // end of every loop
  Tween& OnUpdate(Callback callback);        // every step the tween moves
  Tween& OnRewind(Callback callback);        // back at its start
  Tween& OnKill(Callback callback);

  void Play();
  void Pause();
  void TogglePause();
  void PlayForward();
  void PlayBackwards();
  // Back to the start (delay included) and playing forward.
  void Restart();
  // Back to the start values, paused.
  void Rewind();
  // To the end of a tween with finitely many loops, with its callbacks.
  void Complete();
  void Kill(bool complete = false);
  // Jumps to a time (loops included, delay excluded) without callbacks.
  void Goto(float seconds, bool andPlay = false);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_; }
  bool IsBackwards() const { return backwards_; }
  bool IsComplete() const { return complete_; }
  float Speed() const { return speed_; }
  float Delay() const { return delay_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  int Loops() const { return loops_; }
  // One loop, or every loop (infinite when it loops for ever); no delay.
  float Duration(bool includeLoops = true) const;
  // Time into the tween (loops included) or into the current loop.
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;

 protected:
  explicit Tween(float duration);

  // Reads the start values; runs once, the first time the tween moves after
  // its delay.
  virtual void Startup() {}
  // Shows the tween at eased progress of its current loop (0 start, 1 end;
  // curves may overshoot).
  virtual void Apply(float progress) = 0;
  // Shows the tween at a loop's eased progress; sequences need the loop too.
  virtual void Render(float progress, int loopIndex, bool loopRestarted);
  void SetOneLoopDuration(float seconds) { duration_ = seconds; }
  // True while the tween is shown by a jump that fires no callbacks.
  bool RenderingSilently() const { return silentRender_; }
  bool TargetLost() const { return hasTarget_ && !target_; }

 private:
  friend class TweenSystem;
  friend class Sequence;

  // Moves by the frame's delta (scaled or unscaled as set) times the speed.
  void Advance(float scaledDelta, float unscaledDelta);
  void Step(double delta);
  // Moves to a time and fires the callbacks for what it passed.
  void MoveTo(double position, bool callbacks);
  void ShowAt(double position, int previousLoop);
  int LoopAt(double position) const;
  double TotalDuration() const;
  void KillSilently() { killed_ = true; playing_ = false; }

  float duration_;
  float delay_ = 0.0f;
  double delayElapsed_ = 0.0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Easing easing_;
  float speed_ = 1.0f;
  bool ignoreTimeScale_ = false;
  bool autoKill_ = true;
  bool nested_ = false;
  Ref<Object> target_;
  bool hasTarget_ = false;

  double position_ = 0.0;
  bool playing_ = true;
  bool backwards_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool silentRender_ = false;

  Callback onComplete_;
  Callback onStepComplete_;
  Callback onUpdate_;
  Callback onRewind_;
  Callback onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine

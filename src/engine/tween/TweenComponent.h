#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class TweenStyle {
  Once,      // plays to the end and stops (disables itself)
  Loop,      // starts again from the beginning
  PingPong,  // back and forth until stopped
};

// Base of the tween components an object carries (placed in a template or
// added by code): a factor 0..1 moves over `duration` seconds after a delay
// and is shown through the subclass's OnSample. Tween components follow
// unscaled time, so a time scale of 0 does not stop them. The component's
// enabled flag is its playing state: playing enables it, the end of a Once
// tween disables it. Dies with its object, like any component.
class TweenComponent : public Component {
 public:
  TweenComponent() = default;
  // A copy keeps settings and progress but none of the finish handlers.
  TweenComponent(const TweenComponent& other);

  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds < 0.0f ? 0.0f : seconds; }
  float Delay() const { return delay_; }
  void SetDelay(float seconds) { delay_ = seconds < 0.0f ? 0.0f : seconds; }
  TweenStyle Style() const { return style_; }
  void SetStyle(TweenStyle style) { style_ = style; }
  const Easing& GetEasing() const { return easing_; }
  void SetEasing(Easing easing) { easing_ = std::move(easing); }

  // Plays from the current factor towards the end (forward) or the start.
  // A tween that was not playing begins again (its delay included) and shows
  // its current factor at once when it has no delay.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the direction it last played (the end after a
  // backward play) and shown there; the next play waits its delay again.
  void ResetToBeginning();
  // Reverses the direction (forward when at the start) and plays.
  void Toggle();

  float Factor() const { return static_cast<float>(factor_); }
  void SetFactor(float factor);
  bool IsForward() const { return direction_ > 0; }
  bool IsPlaying() const { return Enabled(); }
  // Shows the tween at a factor (eased here).
  void Sample(float factor, bool finished);

  // Handlers run when a Once tween reaches its end, in the order added; a
  // handler added with `once` runs a single time.
  DelegateToken AddOnFinished(std::function<void()> handler, bool once = false);
  // Replaces every finish handler by this one.
  DelegateToken SetOnFinished(std::function<void()> handler);
  void RemoveOnFinished(DelegateToken token) { onFinished_.Remove(token); }
  void ClearOnFinished();
  bool HasOnFinished() const { return !onFinished_.Empty(); }

  // Template fields: "duration", "delay", "style" ("Once", "Loop",
  // "PingPong"), "ease" (see Easing::FromJson), plus the subclass's own.
  void ReadProperties(const Json& props) override;

 protected:
  void OnEnable() override;
  void Start() override;

  // Shows eased progress (0 = from, 1 = to; overshoot allowed).
  virtual void OnSample(float progress, bool finished) = 0;
  virtual void ReadTweenProperties(const Json& /*props*/) {}

  // The tween of type T on the object (added when missing), reset to play
  // once, forward, linearly, from factor 0 over `duration` after `delay`,
  // with no finish handlers; it runs from the next frame on.
  template <typename T>
  static T* BeginOn(GameObject& object, float duration, float delay = 0.0f) {
    T* tween = object.GetComponent<T>();
    if (!tween) tween = object.AddComponent<T>();
    tween->PrepareBegin(duration, delay);
    return tween;
  }
  // After a Begin: a tween of no duration shows its end at once and stops.
  void JumpToEndIfInstant();

 private:
  friend class TweenSystem;

  void Advance(float unscaledDelta);
  void BeginPlaying(bool sampleNow);
  void Finish();
  void PrepareBegin(float duration, float delay);

  float duration_ = 1.0f;
  float delay_ = 0.0f;
  TweenStyle style_ = TweenStyle::Once;
  Easing easing_;

  double factor_ = 0.0;
  int direction_ = 1;
  bool begun_ = false;
  std::uint64_t begunFrame_ = 0;
  double delayLeft_ = 0.0;
  bool inSystem_ = false;
  Delegate<void()> onFinished_;
  std::vector<DelegateToken> onceTokens_;
};

}  // namespace engine

/*
 * Drives a factor between 0 and 1 and hands its eased value to OnSample. Enabling registers the
 * component with the TweenSystem, BeginPlaying starts the delay, and Advance then spends the
 * delay, moves the factor and wraps, turns or finishes it by style. begun_ marks whether the
 * current play has started its delay; clearing it makes the next Play or Advance begin afresh.
 */
#include "engine/tween/TweenComponent.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {
// Factors this close to an end count as the end (float steps rarely add up exactly).
constexpr double kEndSlack = 1e-6;

std::uint64_t CurrentFrame() { return Runtime::HasCurrent() ? Time::FrameCount() : 0; }
}  // namespace

// begun_, delayLeft_ and inSystem_ keep their defaults, so a copy registers itself and waits its
// whole delay, though it continues from the copied factor.
TweenComponent::TweenComponent(const TweenComponent& other)
    : Component(other),
      duration_(other.duration_),
      delay_(other.delay_),
      style_(other.style_),
      easing_(other.easing_),
      factor_(other.factor_),
      direction_(other.direction_) {}

void TweenComponent::OnEnable() {
  if (!inSystem_ && Runtime::HasCurrent()) {
    inSystem_ = true;
    TweenSystem::Current().Add(*this);
  }
}

void TweenComponent::Start() {
  // A tween begun from code before Start keeps its running delay.
  if (!begun_) BeginPlaying(true);
}

void TweenComponent::BeginPlaying(bool sampleNow) {
  begun_ = true;
  begunFrame_ = CurrentFrame();
  delayLeft_ = delay_;
  if (sampleNow && delayLeft_ <= 0.0) Sample(static_cast<float>(factor_), false);
}

void TweenComponent::PrepareBegin(float duration, float delay) {
  SetDuration(duration);
  SetDelay(delay);
  factor_ = 0.0;
  direction_ = 1;
  style_ = TweenStyle::Once;
  easing_ = Easing();
  ClearOnFinished();
  SetEnabled(true);
  // No sample yet, because the caller still has to set the values to tween between.
  BeginPlaying(false);
}

void TweenComponent::JumpToEndIfInstant() {
  if (duration_ > 0.0f) return;
  Sample(1.0f, true);
  SetEnabled(false);
}

void TweenComponent::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  // A stopped tween starts over with its delay; a running one only changes direction and keeps its
  // factor and remaining delay.
  if (!Enabled()) {
    begun_ = false;
    SetEnabled(true);
  }
  if (!begun_) BeginPlaying(true);
}

void TweenComponent::ResetToBeginning() {
  begun_ = false;
  factor_ = direction_ < 0 ? 1.0 : 0.0;
  Sample(static_cast<float>(factor_), false);
}

void TweenComponent::Toggle() {
  // At factor 0.4 going forward this turns back; at 0 it goes forward whatever the old direction.
  // begun_ is untouched, so a finished tween turns round without a new delay.
  direction_ = factor_ > 0.0 ? -direction_ : 1;
  SetEnabled(true);
}

void TweenComponent::SetFactor(float factor) { factor_ = std::clamp(factor, 0.0f, 1.0f); }

void TweenComponent::Sample(float factor, bool finished) {
  OnSample(easing_.Apply(std::clamp(factor, 0.0f, 1.0f)), finished);
}

void TweenComponent::Advance(float unscaledDelta) {
  if (!begun_) {
    BeginPlaying(true);
    return;
  }
  // The frame in which playing began shows the starting factor and does not move it.
  if (begunFrame_ == CurrentFrame()) return;
  double delta = unscaledDelta;
  if (delayLeft_ > 0.0) {
    delayLeft_ -= delta;
    if (delayLeft_ > 0.0) return;
    // delayLeft_ is now zero or negative, and its size is the time left for moving: 0.1 s of delay
    // and a 0.25 s frame leave 0.15.
    delta = -delayLeft_;
    delayLeft_ = 0.0;
  }
  const double step = duration_ > 0.0f ? delta / duration_ : 1.0;
  factor_ += step * direction_;
  switch (style_) {
    case TweenStyle::Loop:
      // Wraps in both directions: 1.25 becomes 0.25 and -0.25 becomes 0.75, while exactly 1 is
      // still shown as the end.
      if (factor_ > 1.0 || factor_ < 0.0) factor_ -= std::floor(factor_);
      break;
    case TweenStyle::PingPong:
      if (factor_ > 1.0) {
        // The overshoot is reflected: 1.25 becomes 0.75 and the direction turns; below the start,
        // -0.25 becomes 0.25.
        factor_ = 1.0 - (factor_ - std::floor(factor_));
        direction_ = -direction_;
      } else if (factor_ < 0.0) {
        factor_ = -factor_;
        factor_ -= std::floor(factor_);
        direction_ = -direction_;
      }
      break;
    case TweenStyle::Once:
      if (duration_ <= 0.0f || (direction_ > 0 && factor_ >= 1.0 - kEndSlack) ||
          (direction_ < 0 && factor_ <= kEndSlack)) {
        Finish();
        return;
      }
      break;
  }
  Sample(static_cast<float>(factor_), false);
}

void TweenComponent::Finish() {
  factor_ = direction_ > 0 ? 1.0 : 0.0;
  Sample(static_cast<float>(factor_), true);
  // Disabled before the handlers run, so a handler that calls Play starts a fresh run which is not
  // switched off afterwards.
  SetEnabled(false);
  // Taking the tokens out first means a once handler added during Invoke is kept for the next
  // finish.
  std::vector<DelegateToken> once = std::move(onceTokens_);
  onceTokens_.clear();
  onFinished_.Invoke();
  for (DelegateToken token : once) onFinished_.Remove(token);
}

DelegateToken TweenComponent::AddOnFinished(std::function<void()> handler, bool once) {
  const DelegateToken token = onFinished_.Add(std::move(handler));
  if (once) onceTokens_.push_back(token);
  return token;
}

DelegateToken TweenComponent::SetOnFinished(std::function<void()> handler) {
  // The old tokens belong to handlers that Assign replaces, so they must not outlive them.
  onceTokens_.clear();
  return onFinished_.Assign(std::move(handler));
}

void TweenComponent::ClearOnFinished() {
  onceTokens_.clear();
  onFinished_.Clear();
}

void TweenComponent::ReadProperties(const Json& props) {
  if (auto it = props.find("duration"); it != props.end() && it->is_number()) SetDuration(it->get<float>());
  if (auto it = props.find("delay"); it != props.end() && it->is_number()) SetDelay(it->get<float>());
  if (auto it = props.find("style"); it != props.end()) {
    const std::string style = it->is_string() ? it->get<std::string>() : std::string();
    if (style == "Once") {
      style_ = TweenStyle::Once;
    } else if (style == "Loop") {
      style_ = TweenStyle::Loop;
    } else if (style == "PingPong") {
      style_ = TweenStyle::PingPong;
    } else {
      Log::Error("Tween style '" + it->dump() + "' is unknown; playing once");
    }
  }
  if (auto it = props.find("ease"); it != props.end()) {
    std::string reason;
    if (auto easing = Easing::FromJson(*it, &reason)) {
      easing_ = std::move(*easing);
    } else {
      Log::Error("Tween ease: " + reason + "; using linear");
    }
  }
  // Runs last, so a subclass finds the shared settings already read.
  ReadTweenProperties(props);
}

}  // namespace engine

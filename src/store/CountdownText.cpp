/*
 * Shows the time left to a UTC end time on the label of its own object and reports progress
 * through two optional callbacks. SetEndTime starts or restarts the count, and Update refreshes
 * the label and calls DoCountdown until the time is used up, then calls DoWhenCountFinish once.
 * The remaining time is recomputed from the end time at each refresh, so late frames do not add up
 * to an error.
 */
#include "store/CountdownText.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "foundation/TimeUtils.h"

namespace UI::View::DIamondShopView {
namespace {

constexpr std::int64_t kSecond = 1000;

std::int64_t Now() { return Varkel::TimeUtils::GetCurrentUTCMilliSeconds(); }

}  // namespace

void CountdownText::Awake() { _cooldownLabel = engine::Ref<engine::Label>(gameObject().GetComponent<engine::Label>()); }

void CountdownText::SetEndTime(std::int64_t utcMilliseconds) {
  // Clearing the flag arms the finish callback again; an end time already past therefore fires it
  // at the next Update.
  _countFinish = false;
  _endTime = utcMilliseconds;
  _lastTime = Now();
  _coolDownRemainTime = Span(_endTime - _lastTime);
  SetCoolDownLabel();
}

void CountdownText::SetCoolDownLabel() {
  engine::Label* label = _cooldownLabel.Get();
  if (label == nullptr) return;
  // A time already past reads zero, whatever its parts would say.
  label->SetText(GetTimeFormat(_coolDownRemainTime.count() >= 0 ? _coolDownRemainTime : Span(0)));
}

std::string CountdownText::GetTimeFormat(Span span) {
  // Milliseconds are cut to whole seconds: 3,725,900 becomes 3725 and reads "01:02:05".
  const std::int64_t seconds = span.count() / kSecond;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

void CountdownText::Update() {
  if (_coolDownRemainTime.count() > 0) {
    const std::int64_t now = Now();
    // Only the seconds part of the gap counts: a gap of whole minutes waits
    // for the next second.
    if ((now - _lastTime) / kSecond % 60 < 1) return;
    // This may drop to zero or below; DoCountdown still receives that value, and the finish
    // follows in the next Update.
    _coolDownRemainTime = Span(_endTime - now);
    SetCoolDownLabel();
    _lastTime = now;
    if (DoCountdown) DoCountdown(_coolDownRemainTime);
  } else if (!_countFinish) {
    // Set before the callback, so that a callback which calls SetEndTime starts a new count and
    // its cleared flag is not overwritten.
    _countFinish = true;
    if (DoWhenCountFinish) DoWhenCountFinish();
  }
}

}  // namespace UI::View::DIamondShopView

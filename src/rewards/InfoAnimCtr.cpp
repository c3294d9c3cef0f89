/*
 * Counts an amount up or down on the labels, with one routine for whole numbers and one for
 * BigNumber coins. Both ResetAnim overloads stop the running count, show the start value and start
 * their own routine, whose handle they share in `counting`. Whole numbers update both labels at
 * each step; coin steps go through ShowMoneyStep to the currency label alone.
 */
#include "rewards/InfoAnimCtr.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "ui/WidgetParts.h"

namespace {


std::string SuffixOf(std::int32_t units) { return BigNumber(0.0, units).GetDanWei(); }

std::string MoneyText(double mantissa, const std::string& suffix) {
  return engine::NumberFormat::Grouped(mantissa) + suffix;
}

}  // namespace

void InfoAnimCtr::Awake() { Bind(); }

void InfoAnimCtr::Bind() {
  _AddCurrencyScale = widgets::Part<engine::TweenScale>(transform(), "CurrencyLabel");
  _CurrencyLabel = widgets::Part<engine::Label>(transform(), "CurrencyLabel");
  _CardNumLabel = widgets::Part<engine::Label>(transform(), "CardNumLabel");
  _ArrowAnim = widgets::Part<engine::Animation>(transform(), "ArrowAnim");
}

void InfoAnimCtr::ShowBoth(const std::string& text) {
  if (engine::Label* label = _CurrencyLabel.Get()) label->SetText(text);
  if (engine::Label* label = _CardNumLabel.Get()) label->SetText(text);
}

// An earlier routine left running would keep writing its own values over the new count. The scale
// goes back to 1 because a bump cut off halfway would leave the label stretched.
void InfoAnimCtr::StopCounting() {
  StopRoutine(counting);
  if (engine::TweenScale* scale = _AddCurrencyScale.Get()) {
    scale->SetEnabled(false);
    scale->transform().SetLocalScale({1.0f, 1.0f});
  }
}

void InfoAnimCtr::ResetAnim(int current, int target) {
  StopCounting();
  mCurrentValue = current;
  mTargetValue = target;
  ShowBoth(std::to_string(current));
  // IntAnimation drops the fraction: from 0 to 95 the step 9.5 becomes 9, so ten ticks reach 90
  // and an eleventh is clamped to 95. A difference of 10 or less moves by 1, and a target below
  // the start is shown at once.
  const float step = target - current > ADD_TIMES ? static_cast<float>(target - current) / ADD_TIMES : 1.0f;
  counting = StartRoutine(IntAnimation(step));
}

engine::Routine InfoAnimCtr::IntAnimation(float step) {
  const int add = static_cast<int>(step);
  while (mCurrentValue < mTargetValue) {
    co_await engine::WaitForSeconds{INT_STEP_SECONDS};
    mCurrentValue += add;
    if (mCurrentValue > mTargetValue) mCurrentValue = mTargetValue;
    ShowBoth(std::to_string(mCurrentValue));
  }
  mCurrentValue = mTargetValue;
  ShowBoth(std::to_string(mTargetValue));
}

void InfoAnimCtr::ResetAnim(const BigNumber& current, const BigNumber& target) {
  StopCounting();
  m_currentNumber = current;
  m_targetNumber = target;
  BigNumber shown = current;
  ShowBoth(shown.ToString());
  counting = StartRoutine(MoneyNumberAnimation());
}

void InfoAnimCtr::PlayScaleAnim() {
  engine::TweenScale* scale = _AddCurrencyScale.Get();
  if (scale == nullptr) return;
  scale->transform().SetLocalScale({1.0f, 1.0f});
  scale->SetDuration(time);
  scale->ResetToBeginning();
  scale->PlayForward();
}

void InfoAnimCtr::ShowMoneyStep(double mantissa, const std::string& suffix, const std::string& targetSuffix) {
  engine::Label* label = _CurrencyLabel.Get();
  if (label == nullptr) return;
  // Within one unit, a step that leaves the text unchanged is dropped, so the label does not bump
  // without a visible change.
  if (label->Text() == MoneyText(mantissa, targetSuffix)) return;
  PlayScaleAnim();
  label->SetText(MoneyText(mantissa, suffix));
}

engine::Routine InfoAnimCtr::MoneyNumberAnimation() {
  m_currentNumber.FixNumber();
  m_targetNumber.FixNumber();
  if (engine::Animation* arrow = _ArrowAnim.Get()) arrow->Stop();
  const double start = m_currentNumber.number;
  const double target = m_targetNumber.number;
  const std::string startSuffix = SuffixOf(m_currentNumber.units);
  const std::string targetSuffix = SuffixOf(m_targetNumber.units);

  // Moves `value` to `to` by `step` a tick, showing each tick; a step that
  // cannot move (zero) lands at once.
  auto run = [this](double& value, double to, double step, const std::string& suffix,
                    const std::string& shownTarget) -> engine::Routine {
    const bool up = to >= value;
    if (!(step > 0.0)) value = to;
    while (value != to) {
      co_await engine::WaitForSeconds{time};
      // The clamp makes the last tick land exactly on `to`; without it `value != to` might never
      // turn false.
      value = up ? std::min(to, value + step) : std::max(to, value - step);
      ShowMoneyStep(value, suffix, shownTarget);
    }
  };

  double value = start;
  if (m_currentNumber.units == m_targetNumber.units) {
    // The step is a tenth of the distance: 2,000 to 5,000 moves by 300 a tick and takes ten ticks
    // of 0.1 s.
    co_await run(value, target, std::abs(target - start) * time, targetSuffix, targetSuffix);
  } else if (m_targetNumber.units > m_currentNumber.units) {
    // From 400,000 the first leg climbs by about 60,000 a tick under the old suffix; the second
    // restarts at 1,000 under the new one.
    if (value < MAX_NUM) co_await run(value, MAX_NUM, (MAX_NUM - start) * time, startSuffix, targetSuffix);
    value = 1000.0;
    co_await run(value, target, std::max(0.0, (target - 1000.0) * time), targetSuffix, targetSuffix);
  } else {
    if (value > 1000.0) co_await run(value, 1000.0, (start - 1000.0) * time, startSuffix, targetSuffix);
    value = MAX_NUM;
    co_await run(value, target, std::max(0.0, (MAX_NUM - target) * time), targetSuffix, targetSuffix);
  }
  // Reached only by a finished count, so CurrentNumber() keeps the start amount while coins are
  // still moving.
  m_currentNumber = m_targetNumber;
  if (engine::Animation* arrow = _ArrowAnim.Get()) arrow->Play();
}

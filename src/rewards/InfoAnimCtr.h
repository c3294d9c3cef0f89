#pragma once

#include <cstdint>

#include "foundation/BigNumber.h"
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Label.h"

// The running counter of the reward box window's info panel: from the
// player's amount before a reward to the amount after it. Whole numbers
// (cards, medals, diamonds) step every 0.04 s, ten steps for a difference
// above 10; coins step every 0.1 s over the mantissa, and across a unit they
// climb to 999,999 of the current unit and go on from 1,000 of the next (or
// fall to 1,000 and go on from 999,999 of the unit below). The arrow's clip
// rests while coins count.
//
// Objects by name under its own: "CurrencyLabel" (the amount, with the
// TweenScale that bumps it), "CardNumLabel" (the card count), "ArrowAnim"
// (an Animation with a looping clip).
class InfoAnimCtr : public engine::Component {
 public:
  static constexpr int MAX_NUM = 999999;
  static constexpr int ADD_TIMES = 10;
  static constexpr float INT_STEP_SECONDS = 0.04f;

  void ResetAnim(int current, int target);
  void ResetAnim(const BigNumber& current, const BigNumber& target);
  // Bumps the amount once (a tween of `time`).
  void PlayScaleAnim();

  const BigNumber& CurrentNumber() const { return m_currentNumber; }
  int CurrentValue() const { return mCurrentValue; }

 protected:
  void Awake() override;

 private:
  void Bind();
  void ShowBoth(const std::string& text);
  void StopCounting();
  engine::Routine IntAnimation(float step);
  engine::Routine MoneyNumberAnimation();
  // One step of the coin counter: the label shows `mantissa` with `suffix`.
  void ShowMoneyStep(double mantissa, const std::string& suffix, const std::string& targetSuffix);

  engine::Ref<engine::TweenScale> _AddCurrencyScale;
  engine::Ref<engine::Label> _CurrencyLabel;
  engine::Ref<engine::Label> _CardNumLabel;
  engine::Ref<engine::Animation> _ArrowAnim;
  BigNumber m_currentNumber;
  BigNumber m_targetNumber;
  int mCurrentValue = 0;
  int mTargetValue = 0;
  float time = 0.1f;
  engine::RoutineHandle counting;
};

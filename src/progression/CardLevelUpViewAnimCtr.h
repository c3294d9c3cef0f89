#pragma once

#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"

// The card level-up animation. The window's clip calls its steps as events:
// "SetCardLevelAndColor" (the card turns to its new level),
// "StartNumberAnim" (the cards held count down by the cards spent, then the
// card pulses), and one of "StartValueAnim" (values shown at once) or
// "ValueLabelAnimation" (old value, arrow, and the new value counting up
// from the old one: "0h -> 1h"). The counts
// step once per fixed update (0.02 s). onAnimFinishedEvent is raised once
// the values are shown. Accelerate (a tap on the window) runs the clip ten
// times as fast and ends a running count-down within about five steps.
class CardLevelUpViewAnimCtr : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr float FIXED_STEP = 0.02f;
  static constexpr float CONSUME_SLIDER_WIDTH = 216.0f;
  static constexpr const char* OFFLINE_CARD_NAME = "Offline Earnings/";

  void InitAnimCtr(int startLevel, int targetLevel, int consumeNumber, float startValue, float targetValue,
                   std::string cardSpriteName);
  // The cards held after the level-up and the next level's card price (0 at
  // the top level): the count-down ends on them, as the card's row behind
  // the window shows them ("2/4"). Without it the count ends at 0 cards.
  void SetCardsLeft(int cardsLeft, int nextPrice);
  void SetCardLevelAndColor();
  void StartNumberAnim();
  void StartValueAnim();
  void StartValueLabelAnimation();
  void Accelerate();

  bool OnAnimationEvent(const engine::AnimationEvent& event) override;

  engine::Delegate<void()> onAnimFinishedEvent;
  float ChangeNum() const { return changeNum; }
  bool CountDownDone() const { return countDownDone; }

 private:
  engine::Routine CountDown();
  engine::Routine ValueLabelAnimation();
  void PlayScaleAnim();
  void StartPulse();
  void ShowTarget(const std::string& text);
  std::string Unit() const;

  int m_startLevel = 0;
  int m_targetLevel = 0;
  int m_consumeNumber = 0;
  int m_cardsLeft = 0;
  int m_nextPrice = 0;
  float m_startValue = 0.0f;
  float m_targetValue = 0.0f;
  std::string m_cardSpriteName;
  float valueAnimTime = 1.0f;
  float numberAnimTime = 1.1f;
  float changeNum = 0.0f;
  bool countDownDone = false;
};

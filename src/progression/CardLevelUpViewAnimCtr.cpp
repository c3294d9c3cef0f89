/*
 * Plays a card's level-up in steps timed by an animation clip. InitAnimCtr stores the figures,
 * shows the old level and starts the clip, whose events then arrive at OnAnimationEvent and are
 * passed to the matching step. The two counting steps run as routines that advance once per fixed
 * update, so they go on after the event has returned. Both ways of showing the values end in
 * ShowTarget, which raises the finished event. The count-down runs separately and reports its end
 * through countDownDone.
 */
#include "progression/CardLevelUpViewAnimCtr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/GameStateManager.h"
#include "engine/anim/Animation.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/LanguageStrUtil.h"
#include "ui/WidgetParts.h"

namespace {

engine::Label* LabelOf(engine::Transform& root, const char* name) {
  return widgets::Part<engine::Label>(root, name).Get();
}

}  // namespace

void CardLevelUpViewAnimCtr::InitAnimCtr(int startLevel, int targetLevel, int consumeNumber, float startValue,
                                         float targetValue, std::string cardSpriteName) {
  engine::Transform& root = transform();
  auto* animator = widgets::Part<engine::Animation>(root, "_anim").Get();
  // The clip is held disabled until the fields and widgets are ready, because its events read
  // them. It is enabled and played as the last step.
  if (animator != nullptr) animator->SetEnabled(false);
  m_startLevel = startLevel;
  m_targetLevel = targetLevel;
  m_consumeNumber = consumeNumber;
  m_startValue = startValue;
  m_targetValue = targetValue;
  m_cardSpriteName = std::move(cardSpriteName);
  if (engine::Label* level = LabelOf(root, "_levelLabel")) {
    level->SetColor(engine::Color::FromBytes(21, 88, 179, 255));
    level->SetText(std::to_string(startLevel));
  }
  if (auto* card = widgets::Part<engine::Sprite>(root, "_cardSprite").Get()) {
    // The sprite name is the card's prefix plus the level: "Offline Earnings/" at level 3 gives
    // "Offline Earnings/3".
    card->SetSpriteName(m_cardSpriteName + std::to_string(startLevel));
  }
  // Both values stay hidden until a value event fills them in, so no earlier text shows.
  widgets::Show(widgets::Object(root, "_startValueLabel"), false);
  widgets::Show(widgets::Object(root, "_targetValueLabel"), false);
  if (animator != nullptr) {
    animator->gameObject().SetActive(true);
    animator->SetEnabled(true);
    animator->Play();
  }
}

// The clip's names are matched as exact strings, so renaming an event in the clip needs the same
// change here. An unknown name returns false, which tells the caller it was not handled.
bool CardLevelUpViewAnimCtr::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.function == "SetCardLevelAndColor") {
    SetCardLevelAndColor();
  } else if (event.function == "StartNumberAnim") {
    StartNumberAnim();
  } else if (event.function == "StartValueAnim") {
    StartValueAnim();
  } else if (event.function == "ValueLabelAnimation") {
    StartValueLabelAnimation();
  } else {
    return false;
  }
  return true;
}

// Changes the number, the card picture and the background effect; the label keeps the text colour
// given by InitAnimCtr.
void CardLevelUpViewAnimCtr::SetCardLevelAndColor() {
  engine::Transform& root = transform();
  if (engine::Label* level = LabelOf(root, "_levelLabel")) level->SetText(std::to_string(m_targetLevel));
  if (auto* card = widgets::Part<engine::Sprite>(root, "_cardSprite").Get()) {
    card->SetSpriteName(m_cardSpriteName + std::to_string(m_targetLevel));
  }
  widgets::Show(widgets::Object(root, "_BGEffect"), true);
}

void CardLevelUpViewAnimCtr::StartNumberAnim() {
  if (auto* arrow = widgets::Part<engine::Sprite>(transform(), "_arrowSprite").Get()) {
    arrow->SetSpriteName("Upgrade/Level_Up_Arrow_Blue");
  }
  StartRoutine(CountDown());
}

// Call this before the "StartNumberAnim" event: CountDown copies the cards left when it starts,
// though it reads the next price only at its end. Negative figures are stored as 0.
void CardLevelUpViewAnimCtr::SetCardsLeft(int cardsLeft, int nextPrice) {
  m_cardsLeft = std::max(cardsLeft, 0);
  m_nextPrice = std::max(nextPrice, 0);
}

// Counts from the cards held before the level-up to those left after it. With 4 spent and 2 left
// it starts at 6 and ends at 2, shown against the 4 spent; then the text switches to the next
// price.
engine::Routine CardLevelUpViewAnimCtr::CountDown() {
  const float spent = static_cast<float>(m_consumeNumber);
  const float end = static_cast<float>(m_cardsLeft);
  float begin = end + spent;
  engine::Label* consume = LabelOf(transform(), "_consumeLabel");
  auto* slider = widgets::Part<engine::Sprite>(transform(), "_consumeSliderSprite").Get();
  const auto fill = [slider](float held, float price) {
    // The bar is full once the cards cover the price: 6 of 4 is capped at the full 216, and 2 of 4
    // gives 108. A price of 0 leaves the width alone and avoids a division by zero.
    if (slider != nullptr && price > 0) slider->SetWidth(std::min(held / price, 1.0f) * CONSUME_SLIDER_WIDTH);
  };
  if (consume != nullptr) consume->SetText(engine::NumberFormat::Grouped(begin) + "/" + std::to_string(m_consumeNumber));
  fill(begin, spent);
  // In floating point, so a step is never 0 while cards remain.
  changeNum = std::fabs(begin - end) / (numberAnimTime / FIXED_STEP);
  while (begin > end) {
    // The last step is cut off at the end value, so the count cannot overshoot and the loop stops
    // exactly there.
    begin = std::max(end, begin - changeNum);
    const std::string text = engine::NumberFormat::Grouped(begin) + "/" + std::to_string(m_consumeNumber);
    // Steps are fractions of a card, so the pop restarts only when the formatted text really
    // changes, not on every update.
    if (consume != nullptr && consume->Text() != text) {
      consume->SetText(text);
      if (auto* pop = consume->gameObject().GetComponent<engine::TweenScale>()) {
        // Puts the label back to normal size first, since the previous pop may still be under way.
        consume->transform().SetLocalScale({1.0f, 1.0f});
        pop->SetDuration(0.1f);
        pop->ResetToBeginning();
        pop->PlayForward();
      }
    }
    fill(begin, spent);
    co_await engine::WaitForFixedUpdate{};
  }
  // The cards left against the next level's price, as on the card's row.
  if (consume != nullptr) {
    consume->SetText(m_nextPrice > 0 ? engine::NumberFormat::Grouped(end) + "/" + std::to_string(m_nextPrice)
                                     : engine::NumberFormat::Grouped(end));
  }
  fill(end, static_cast<float>(m_nextPrice));
  // Set even when the label or bar is missing, since the loop runs without them. With no cards
  // spent the loop is skipped and this follows at once.
  countDownDone = true;
  StartPulse();
}

void CardLevelUpViewAnimCtr::StartPulse() {
  // The panel's own looping tween (1 to 1.05, curve "Bomb3", 1.2 s a cycle).
  if (auto* pulse = widgets::Part<engine::TweenScale>(transform(), "_cardPanel").Get()) {
    pulse->ResetToBeginning();
    pulse->PlayForward();
  }
}

// The sprite prefix decides the unit: the offline card is measured in hours, any other card in
// percent.
std::string CardLevelUpViewAnimCtr::Unit() const {
  if (m_cardSpriteName != OFFLINE_CARD_NAME) return "%";
  return GameStateManager::Instance().IsUseChineseLanguage() ? "小时" : "h";
}

void CardLevelUpViewAnimCtr::ShowTarget(const std::string& text) {
  engine::Transform& root = transform();
  if (engine::Label* target = LabelOf(root, "_targetValueLabel")) {
    target->SetText(text);
    target->gameObject().SetActive(true);
  }
  widgets::Show(widgets::Object(root, "_targetArrowSprite"), true);
  // Raised last, so listeners find the final text and the arrow already showing.
  onAnimFinishedEvent.Invoke();
}

void CardLevelUpViewAnimCtr::StartValueAnim() {
  engine::Transform& root = transform();
  for (const char* name : {"_startValueLabel", "_GlowEffect", "_StarEffect"})
    widgets::Show(widgets::Object(root, name), true);
  float start = m_startValue;
  float target = m_targetValue;
  // Offline values arrive in hundredths of an hour, so 150 becomes 1.5; other cards' values are
  // used as they come.
  if (m_cardSpriteName == OFFLINE_CARD_NAME) {
    start /= 100.0f;
    target /= 100.0f;
    if (GameStateManager::Instance().IsUseChineseLanguage()) {
      for (const char* name : {"_startValueLabel", "_targetValueLabel"}) {
        if (engine::Label* label = LabelOf(root, name)) LanguageStrUtil::SetLanguageFont(*label);
      }
    }
  }
  if (engine::Label* label = LabelOf(root, "_startValueLabel")) label->SetText(engine::NumberFormat::Grouped(start) + Unit());
  ShowTarget(engine::NumberFormat::General7(target) + Unit());
}

void CardLevelUpViewAnimCtr::StartValueLabelAnimation() { StartRoutine(ValueLabelAnimation()); }

// Counts the new value up from the old one. For an offline card going from 100 to 200, it runs
// from 1 to 2 hours in steps of 0.02, about 50 updates. If the target is not above the start, the
// loop is skipped and the target appears at once.
engine::Routine CardLevelUpViewAnimCtr::ValueLabelAnimation() {
  const bool offline = m_cardSpriteName == OFFLINE_CARD_NAME;
  const std::string unit = Unit();
  const float start = offline ? m_startValue / 100.0f : m_startValue;
  const float target = offline ? m_targetValue / 100.0f : m_targetValue;
  engine::Transform& root = transform();
  if (engine::Label* old = LabelOf(root, "_startValueLabel")) {
    old->gameObject().SetActive(true);
    old->SetText(engine::NumberFormat::Grouped(start) + unit);
  }
  // The new value counts up after the arrow, from the old one.
  engine::Label* label = LabelOf(root, "_targetValueLabel");
  if (label != nullptr) {
    label->gameObject().SetActive(true);
    label->SetText(engine::NumberFormat::Grouped(start) + unit);
  }
  widgets::Show(widgets::Object(root, "_targetArrowSprite"), true);
  // A local step, fixed when the routine starts: a later Accelerate does not hurry a count-up
  // already running, only one that has yet to begin.
  const float step = std::fabs(start - target) / (valueAnimTime / FIXED_STEP);
  float begin = start;
  while (begin < target && step > 0.0f) {
    begin = std::min(target, begin + step);
    const std::string text = engine::NumberFormat::Grouped(begin) + unit;
    if (label != nullptr && label->Text() != text) {
      label->SetText(text);
      PlayScaleAnim();
    }
    co_await engine::WaitForFixedUpdate{};
  }
  // Writes the target once more in the General7 format, replacing the Grouped text used while
  // counting, and raises the finished event.
  ShowTarget(engine::NumberFormat::General7(target) + unit);
}

void CardLevelUpViewAnimCtr::PlayScaleAnim() {
  auto* tween = widgets::Part<engine::TweenScale>(transform(), "_ValueScaleAnim").Get();
  if (tween == nullptr) return;
  tween->transform().SetLocalScale({1.0f, 1.0f});
  tween->SetDuration(0.1f);
  tween->ResetToBeginning();
  tween->PlayForward();
}

// Counts that start later take 0.1 / 0.02, about 5 steps. A count-down already running has its
// step replaced directly: 4 cards spent gives 0.8 per update. If the count-down has not begun,
// CountDown works out its own step from the shortened time and reaches about the same figure.
void CardLevelUpViewAnimCtr::Accelerate() {
  if (auto* animator = widgets::Part<engine::Animation>(transform(), "_anim").Get()) animator->SetSpeed(10.0f);
  valueAnimTime = 0.1f;
  numberAnimTime = 0.1f;
  // |cards ÷ 5| in floating point: a few cards still count down in five steps.
  changeNum = std::fabs(static_cast<float>(m_consumeNumber) / 5.0f);
}

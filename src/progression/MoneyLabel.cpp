/*
 * Turns the balance held by MoneyManager into label text, either at once or as a count spread over
 * frames. An animated coin change starts the pulse, then a routine that runs from beginUserMoney
 * to the new balance. beginUserMoney is the shared starting point: UpdateMoneyLabel sets it
 * directly, and a count moves it when it ends. A BigNumber is handled here as a mantissa and a
 * unit index, so a count across units runs in two phases, each under its own suffix.
 */
#include "progression/MoneyLabel.h"

#include <algorithm>
#include <cmath>

#include "board/MoneyManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Props.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/CounterHold.h"
#include "ui/NotifyConst.h"
#include "ui/UIWindowBase.h"

namespace {

// One step of a count: at least one whole coin, never past the target, so
// the last text is the target's own (a fractional mantissa plus one coin
// would otherwise end the count one coin off, or on "1,000,000" before the
// unit suffix changes).
float StepUp(float value, float step, float target) {
  // The inner min takes a normal step, the max raises it to one coin, and the outer min caps it at
  // the target. From 10 with step 0.5 and target 12.4 the values are 11, 12, 12.4.
  const float next = std::min(std::max(std::min(value + step, target), value + 1.0f), target);
  // A value that can't grow jumps to the target, so the loops that call this end.
  return next > value ? next : target;
}

float StepDown(float value, float step, float target) {
  // Mirror of StepUp: from 12.4 with step 0.5 and target 10 the values are 11.4, 10.4, 10.
  const float next = std::max(std::min(std::max(target, value - step), value - 1.0f), target);
  return next < value ? next : target;
}

}  // namespace

// OnItemStart uses both values, so they have to be read before it runs.
void MoneyLabel::ReadProperties(const engine::Json& props) {
  engine::props::Read(props, "isNeedMonsyScaleAnima", isNeedMonsyScaleAnima);
  engine::props::Read(props, "CoinSprite", coinSpriteName);
}

void MoneyLabel::OnItemStart() {
  currentMoneyNumber = BigNumber();
  beginUserMoney = BigNumber();
  _MoneyLabel = gameObject().GetComponent<engine::Label>();
  UpdateMoneyLabel();
  if (isNeedMonsyScaleAnima) _TweenScale = gameObject().GetComponent<engine::TweenScale>();
  // A sprite that is already set wins over the name from the template.
  if (CoinSprite.IsNull() && !coinSpriteName.empty()) {
    engine::Transform* root = &transform();
    // Climbs to the nearest ancestor with a UIWindowBase, or to the topmost transform if there is
    // none, so the search by name stays within that subtree.
    while (root->Parent() != nullptr && root->gameObject().GetComponent<Varkel::UIWindowBase>() == nullptr) {
      root = root->Parent();
    }
    if (engine::Transform* found = root->FindDeep(coinSpriteName)) {
      CoinSprite = found->gameObject().GetComponent<engine::Sprite>();
    }
  }
  if (engine::Sprite* coin = CoinSprite.Get()) ResourcePool::Instance().SetAtlas(*coin);
}

std::vector<std::uint32_t>& MoneyLabel::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_MONEY_CHANGED_ANIM);
  return notifyList;
}

void MoneyLabel::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_MONEY_CHANGED_ANIM) return;
  PlayMoneyLabelAnima();
  // Both branches leave beginUserMoney at the balance they have shown, so the next count starts
  // from what the label last reached.
  if (gameObject().ActiveInHierarchy()) {
    (void)StartRoutine(MoneyNumberAnimation());
  } else {
    UpdateMoneyLabel();
  }
}

void MoneyLabel::UpdateMoneyLabel() {
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  if (money == nullptr) return;
  beginUserMoney.SetNumber(CounterHold::ShownCoins(money->CurrentUserMoney()));
  BigNumber shown = beginUserMoney;
  if (engine::Label* label = _MoneyLabel.Get()) label->SetText(shown.ToString());
}

void MoneyLabel::PlayMoneyLabelAnima() {
  if (!isNeedMonsyScaleAnima) return;
  engine::TweenScale* tween = _TweenScale.Get();
  if (tween == nullptr) return;
  // The finish handler is added on the first pulse and kept; adding it on every pulse would pile
  // up handlers on the same tween.
  if (!scaleFinishRegistered) {
    scaleFinishRegistered = true;
    engine::Ref<engine::TweenScale> self(tween);
    (void)tween->AddOnFinished([self] {
      if (engine::TweenScale* pulse = self.Get()) {
        pulse->SetEnabled(false);
        // Rewinding here lets the next PlayForward run the whole pulse instead of starting at its
        // end.
        pulse->ResetToBeginning();
      }
    });
  }
  tween->PlayForward();
}

// The suffix comes from unitOf and not from the mantissa, which lets a phase show passing values
// such as 999,999 under a fixed unit.
void MoneyLabel::Show(float mantissa, const BigNumber& unitOf) {
  if (engine::Label* label = _MoneyLabel.Get()) {
    label->SetText(engine::NumberFormat::Grouped(mantissa) + unitOf.GetDanWei());
  }
}

engine::Routine MoneyLabel::MoneyNumberAnimation() {
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  if (money == nullptr) co_return;
  float b = static_cast<float>(beginUserMoney.FixNumber());
  const std::int32_t bu = beginUserMoney.units;
  currentMoneyNumber.SetNumber(CounterHold::ShownCoins(money->CurrentUserMoney()));
  const float c = static_cast<float>(currentMoneyNumber.FixNumber());
  const std::int32_t cu = currentMoneyNumber.units;
  // Local copies keep this count's units fixed while it is suspended; another count may overwrite
  // currentMoneyNumber in the meantime.
  const BigNumber beginUnit = beginUserMoney;
  const BigNumber currentUnit = currentMoneyNumber;
  const std::int32_t d = cu - bu;

  // Moving up a unit first fills the old unit to MAX_NUM, then goes on from 1000 in the new one.
  // With c = 5000 the second step is 200, which takes 20 frames. A jump of several units skips
  // those in between.
  if (d > 0) {
    float step = std::fabs((MAX_NUM - b) / 20.0f);
    while (b < MAX_NUM) {
      b = StepUp(b, step, MAX_NUM);
      Show(b, beginUnit);
      co_await engine::NextFrame{};
    }
    b = 1000.0f;
    step = std::max((c - 1000.0f) / 20.0f, 0.0f);
    while (b < c) {
      b = StepUp(b, step, c);
      Show(b, currentUnit);
      co_await engine::NextFrame{};
    }
  } else if (d == 0) {
    // From 1000 to 4000 in the same unit the step is 100, so 30 frames. Equal values enter neither
    // loop and leave the text alone.
    const float step = std::fabs((b - c) / 30.0f);
    if (c > b) {
      while (b < c) {
        b = StepUp(b, step, c);
        Show(b, currentUnit);
        co_await engine::NextFrame{};
      }
    } else {
      while (b > c) {
        b = StepDown(b, step, c);
        Show(b, currentUnit);
        co_await engine::NextFrame{};
      }
    }
  } else {
    // Moving down a unit runs the phases the other way: from 20000 the step is 950 down to 1000 in
    // the old unit, then the count drops from MAX_NUM to c in the new one.
    float step = std::fabs((b - 1000.0f) / 20.0f);
    while (b > 1000.0f) {
      b = StepDown(b, step, 1000.0f);
      Show(b, beginUnit);
      co_await engine::NextFrame{};
    }
    b = MAX_NUM;
    step = (MAX_NUM - c) / 20.0f;
    while (b > c) {
      b = StepDown(b, step, c);
      Show(b, currentUnit);
      co_await engine::NextFrame{};
    }
  }
  // Stored after the last frame, so a count started while this one is running begins from the same
  // older balance.
  beginUserMoney.SetNumber(currentMoneyNumber);
}

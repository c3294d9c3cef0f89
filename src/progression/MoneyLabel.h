#pragma once

#include <string>

#include "foundation/BigNumber.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/ItemViewBase.h"

// The coin amount of the board on screen, on the label of its own object.
// It shows the balance when it starts and counts towards the new balance
// frame by frame on every animated coin change (CMD_MONEY_CHANGED_ANIM):
// about 30 frames within one unit of the suffix table, about 20 frames per
// side when the change crosses a unit. A count already running goes on when
// another starts; the label keeps the last text written. While its object is
// inactive the label is rewritten at once instead.
//
// Template fields: "isNeedMonsyScaleAnima" (the object's own TweenScale pulses
// on every animated change), "CoinSprite" (name of a sprite object below the
// item's window root that gets the board's atlas).
class MoneyLabel : public ItemViewBase {
 public:
  static constexpr float MAX_NUM = 999999.0f;

  bool isNeedMonsyScaleAnima = false;
  engine::Ref<engine::Sprite> CoinSprite;

  // The balance shown when the last count finished.
  const BigNumber& BeginUserMoney() const { return beginUserMoney; }

  void UpdateMoneyLabel();
  void PlayMoneyLabelAnima();

  void ReadProperties(const engine::Json& props) override;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  engine::Routine MoneyNumberAnimation();
  void Show(float mantissa, const BigNumber& unitOf);

  BigNumber currentMoneyNumber;
  BigNumber beginUserMoney;
  engine::Ref<engine::Label> _MoneyLabel;
  engine::Ref<engine::TweenScale> _TweenScale;
  bool scaleFinishRegistered = false;
  std::string coinSpriteName;
};

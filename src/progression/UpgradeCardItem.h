#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/tables/PropModel.h"
#include "progression/PropType.h"
#include "ui/ItemBase.h"

// One row of the supplies window's card page: a card kind's level, the
// cards held against the next level's card price (a bar of 150), the value
// now and next, and the level-up button with its medal price. The tap levels
// the card up and opens the card level-up window; short of cards or medals
// it says so. At the top level the bar is full and the button is the blue
// "complete" one without a tap. The row redraws on each card, medal and
// level-up notification.
class UpgradeCardItem : public ItemBase {
 public:
  static constexpr const char* LEVEL_UP_BTN_ON = "Upgrade/Green_Btn";
  static constexpr const char* LEVEL_UP_BTN_OFF = "Upgrade/Gray_Btn";
  static constexpr const char* LEVEL_UP_BTN_COMPLETE = "Upgrade/Blue_Btn";
  static constexpr const char* LEVEL_UP_ARROW_GREEN = "Upgrade/Level_Up_Arrow_Green";
  static constexpr const char* LEVEL_UP_ARROW_BLUE = "Upgrade/Level_Up_Arrow_Blue";
  static constexpr const char* PROP_CARD_NUMBER_SLIDER_GREEN = "Upgrade/Level_Slider_Green";
  static constexpr const char* PROP_CARD_NUMBER_SLIDER_BLUE = "Upgrade/Level_Slider_Blue";
  static constexpr const char* VALUE_PERCENT_KEY = "SuppliesView/UpgradeCardItem/ValuePercent";
  static constexpr const char* VALUE_HOURS_KEY = "SuppliesView/UpgradeCardItem/ValueHours";
  static constexpr float SLIDER_WIDTH = 150.0f;
  static constexpr float FLOW_LIGHT_PAUSE = 0.5f;
  // The track-profit row's button, which the supplies tutorial points at.
  static constexpr const char* TRACK_PROFIT_BUTTON = "BuyBtn_Airline";

  PropType propType = PropType::TrackProfitUp;

  void UpdateUpgradeCardItem();
  void LevelUpCard();
  void OnClickInfo();

  // The width of the cards bar: held over the next price, of 150; full at
  // the top level, where the next price is 0.
  static float SliderWidth(std::int32_t held, std::int32_t nextPrice);

  void ReadProperties(const engine::Json& props) override;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& /*notification*/) override { UpdateUpgradeCardItem(); }
  void OnEnable() override;

 private:
  void UpdateData();
  void UpdateView();
  engine::Routine RestartFlowLight();

  std::shared_ptr<const PropModel> currentCardModel;
  std::shared_ptr<const PropModel> nextCardModel;
  std::int32_t cardsHeld = 0;
  bool isMaxLevel = false;
  bool isCanLevelUp = false;
  bool isShowInfo = false;
  bool isCardEnough = false;
  bool started = false;
  std::string cardFolder;
};

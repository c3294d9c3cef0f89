#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "progression/CardLevelUpViewAnimCtr.h"
#include "ui/WindowBase.h"

// The card level-up window: the card's animation from the level left to
// the level reached (cards spent, new picture, old value to new), a tap on
// the background to speed it up, and the close button once the values show.
// Without its data, its animation or a known card kind it closes itself.
class PropCardLevelUpView : public WindowBase {
 public:
  static constexpr const char* TITLE_OFFLINE_EARNINGS_KEY =
      "PropCardLevelUpView/ViewAnim/CardAnim/InfoTitle/OffilneEarnings";
  static constexpr const char* TITLE_PLANE_DISCOUNT_KEY = "PropCardLevelUpView/ViewAnim/CardAnim/InfoTitle/PlaneDiscount";
  static constexpr const char* TITLE_PLANE_EARNINGS_KEY = "PropCardLevelUpView/ViewAnim/CardAnim/InfoTitle/PlaneEarnings";
  static constexpr const char* TRACK_CARD_NAME = "Plane Earnings/";
  static constexpr const char* PLANE_DISCOUNT_CARD_NAME = "Plane Discount/";
  static constexpr const char* OFFLINE_TIME_CARD_NAME = "Offline Earnings/";
  static constexpr float CLOSE_DELAY = 0.1f;

  void OnClickMask();
  void OnClickClose();
  bool IsAnimShowed() const { return isAnimShowed; }
  CardLevelUpViewAnimCtr* AnimCtr() const { return animCtr.Get(); }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  engine::Routine DelayClose();
  void CloseSoon();

  engine::Ref<CardLevelUpViewAnimCtr> animCtr;
  std::string cardSpriteName;
  bool isAnimShowed = false;
  bool closing = false;
};

#pragma once

#include "quests/WindowButtonCtr.h"

// Step 53: the level-up button of the track-profit card.
class ClickUpgradeAirlineLevelCtr : public WindowButtonCtr {
 public:
  static constexpr const char* AIRLINE_BUY_BTN_NAME = "BuyBtn_Airline";

  Varkel::WindowID TargetWindow() const override { return Varkel::WindowID::WindowID_SuppliesView; }
  const char* TargetName() const override { return AIRLINE_BUY_BTN_NAME; }
};

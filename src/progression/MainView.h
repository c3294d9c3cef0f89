#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/WindowBase.h"

// The main window of a board, as far as it goes for now: the board's
// background picture, the apron board with the runway, the track-slot
// indicators and the trash (all run by their own components), the coin and
// diamond counters (MoneyLabel, MoneyScale, DiamondBtn, also components of
// their own), a button that buys a plane of the highest level the shop
// sells, the speed-up timer's countdown, the settings button and the
// present-box clock. Its template is
// "PlaneMainView"; the rest of the HUD joins it later.
class MainView : public WindowBase {
 public:
  static constexpr const char* BACKGROUND = "BackGround";
  static constexpr const char* BUY_BUTTON = "BuyPlaneBtn";
  static constexpr const char* SETTING_BUTTON = "SettingBtn";

  // Buys one plane of the highest level the shop sells, with coins; on a
  // full apron it only says so (toast "No More Parking Apron").
  void BuyPlane();
  // The career window in the main scene, the one-page settings in an event.
  void OnClickSetting();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  // Counts the speed-up timer down.
  void WindowUpdate() override;
};

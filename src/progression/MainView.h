#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/WindowBase.h"

namespace engine {
class Label;
}

// The main window of a board, as far as it goes for now: the board's
// background picture, the apron board with the runway, the track-slot
// indicators and the trash (all run by their own components), the coin
// balance (refreshed on every coin change), a button that buys a plane of
// the highest level the shop sells, and the speed-up timer's countdown. Its
// template is "PlaneMainView"; the rest of the HUD joins it later.
class MainView : public WindowBase {
 public:
  static constexpr const char* BACKGROUND = "BackGround";
  static constexpr const char* MONEY_LABEL = "MoneyLabel";
  static constexpr const char* BUY_BUTTON = "BuyPlaneBtn";

  // Buys one plane of the highest level the shop sells, with coins.
  void BuyPlane();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  // Counts the speed-up timer down.
  void WindowUpdate() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void RefreshMoney();

  engine::Ref<engine::Label> moneyLabel;
};

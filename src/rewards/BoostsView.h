#pragma once

#include <memory>

#include "ui/WindowBase.h"

// The time-warp shop (WindowID_BoostsView), opened from the boosts button:
// one entry per BoostPrice row, in table order, each selling the coins of
// some hours of income for diamonds. It stays open under the reward window
// that pays a purchase.
class BoostsView : public WindowBase {
 public:
  static constexpr const char* ITEM_TEMPLATE = "Item/BoostsItem";
  // From one entry's centre to the next one's.
  static constexpr float ENTRY_SPACING = 300.0f;

  void ClickClose();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  void InitBoostsView();
};

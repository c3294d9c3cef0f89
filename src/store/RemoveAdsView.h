#pragma once

#include "ui/WindowBase.h"

// The no-ads offer (WindowID_RemoveAdsView), opened by the plane shop and the
// pop-up ads on the days' ad counts of the remote list: the price of the
// no-ads product, and a button that buys it straight on the store's sheet
// (no loading window). Without a no-ads product the price keeps the
// layout's text and the button only closes the window.
class RemoveAdsView : public WindowBase {
 public:
  void CloseView();
  void ClickConfirm();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
};

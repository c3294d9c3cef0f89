#pragma once

#include <cstdint>
#include <vector>

#include "ui/WindowBase.h"

// Shown when a membership has ended (WindowID_VIPCancelView): it notes in
// which kind of board it showed (the main screen drops the VIP cells of the
// other kind when the player next enters it) and offers to subscribe again,
// straight on the store's sheet; the new membership turns it into the
// success window.
class VIPCancelView : public WindowBase {
 public:
  void OnClickVip();
  void CloseWindow();
  void SuccessGetVip();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
};

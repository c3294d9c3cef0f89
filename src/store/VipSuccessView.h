#pragma once

#include "ui/WindowBase.h"

// The membership has started (WindowID_VipSuccess, template
// "VIPSuccessView"): a thank-you with the membership's picture.
class VipSuccessView : public WindowBase {
 public:
  void CloseWinodw();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
};

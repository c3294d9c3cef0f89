#pragma once

#include <memory>

#include "ui/WindowBase.h"

// Asks a logged-in player whether to log out of the social network
// (WindowID_FacebookLogOut). Objects by name: "_Bg" (the panel, on the
// scene's atlas), "_CloseBtn" and "_NoBtn" (keep the log-in), "_YesBtn" (log
// out and unbind).
class FacebookLogOutView : public WindowBase {
 public:
  void OnClickClose();
  void OnClickYes();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
};

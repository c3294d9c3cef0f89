#pragma once

#include <memory>

#include "ui/WindowBase.h"

// Asks whether to leave the joined club (WindowID_LeaveClubView). "Yes"
// closes it and the club card and takes the club window back to the list
// (CMD_QUIT_CLUB); "No" and the close button only close it.
// Objects by name: "YesButton", "NoButton", "CloseBtn", "LeaveClubBg".
class LeaveClubView : public WindowBase {
 public:
  void QuitTeam();
  void ClickNo();
  void ClickClose();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
};

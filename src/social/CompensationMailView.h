#pragma once

#include <memory>

#include "social/CompensationMailModel.h"
#include "ui/WindowBase.h"

// A compensation mail (WindowID_CompensationMailView): its text and the
// coins or 50 diamonds. Both buttons close it, and it pays whenever it ends:
// the reward and the mark that it was paid (the old stars emptied, the VIP
// compensation's flag) in one flush; then CMD_USER_COMPENSATION_RECEIVED
// removes it from the icon.
//
// Objects by name: "_desAnim", "_closeBtn", "_windowAnima", "_confirmBtn",
// "_claimBtnAnim", "_MailContentLabel", "_TypeSprite", "_NumberLabel".
class CompensationMailView : public WindowBase {
 public:
  static constexpr const char* VIP_REASON = "old version vip Compemsation";

  void CloseMail();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;

 private:
  std::shared_ptr<CompensationMailModel> compensationMailModel;
};

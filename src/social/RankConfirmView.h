#pragma once

#include <memory>

#include "social/ClaimModel.h"
#include "ui/WindowBase.h"

// The end of a timed event without a reward (WindowID_RankConfirmView): the
// player's final rank in light gold. Objects by name: "Mask", "DiscripLabel"
// (one "#" for the rank), "CloseBtn", "ConfirmBtn".
class RankConfirmView : public WindowBase {
 public:
  void CloseView();
  void ClickConfirm();
  const std::shared_ptr<ClaimModel>& Model() const { return claimModel; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  std::shared_ptr<ClaimModel> claimModel;
};

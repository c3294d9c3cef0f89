#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "social/ClaimModel.h"
#include "ui/WindowBase.h"

// The end of a timed event with a reward (WindowID_RankClaimView): the final
// rank in light gold and the diamonds won. The diamonds reached the balance
// with the claim's answer; the shower that plays when this window is gone
// shows them landing and adds nothing.
//
// Objects by name: "Mask", "DiscripLabel" (a label holding one "#" for the
// rank), "DiamondNum", "CloseBtn", "ClaimBtn".
class RankClaimView : public WindowBase {
 public:
  // The colour markup around the rank in the description.
  static std::string GoldRank(const std::string& rank) { return "[FFD368FF]" + rank + "[-]"; }

  void CloseWindow();
  const std::shared_ptr<ClaimModel>& Model() const { return claimModel; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;

 private:
  std::int32_t RankNumber() const;

  std::shared_ptr<ClaimModel> claimModel;
};

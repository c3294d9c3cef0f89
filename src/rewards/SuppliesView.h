#pragma once

#include <memory>

#include "rewards/SuppliesViewModel.h"
#include "ui/WindowBase.h"

class SuppliesSwitcherTabItem;

// The supplies window: the airdrop page (the free and diamond box cards)
// and the card upgrade page (one row per card kind, template
// "Item/UpgradeCardPage", put into "_UpgradeViewItem"), switched by the tab
// item "_Switcher". Its opening record says which page shows first and
// where it was opened from; opened without one it shows the airdrops and
// logs nothing at opening.
//
// Parts by name: "_CloseBtn", "_Switcher", "_AirdropViewItem",
// "_UpgradeViewItem", "_MaskTexture" (the background picture of the board).
class SuppliesView : public WindowBase {
 public:
  static constexpr const char* CARD_PAGE = "Item/UpgradeCardPage";

  void CloseWindow();
  const SuppliesViewModel& Model() const { return *model; }
  SuppliesSwitcherTabItem* Switcher() const;

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  void EventLog();
  void InitData();
  void InitView();
  void Guide();

  std::shared_ptr<SuppliesViewModel> model;
};

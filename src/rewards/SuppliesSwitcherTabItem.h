#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "rewards/SuppliesViewModel.h"
#include "ui/SwitcherTabItem.h"

// The two tabs of the supplies window, the airdrop boxes and the card
// upgrades: it shows the selected page and reports every tab opened. The
// first tab tap of an opening also logs which page was opened from where
// (the window itself logs the page it opened on).
//
// Parts by name below it: "_AirdropBtn" (its sprite "_AirdropBtnSprite",
// labels "_AirdropChoosenLabel" and "_AirdropUnChoosenLabel"), the upgrade
// tab "UpgradeBtn" (the tutorial points at it by that name; "_UpgradeBtnSprite",
// "_UpgradeChoosenLabel", "_UpgradeUnChoosenLabel"), and the two pages
// "_AirdropViewItem" and "_UpgradeViewItem", which may sit anywhere in the
// window.
class SuppliesSwitcherTabItem : public SwitcherTabItem {
 public:
  static constexpr const char* UPGRADE_BUTTON = "UpgradeBtn";

  SuppliesSwitcherTabItem();

  // Sets the tabs up for an opening: the selection, the window's record,
  // the first-tap log armed, the buttons bound; then shows the selection.
  // `window` is where the pages are found.
  void UpdateSwithcerTabItem(bool isSelectedAirdrop, std::shared_ptr<SuppliesViewModel> model,
                             engine::GameObject& window);

  bool IsSelectAirdropView() const { return IsFirstTabSelected(); }
  bool IsSelectUpgradeView() const { return !IsFirstTabSelected(); }

 protected:
  void OnTabShown(bool airdrop) override;
  void OnTabTapped(bool airdrop) override;

 private:
  void Guide();
  void LogFirstTap(const char* event);

  bool isFirstLog = true;
  std::shared_ptr<SuppliesViewModel> m_model;
};

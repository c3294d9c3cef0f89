#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "rewards/SuppliesViewModel.h"
#include "ui/ItemViewBase.h"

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
class SuppliesSwitcherTabItem : public ItemViewBase {
 public:
  static constexpr const char* SWITCH_BTN_SELECTED_SPRITE = "Select_Btn";
  static constexpr const char* SWITCH_BTN_UN_SELECTED_SPRITE = "UnSelect_Btn";
  static constexpr const char* UPGRADE_BUTTON = "UpgradeBtn";

  // Sets the tabs up for an opening: the selection, the window's record,
  // the first-tap log armed, the buttons bound; then shows the selection.
  // `window` is where the pages are found.
  void UpdateSwithcerTabItem(bool isSelectedAirdrop, std::shared_ptr<SuppliesViewModel> model,
                             engine::GameObject& window);
  void UpdateChoosenState();
  void OnClickAirdropBtn();
  void OnClickUpgradeBtn();

  bool IsSelectAirdropView() const { return isAirdropViewSelected; }
  bool IsSelectUpgradeView() const { return !isAirdropViewSelected; }

 protected:
  void OnItemStart() override {}
  void OnItemDestroy() override {}

 private:
  void BindParts(engine::GameObject& window);
  void Guide();
  void LogFirstTap(const char* event);

  engine::Ref<engine::GameObject> _AirdropBtn;
  engine::Ref<engine::Sprite> _AirdropBtnSprite;
  engine::Ref<engine::GameObject> _AirdropChoosenLabel;
  engine::Ref<engine::GameObject> _AirdropUnChoosenLabel;
  engine::Ref<engine::GameObject> _UpgradeBtn;
  engine::Ref<engine::Sprite> _UpgradeBtnSprite;
  engine::Ref<engine::GameObject> _UpgradeChoosenLabel;
  engine::Ref<engine::GameObject> _UpgradeUnChoosenLabel;
  engine::Ref<engine::GameObject> _AirdropViewItem;
  engine::Ref<engine::GameObject> _UpgradeViewItem;
  bool isAirdropViewSelected = true;
  bool isFirstLog = true;
  bool bound = false;
  std::shared_ptr<SuppliesViewModel> m_model;
};

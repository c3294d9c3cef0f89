/*
 * Drives the two pages of the supplies window from one flag, isAirdropViewSelected.
 * UpdateSwithcerTabItem has to run first, since it sets the flag, finds the parts and binds the
 * taps; after that each tap sets the flag and calls UpdateChoosenState, which redraws tabs and
 * pages from it. The record in m_model serves only the log of the first tap.
 */
#include "rewards/SuppliesSwitcherTabItem.h"

#include <utility>

#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideManager_S.h"
#include "quests/SuppliesGuideSteps.h"
#include "ui/WidgetParts.h"

void SuppliesSwitcherTabItem::UpdateSwithcerTabItem(bool isSelectedAirdrop, std::shared_ptr<SuppliesViewModel> model,
                                                    engine::GameObject& window) {
  isFirstLog = true;
  isAirdropViewSelected = isSelectedAirdrop;
  // An absent record is replaced by one with an empty source, so LogFirstTap can read m_model
  // without a null check.
  m_model = model ? std::move(model) : std::make_shared<SuppliesViewModel>(false, "");
  // The parts must be found before the selection is drawn, because UpdateChoosenState works on the
  // members filled here.
  BindParts(window);
  UpdateChoosenState();
}

void SuppliesSwitcherTabItem::BindParts(engine::GameObject& window) {
  engine::Transform& root = transform();
  engine::Transform& pages = window.transform();
  _AirdropBtn = widgets::Object(root, "_AirdropBtn");
  _AirdropBtnSprite = widgets::Part<engine::Sprite>(root, "_AirdropBtnSprite");
  _AirdropChoosenLabel = widgets::Object(root, "_AirdropChoosenLabel");
  _AirdropUnChoosenLabel = widgets::Object(root, "_AirdropUnChoosenLabel");
  _UpgradeBtn = widgets::Object(root, UPGRADE_BUTTON);
  _UpgradeBtnSprite = widgets::Part<engine::Sprite>(root, "_UpgradeBtnSprite");
  _UpgradeChoosenLabel = widgets::Object(root, "_UpgradeChoosenLabel");
  _UpgradeUnChoosenLabel = widgets::Object(root, "_UpgradeUnChoosenLabel");
  _AirdropViewItem = widgets::Object(pages, "_AirdropViewItem");
  _UpgradeViewItem = widgets::Object(pages, "_UpgradeViewItem");
  widgets::OnTap(_AirdropBtn, *this, &SuppliesSwitcherTabItem::OnClickAirdropBtn);
  widgets::OnTap(_UpgradeBtn, *this, &SuppliesSwitcherTabItem::OnClickUpgradeBtn);
}

// Sets both tabs and both pages on every call, so it needs no knowledge of the previous selection.
// The tracking at its end therefore also runs for the opening and for a tap on the tab already
// selected.
void SuppliesSwitcherTabItem::UpdateChoosenState() {
  const bool airdrop = isAirdropViewSelected;
  widgets::Show(_AirdropChoosenLabel, airdrop);
  widgets::Show(_UpgradeUnChoosenLabel, airdrop);
  widgets::Show(_AirdropViewItem, airdrop);
  widgets::Show(_AirdropUnChoosenLabel, !airdrop);
  widgets::Show(_UpgradeChoosenLabel, !airdrop);
  widgets::Show(_UpgradeViewItem, !airdrop);
  if (engine::Sprite* sprite = _AirdropBtnSprite.Get()) {
    sprite->SetSpriteName(airdrop ? SWITCH_BTN_SELECTED_SPRITE : SWITCH_BTN_UN_SELECTED_SPRITE);
  }
  if (engine::Sprite* sprite = _UpgradeBtnSprite.Get()) {
    sprite->SetSpriteName(airdrop ? SWITCH_BTN_UN_SELECTED_SPRITE : SWITCH_BTN_SELECTED_SPRITE);
  }
  if (airdrop) {
    QoBehaviorEventHelper::TrackOpenAirdrop();
  } else {
    QoBehaviorEventHelper::TrackOpenUpgrade();
  }
}

void SuppliesSwitcherTabItem::OnClickAirdropBtn() {
  isAirdropViewSelected = true;
  UpdateChoosenState();
  LogFirstTap("open_airdrop_page");
}

void SuppliesSwitcherTabItem::OnClickUpgradeBtn() {
  isAirdropViewSelected = false;
  UpdateChoosenState();
  Guide();
  LogFirstTap("open_card_page");
}

void SuppliesSwitcherTabItem::Guide() {
  GuideManager_S::Instance().CheckGuideStepsEnd(supplies_guide::SUPPLIES_INTRO, false, false);
}

// Both tabs share the one flag: after an opening, tapping upgrade and then airdrop logs just
// "open_card_page". UpdateSwithcerTabItem arms it again.
void SuppliesSwitcherTabItem::LogFirstTap(const char* event) {
  if (!isFirstLog) return;
  isFirstLog = false;
  EventLogger::LogEventByScene(event, "action", m_model->InType());
}

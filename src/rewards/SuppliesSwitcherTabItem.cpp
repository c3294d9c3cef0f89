#include "rewards/SuppliesSwitcherTabItem.h"

#include <utility>

#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/HudItemParts.h"
#include "quests/GuideManager_S.h"
#include "quests/SuppliesGuideSteps.h"
#include "ui/NamedObjects.h"

void SuppliesSwitcherTabItem::UpdateSwithcerTabItem(bool isSelectedAirdrop, std::shared_ptr<SuppliesViewModel> model,
                                                    engine::GameObject& window) {
  isFirstLog = true;
  isAirdropViewSelected = isSelectedAirdrop;
  m_model = model ? std::move(model) : std::make_shared<SuppliesViewModel>(false, "");
  BindParts(window);
  UpdateChoosenState();
}

void SuppliesSwitcherTabItem::BindParts(engine::GameObject& window) {
  engine::Transform& root = transform();
  engine::Transform& pages = window.transform();
  _AirdropBtn = hud::Object(root, "_AirdropBtn");
  _AirdropBtnSprite = hud::Part<engine::Sprite>(root, "_AirdropBtnSprite");
  _AirdropChoosenLabel = hud::Object(root, "_AirdropChoosenLabel");
  _AirdropUnChoosenLabel = hud::Object(root, "_AirdropUnChoosenLabel");
  _UpgradeBtn = hud::Object(root, UPGRADE_BUTTON);
  _UpgradeBtnSprite = hud::Part<engine::Sprite>(root, "_UpgradeBtnSprite");
  _UpgradeChoosenLabel = hud::Object(root, "_UpgradeChoosenLabel");
  _UpgradeUnChoosenLabel = hud::Object(root, "_UpgradeUnChoosenLabel");
  _AirdropViewItem = hud::Object(pages, "_AirdropViewItem");
  _UpgradeViewItem = hud::Object(pages, "_UpgradeViewItem");
  hud::OnTap(_AirdropBtn, *this, &SuppliesSwitcherTabItem::OnClickAirdropBtn);
  hud::OnTap(_UpgradeBtn, *this, &SuppliesSwitcherTabItem::OnClickUpgradeBtn);
}

void SuppliesSwitcherTabItem::UpdateChoosenState() {
  const bool airdrop = isAirdropViewSelected;
  hud::Show(_AirdropChoosenLabel, airdrop);
  hud::Show(_UpgradeUnChoosenLabel, airdrop);
  hud::Show(_AirdropViewItem, airdrop);
  hud::Show(_AirdropUnChoosenLabel, !airdrop);
  hud::Show(_UpgradeChoosenLabel, !airdrop);
  hud::Show(_UpgradeViewItem, !airdrop);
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

void SuppliesSwitcherTabItem::LogFirstTap(const char* event) {
  if (!isFirstLog) return;
  isFirstLog = false;
  EventLogger::LogEventByScene(event, "action", m_model->InType());
}

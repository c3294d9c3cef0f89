#include "rewards/SuppliesSwitcherTabItem.h"

#include <utility>

#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideManager_S.h"
#include "quests/SuppliesGuideSteps.h"

SuppliesSwitcherTabItem::SuppliesSwitcherTabItem()
    : SwitcherTabItem({"_AirdropBtn", "_AirdropBtnSprite", "_AirdropChoosenLabel", "_AirdropUnChoosenLabel",
                       "_AirdropViewItem"},
                      {UPGRADE_BUTTON, "_UpgradeBtnSprite", "_UpgradeChoosenLabel", "_UpgradeUnChoosenLabel",
                       "_UpgradeViewItem"}) {}

void SuppliesSwitcherTabItem::UpdateSwithcerTabItem(bool isSelectedAirdrop, std::shared_ptr<SuppliesViewModel> model,
                                                    engine::GameObject& window) {
  isFirstLog = true;
  m_model = model ? std::move(model) : std::make_shared<SuppliesViewModel>(false, "");
  OpenOn(isSelectedAirdrop, window);
}

void SuppliesSwitcherTabItem::OnTabShown(bool airdrop) {
  if (airdrop) {
    QoBehaviorEventHelper::TrackOpenAirdrop();
  } else {
    QoBehaviorEventHelper::TrackOpenUpgrade();
  }
}

void SuppliesSwitcherTabItem::OnTabTapped(bool airdrop) {
  if (airdrop) {
    LogFirstTap("open_airdrop_page");
  } else {
    Guide();
    LogFirstTap("open_card_page");
  }
}

void SuppliesSwitcherTabItem::Guide() {
  GuideManager_S::Instance().CheckGuideStepsEnd(supplies_guide::SUPPLIES_INTRO, false, false);
}

void SuppliesSwitcherTabItem::LogFirstTap(const char* event) {
  if (!isFirstLog) return;
  isFirstLog = false;
  EventLogger::LogEventByScene(event, "action", m_model->InType());
}

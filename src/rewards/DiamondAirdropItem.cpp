/*
 * Binds one diamond-priced box card to its row, then turns a tap into a spend and the spend into a
 * reward. OnItemStart looks up the row by _AirDropId and keeps it in airdropModel, which the tap
 * handler reads for the price. CurrencyManager answers through callbacks: success leads to
 * GetReward, failure to the diamond shop. The id must be read from the properties before
 * OnItemStart runs, since row, texts and spend reason depend on it.
 */
#include "rewards/DiamondAirdropItem.h"

#include <string>

#include "board/CurrencyManager.h"
#include "engine/core/Log.h"
#include "foundation/save/SaveFlushHold.h"
#include "online/EventLogger.h"
#include "progression/EntranceHelper.h"
#include "rewards/AirdropCardParts.h"
#include "rewards/AirdropManager.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void DiamondAirdropItem::ReadProperties(const engine::Json& props) {
  airdrop_card::ReadAirdropId(props, "_AirDropId", _AirDropId);
}

void DiamondAirdropItem::OnItemStart() {
  engine::Transform& root = transform();
  widgets::OnTap(widgets::Object(root, "_DiamonBtn"), *this, &DiamondAirdropItem::ClickDimaondBtn);
  AirdropManager* airdrops = airdrop_card::Manager();
  airdropModel = airdrops != nullptr ? airdrops->AirdropModelOf(static_cast<int>(_AirDropId)) : nullptr;
  // The button is already bound here, so airdropModel staying null is also what makes
  // ClickDimaondBtn a no-op on a card without a row.
  if (!airdropModel) {
    engine::Log::Warning("The airdrop box " + std::to_string(static_cast<int>(_AirDropId)) +
                         " has no row on this board; its card is hidden");
    gameObject().SetActive(false);
    return;
  }
  if (auto* price = widgets::Part<engine::Label>(root, "_DiamonLabel").Get()) {
    price->SetText(std::to_string(airdropModel->airdropPrice));
  }
  airdrop_card::ColourTitle(widgets::Part<engine::Label>(root, "_TitleLabel").Get());
  // The reason is fixed once here and reused for each purchase; an id other than diamond_box_2
  // gets the rare reason and earnings.
  const bool epic = _AirDropId == AirdropId::diamond_box_2;
  diamondReason = epic ? MinusDiamondReason::epic_airdrop : MinusDiamondReason::rare_airdrop;
  airdrop_card::SetEarning(widgets::Part<engine::Label>(root, "_EarningFirstLabel").Get(),
                           epic ? EPIC_MAX_EARNING_CARD : RARE_MAX_EARNING_CARD);
  airdrop_card::SetEarning(widgets::Part<engine::Label>(root, "_EarningSecondLabel").Get(),
                           epic ? EPIC_MAX_EARNING_MEDAL : RARE_MAX_EARNING_MEDAL);
}

void DiamondAirdropItem::ClickDimaondBtn() {
  SoundManager::Instance().PlayButtonClip();
  if (!airdropModel) return;
  // The callbacks go through a Ref and check it when they run, so they do nothing once the card
  // can no longer be reached.
  engine::Ref<DiamondAirdropItem> self(this);
  // The spend and the record of the box it buys reach the disk together.
  SaveFlushHold hold;
  CurrencyManager::Instance().MinusUserDiamond(
      "Airdrop", airdropModel->airdropPrice, diamondReason,
      [self] {
        if (DiamondAirdropItem* card = self.Get()) card->GetReward();
      },
      [self] {
        if (DiamondAirdropItem* card = self.Get()) card->OnCostDiamondFail();
      },
      [] {});
}

void DiamondAirdropItem::GetReward() {
  EventLogger::LogEventByScene("get_airdrop_from", "action", "diamond");
  if (AirdropManager* airdrops = airdrop_card::Manager()) airdrops->GetDiamondAirdropReward(static_cast<int>(_AirDropId));
  EntranceHelper::OpenAirdropEntrance = _AirDropId == AirdropId::diamond_box_1 ? OpenAirdropEntrance::buy_rare_airdrop
                                                                               : OpenAirdropEntrance::buy_epic_airdrop;
  airdrop_card::LogOpened(_AirDropId, "10");
}

void DiamondAirdropItem::OnCostDiamondFail() {
  using Varkel::WindowID;
  // With the shop already open, both the window and the entrance tag stay as they are; otherwise
  // the tag is set before the shop opens.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) return;
  EntranceHelper::DiamondEntrance = GemsEntrance::airdrop;
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondShopView);
}

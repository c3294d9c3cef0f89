/*
 * Fills the diamond shop window and keeps it current while it is open. Opening and each diamond
 * change run InitData, which makes a new controller and fetches the packs, and then InitView,
 * which decides the offer, builds the pack rows once and refreshes the free diamond labels;
 * InitView relies on the controller InitData made. The offer's close notification takes a shorter
 * path through HideSpecialItem. A tap on the free button leads through the video manager to
 * HandleAdResult, which grants the reward.
 */
#include "store/DiamondShopView.h"

#include <any>

#include "ads/AdLoadingModel.h"
#include "ads/AdPlaceName.h"
#include "ads/VideoAdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/EntranceHelper.h"
#include "rewards/FreeDiamondManager.h"
#include "social/SocialUi.h"
#include "store/DiamondShopItem.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

using Varkel::WindowID;

void DiamondShopView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  QoBehaviorEventHelper::TrackDiamondShopOpen();
  InitData();
  InitView();
  EventLogger::LogEventByScene("show_gems_shop", "action", "show view");
}

std::vector<std::uint32_t>& DiamondShopView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_DIAMOND_CHANGED);
  notifyList.push_back(NotifyConst::CMD_DIAMOND_INITED);
  notifyList.push_back(NotifyConst::CMD_CLOSE_SPECIAL_OFFER_ITEM);
  return notifyList;
}

void DiamondShopView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_DIAMOND_CHANGED:
    case NotifyConst::CMD_DIAMOND_INITED:
      InitData();
      InitView();
      break;
    case NotifyConst::CMD_CLOSE_SPECIAL_OFFER_ITEM: {
      // The pointer form of any_cast gives null for another type instead of throwing, so an absent
      // or non-bool parameter counts as not bought and steps the ladder down.
      const bool* bought = notification.param.empty() ? nullptr : std::any_cast<bool>(&notification.param[0]);
      HideSpecialItem(bought != nullptr && *bought);
      break;
    }
    default:
      break;
  }
}

void DiamondShopView::InitData() {
  // The normal lengths are set anew on each fill; DebugSetting below must follow, or it would have
  // no controller to shorten.
  diamondShopController.emplace(DiamondShopController::kShowSeconds, DiamondShopController::kWaitSeconds);
  diamondPurchaseItems = PurchaseDataManager::Instance().DiamondPurchaseItems();
  diamondShopController->DebugSetting();
}

void DiamondShopView::SetShown(const char* name, bool shown) {
  if (engine::GameObject* object = GetObject(name)) object->SetActive(shown);
}

void DiamondShopView::SetLocalY(const char* name, float y) {
  if (engine::GameObject* object = GetObject(name)) {
    engine::Transform& place = object->transform();
    // Only the height changes; x is read back from the object so that its sideways place stays.
    place.SetLocalPosition({place.LocalPosition().x, y});
  }
}

void DiamondShopView::InitView() {
  ResourcePool& resources = ResourcePool::Instance();
  if (engine::GameObject* mask = GetObject("_Mask")) {
    if (auto* texture = mask->GetComponent<engine::TextureWidget>()) resources.SetBgTexture(*texture);
  }
  if (engine::GameObject* sprites = GetObject("_SprList")) {
    for (auto* sprite : sprites->GetComponentsInChildren<engine::Sprite>(true)) resources.SetAtlas(*sprite);
  }
  widgets::OnTap(GetObject("_BottomCloseBtn"), *this, &DiamondShopView::CloseWindow);
  widgets::OnTap(GetObject("_Backwards"), *this, &DiamondShopView::CloseWindow);

  if (!diamondPurchaseItems.empty()) {
    if (diamondShopController->ShouldShowSpecialOfferItem()) {
      // Runs only once the offer is known to show: it may step the ladder for an earlier show and
      // then records now as the latest show time.
      diamondShopController->HideSpecialInReShow();
      SetShown("_SpecialOfferItem", true);
      // Only the first fill places the packs; a later one may bring the offer back but moves
      // nothing under the player's finger.
      if (!packsPlaced) {
        SetLocalY("_Banner", BANNER_Y_WITH_OFFER);
        SetLocalY("_UITable", TABLE_Y_WITH_OFFER);
      }
      SetShown("_BottomCloseBtn", false);
    } else {
      // Also taken when no offer was on show: it sets the layout without the offer, and the
      // controller ignores the call unless the save marks one as shown.
      HideSpecialItem(false);
    }
    SetShown("_WarnView", false);
    SetShown("_ContentView", true);
    BuildPackList();
    // Set only after the offer branch, since both of its sides read the flag to decide whether
    // they may still move the list.
    packsPlaced = true;
  } else {
    SetShown("_WarnView", true);
    SetShown("_ContentView", false);
    SetShown("_SpecialOfferItem", false);
  }
  widgets::OnTap(GetObject("_FreeButton"), *this, &DiamondShopView::ClickFreeButton);
  widgets::OnTap(GetObject("_CloseButton"), *this, &DiamondShopView::ClickCloseButton);
  Updatelabel();
}

void DiamondShopView::BuildPackList() {
  engine::GameObject* table = GetObject("_UITable");
  // Rows already present are kept as they are, so a refill neither doubles them nor rebinds them
  // to the newly fetched packs.
  if (table == nullptr || table->transform().ChildCount() > 0) return;
  auto row = ResourcePool::Instance().LoadPrefab(ITEM_TEMPLATE);
  if (!row) return;
  const int hot = CommonDataManager::Instance().DiamondHotSellIndex();
  for (std::size_t i = 0; i < diamondPurchaseItems.size(); ++i) {
    engine::GameObject* made = engine::Instantiate(row, table);
    made->SetName("Pack" + std::to_string(i + 1));
    auto* item = made->GetComponent<DiamondShopItem>();
    // A template without the item component leaves its object in the list but unfilled; the
    // remaining packs are still built.
    if (item == nullptr) continue;
    item->UpdateView(diamondPurchaseItems[i], static_cast<int>(i));
    // The configured index counts from 0 like the loop, so a value outside the list marks no pack.
    item->ShowHotLabel(static_cast<int>(i) == hot);
  }
  layoutPending = true;
  // Tries the layout at once; if the rows cannot be measured yet, the flag stays set and the next
  // frames try again.
  WindowUpdate();
}

void DiamondShopView::WindowUpdate() {
  // The opening animation starts from nothing, where rows cannot be
  // measured: the list is laid out at the first frame that can.
  if (!layoutPending) return;
  engine::GameObject* table = GetObject("_UITable");
  // A missing table also clears the flag, since there is nothing left to lay out and the retry
  // would go on each frame.
  if (table == nullptr || SocialUi::Reposition(table->GetComponent<engine::LayoutGroup>())) layoutPending = false;
}

void DiamondShopView::HideSpecialItem(bool isBuyLimitOffer) {
  SetShown("_SpecialOfferItem", false);
  SetShown("_BottomCloseBtn", true);
  if (!packsPlaced) {
    SetLocalY("_UITable", TABLE_Y_WITHOUT_OFFER);
    SetLocalY("_Banner", BANNER_Y_WITHOUT_OFFER);
  }
  // The close notification can be handled without a fill before it, so the controller is made here
  // if there is none yet.
  if (!diamondShopController) InitData();
  diamondShopController->HideSpecialItem(isBuyLimitOffer);
}

void DiamondShopView::Updatelabel() {
  ::FreeDiamondManager* free = InstanceManager::Instance().FreeDiamondManager();
  // Without the manager the free diamond part keeps whatever it showed before.
  if (free == nullptr) return;
  const FreeDiamondModel& offer = free->FreeDiamondBonus();
  // Without the remote offer there is nothing to claim: no empty counter.
  SetShown("_FreeDiamondView", free->OpenFreeDimaondBonus());
  if (engine::GameObject* times = GetObject("_RewardTimes")) {
    if (auto* label = times->GetComponent<engine::Label>()) {
      label->SetText("(" + std::to_string(free->TodayFreeTimes()) + "/" + std::to_string(offer.free_times) + ")");
    }
  }
  if (engine::GameObject* diamonds = GetObject("_FreeDimaondlabel")) {
    if (auto* label = diamonds->GetComponent<engine::Label>()) label->SetText("x" + std::to_string(offer.reward_diamonds));
  }
}

void DiamondShopView::ClickFreeButton() {
  ::FreeDiamondManager* free = InstanceManager::Instance().FreeDiamondManager();
  // The count in the label is what is left for today, so at 0 the tap ends here, before any sound,
  // event or video.
  if (free == nullptr || free->TodayFreeTimes() <= 0) return;
  SoundManager::Instance().PlayButtonClip();
  EventLogger::LogEventByScene("watch_video_gems", "value", "click");
  // The video's result arrives later, possibly after the window is gone; the callback holds this
  // reference and does nothing once it no longer gives a view.
  engine::Ref<DiamondShopView> self(this);
  VideoAdsManager::AdCallback callback = [self](AdResult result, OrvoVideoAdType network, const std::string& name,
                                                const std::string& placementId) {
    if (DiamondShopView* view = self.Get()) view->HandleAdResult(result, network, name, placementId);
  };
  VideoAdsManager& videos = VideoAdsManager::Instance();
  if (!videos.CanShowVideoAd(AdPlaceName::free_diamond_shop, true)) {
    // With no video ready, the loading window takes over the same callback, so a video found there
    // is rewarded by the same path. The check keeps repeated taps from opening it twice.
    if (!GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView)) {
      GameUIUtils::OnShowWindow(WindowID::WindowID_AdLoadingView,
                                std::make_shared<AdLoadingModel>(callback, AdPlaceName::free_diamond_shop, nullptr));
    }
    return;
  }
  EventLogger::LogEventByScene("watch_video_gems", "value", "show");
  videos.ShowVideo(callback, AdPlaceName::free_diamond_shop, nullptr);
}

void DiamondShopView::HandleAdResult(AdResult result, OrvoVideoAdType /*network*/, const std::string& /*name*/,
                                     const std::string& /*placementId*/) {
  if (result != AdResult::AD_SUCCESS) return;
  // Fetched again instead of kept from the tap, because time has passed while the video played.
  if (::FreeDiamondManager* free = InstanceManager::Instance().FreeDiamondManager()) free->RewardDiamond();
  // Redrawn after the grant so that the counter shows the claim just made.
  Updatelabel();
}

void DiamondShopView::ClickCloseButton() { CloseWindow(); }

void DiamondShopView::CloseWindow() {
  SoundManager::Instance().PlayBackClip();
  // Reset on closing so that the entrance recorded for this visit does not carry over to the next.
  EntranceHelper::DiamondEntrance = GemsEntrance::unkonwn;
  GameUIUtils::OnCloseWindow(WindowID::WindowID_DiamondShopView);
}

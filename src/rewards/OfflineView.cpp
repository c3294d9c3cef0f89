/*
 * Shows the coins earned during an absence and pays them when the window is destroyed. InitWindow
 * takes the absence from its model, InitData works out the coins and InitView fills the widgets.
 * The buttons do not credit coins themselves: a finished video or a diamond payment multiplies
 * offlineMoney and closes the window, a plain close leaves the amount as it is, and
 * OnDestroyWindow credits whatever offlineMoney then holds. The pending-reward record is rewritten
 * at each change of the amount, so it has to be updated before the window goes. Membership changes
 * only redraw the hints and the layout.
 */
#include "rewards/OfflineView.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "ads/AdLoadingModel.h"
#include "ads/AdPlaceName.h"
#include "ads/VideoAdsManager.h"
#include "board/CalculateMoneyUtil.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MinusDiamondReason.h"
#include "board/MoneyManager.h"
#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/platform/PlatformHepler.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/GetRewardMethod.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/RemoteDataManager.h"
#include "progression/BoosterController.h"
#include "progression/EntranceHelper.h"
#include "rewards/AdNetworkName.h"
#include "rewards/OfflineViewModel.h"
#include "rewards/PendingRewardLedger.h"
#include "store/PurchaseDataManager.h"
#include "store/VIPLogModel.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

using Varkel::WindowID;

constexpr const char* kRewardType = "money";

// The window's layout by whether the VIP advert is hidden and whether the
// absence reached the cap: the frame's height and centre and where its parts
// sit. With the advert the frame reaches down below the buttons, so the
// advert's bar sits inside it, clear of the main screen's buttons below.
struct Layout {
  float bgHeight;
  float bgY;
  engine::Vec2 windowAnim;
  engine::Vec2 buttons;
  // Empty when the advert is hidden; the advert's object is then left where it stands.
  std::optional<engine::Vec2> vip;
};

// The taller frame of each pair goes with the notice that the cap was reached: 1310 against 1170
// with the advert, 1075 against 945 without it. The first argument is the view's isVip, which is
// also true for a non-member whose advert is switched off.
Layout LayoutOf(bool isVip, bool capReached) {
  if (!isVip) {
    return capReached ? Layout{1310.0f, -75.0f, {0.0f, 71.0f}, {0.0f, -170.0f}, engine::Vec2{0.0f, -610.0f}}
                      : Layout{1170.0f, -75.0f, {0.0f, 0.0f}, {0.0f, -111.0f}, engine::Vec2{0.0f, -550.0f}};
  }
  return capReached ? Layout{1075.0f, 0.0f, {0.0f, 71.0f}, {0.0f, -143.0f}, std::nullopt}
                    : Layout{945.0f, 0.0f, {0.0f, -24.0f}, {0.0f, -72.0f}, std::nullopt};
}

// The returned text is the event name as sent, so this and WatchEvent must keep their spelling for
// the events to stay the same series.
std::string ShowEvent() {
  return RemoteDataManager::Instance().IsMoneyUser ? "show_offine_money" : "show_offine_good";
}

std::string WatchEvent() {
  return RemoteDataManager::Instance().IsMoneyUser ? "watch_video_money" : "watch_video_good";
}

// "+50%": the percent rounded half away from zero.
std::string Percent(double share) {
  return std::to_string(static_cast<long long>(std::llround(share * 100.0))) + "%";
}

// Takes the coins by value, so a caller can show or report a multiplied amount while offlineMoney
// keeps the one to be paid.
BigNumber Multiplied(BigNumber coins, double factor) {
  coins.Times(factor);
  return coins;
}

}  // namespace

std::string OfflineView::TimesText(double multiple) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same number: 2.0
  // gives "x2" and 2.5 gives "x2.5". It adds no terminating zero, hence the string built from
  // result.ptr, and 32 characters hold any double in this form.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, multiple);
  return "x" + std::string(buffer, result.ptr);
}

void OfflineView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  if (auto model = std::dynamic_pointer_cast<OfflineViewModel>(contextData)) {
    timeInterval = model->interval;
    times = model->times;
    pendingRewardId = model->pendingRewardId;
  } else {
    // The window still opens: the set-up below runs with the values the fields already had.
    engine::Log::Error("The offline earnings window opened without its absence");
  }
  // The data comes first, because InitView reads the coins and the cap flag that InitData sets.
  InitData();
  InitView();
}

void OfflineView::InitData() {
  // The amount is computed afresh from the interval, not read from the ledger. KeepRecord then
  // writes it to the record, so a payment from the record matches the figure on screen.
  offlineMoney = CalculateMoneyUtil::GetOfflineMoney(timeInterval);
  KeepRecord();
  if (::UserDataManager* planes = InstanceManager::Instance().UserDataManager()) {
    maxPlaneLevelPrice = planes->GetPlanePrice(planes->MaxCanBuyPlaneLevel());
  }
  // An absence exactly as long as the cap counts as having reached it.
  isLEqualMaxLimitTime = CalculateMoneyUtil::GetOfflineMaxLimitTime() <= static_cast<float>(timeInterval);

  // Only the log entry uses this answer; a tap on the video button asks again.
  const bool filled = VideoAdsManager::Instance().CanShowVideoAd(AdPlaceName::offline, false);
  EventLogger::LogEventByScene("show_offline_page", "action", filled ? "fill" : "no fill");
  EventLogger::LogEventByScene(ShowEvent(), "action", "show");
  EventLogger::LogEventByScene("go_offline_pages", "action",
                               PlatformHepler::Instance().IsLocalNotificationDone() ? "from_push" : "from_game");
  TrackOffline("show_page_offline");
}

void OfflineView::InitView() {
  ResourcePool& resources = ResourcePool::Instance();
  for (const char* name : {"_BgSprite", "_Coins", "_MoneyBG"}) {
    if (engine::GameObject* object = GetObject(name)) {
      if (auto* sprite = object->GetComponent<engine::Sprite>()) resources.SetAtlas(*sprite);
    }
  }
  // This also lays the window out, through UpdateViewScaleAndPosition.
  UpdateVipStatus();
  UpdateTotalNumberOffline();
  SetLabel("_MoneyLabel", "+" + BigNumber(offlineMoney).ToString());

  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_CloseBtn")), *this, &OfflineView::OnClickClose);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_GetDoubleBtn")), *this, &OfflineView::OnClickGetDouble);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_VipButton")), *this, &OfflineView::OnShowWindowVipView);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_DiamondBtn")), *this,
                 &OfflineView::OnClickGetDiamondMoney);

  // A queued pop-up: the shower plays once this window has closed.
  GameUIUtils::OnShowWindow(WindowID::WindowID_CoinsAnimaView);
  Show("_Line", !GameStateManager::Instance().IsUseChineseLanguage());
}

std::vector<std::uint32_t>& OfflineView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_VIP_STATUS_CHANGE);
  return notifyList;
}

void OfflineView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_VIP_STATUS_CHANGE) UpdateVipStatus();
}

// Runs at opening and again on each membership notice. It changes texts, visibility and layout but
// not offlineMoney, which keeps the amount worked out at opening.
void OfflineView::UpdateVipStatus() {
  const bool vipPlayer = PurchaseDataManager::Instance().IsVip();
  const bool advertShown = !vipPlayer && GameStateManager::Instance().isSubOpen;
  Show("_NoVipHint", advertShown);
  // True when the advert is hidden, for whichever reason: the player is a member, or isSubOpen is
  // off. Code that needs real membership has to ask PurchaseDataManager, as the frame's sprite
  // does.
  isVip = !advertShown;

  const float vipOffline = PurchaseDataManager::Instance().VipBonusModel().OfflineMultiplier;
  double bonus =
      BoosterController::GetBooster(BoosterController::BOOSTER_TYPE_OFFLINE,
                                    NativeDataManager::Instance().CurCanBuyOfflineBoosterLevel() - OFFLINE_BOOSTER)
          ->BoosterValue;
  // The booster's value is a share on top of the base, while the membership figure is a whole
  // multiplier, so its base of 1 is taken off before adding. A booster of 0.2 and a multiplier of
  // 1.5 give 0.2 + 0.5 = 0.7, shown as "+70%". A non-member sees the booster's share alone.
  if (vipPlayer) bonus += static_cast<double>(vipOffline) - 1.0;
  Show("_IsVipHint", bonus > 0.0);
  SetLabel("_IsVipHintLabel", "+" + Percent(bonus));

  if (engine::GameObject* hint = GetObject("_NoVipHintLabel")) {
    if (auto* label = hint->GetComponent<engine::Label>()) {
      // The advert quotes the membership share without the booster: a multiplier of 1.5 reads
      // "50%".
      LanguageStrUtil::SetText(*label, Percent(static_cast<double>(vipOffline) - 1.0));
      LevelManager& levels = LevelManager::Instance();
      if (levels.IsWarEvent()) label->SetEffectColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
      if (levels.IsRevolutionEvent()) label->SetEffectColor(engine::Color(70 / 255.0f, 62 / 255.0f, 205 / 255.0f, 1.0f));
    }
  }
  UpdateViewScaleAndPosition();
}

void OfflineView::UpdateViewScaleAndPosition() {
  Show("_LargeLimitLabel", isLEqualMaxLimitTime);
  if (engine::GameObject* notice = GetObject("_LargeLimitLabel")) {
    if (auto* label = notice->GetComponent<engine::Label>()) {
      // The cap is in seconds and the cast drops part hours, so 9000 seconds would read as 2.
      const auto hours = static_cast<long long>(CalculateMoneyUtil::GetOfflineMaxLimitTime() / 3600.0f);
      LanguageStrUtil::SetText(*label, std::to_string(hours));
    }
  }
  const Layout layout = LayoutOf(isVip, isLEqualMaxLimitTime);
  if (engine::GameObject* frame = GetObject("_BgSprite")) {
    // The frame's colour says whether the player is a member, not whether the
    // advert shows: the advert waits for the store's switches, which arrive
    // after the window may have opened, and a member's gold frame turning
    // white under the player's eyes reads as a fault.
    if (auto* sprite = frame->GetComponent<engine::Sprite>()) {
      sprite->SetSpriteName(PurchaseDataManager::Instance().IsVip() ? "BG12" : "BG8");
      sprite->SetHeight(layout.bgHeight);
    }
    // Only the height on screen changes; x stays as the template has it.
    frame->transform().SetLocalPosition({frame->transform().LocalPosition().x, layout.bgY});
  }
  if (engine::GameObject* anim = GetObject("_WindowAnim")) anim->transform().SetLocalPosition(layout.windowAnim);
  if (engine::GameObject* buttons = GetObject("_BG")) buttons->transform().SetLocalPosition(layout.buttons);
  if (layout.vip) {
    if (engine::GameObject* vip = GetObject("_Vip")) vip->transform().SetLocalPosition(*layout.vip);
  }
}

// The label shows a multiplied copy. With 100 coins and a multiple of 2 it reads "+200", while
// offlineMoney stays at 100 until the video is finished.
void OfflineView::UpdateTotalNumberOffline() {
  SetLabel("_VideoGetTimesLabel", TimesText(times));
  SetLabel("_TotalNumberOfflineLabel", "+" + Multiplied(offlineMoney, times).ToString());
}

void OfflineView::OnClickClose() {
  SoundManager::Instance().PlayBackClip();
  // No coins are added here; closing leads to OnDestroyWindow, which pays the unmultiplied amount.
  GameUIUtils::OnCloseWindow(WindowID::WindowID_OfflineView);
  TrackGetReward(GetRewardMethod::just_close, offlineMoney);
}

void OfflineView::OnClickGetDouble() {
  SoundManager::Instance().PlayButtonClip();
  TrackOffline("click_ad_offline");
  EventLogger::LogEventByScene(ShowEvent(), "action", "click");
  // The video can outlast this window, so the callbacks reach it through the reference and do
  // nothing once it is gone.
  engine::Ref<OfflineView> self(this);
  auto onResult = [self](AdResult result, auto network, const std::string& name, const std::string& placementId) {
    if (OfflineView* view = self.Get()) view->HandleAdResult(result, AdNetworkName(network), name, placementId);
  };
  auto onStart = [self](const std::string& platform, const std::string& placementId) {
    if (OfflineView* view = self.Get()) view->PlayVideoInfo(platform, placementId);
  };
  VideoAdsManager& videos = VideoAdsManager::Instance();
  if (videos.CanShowVideoAd(AdPlaceName::offline, true)) {
    // With a video ready it plays at once; otherwise the loading window receives the same
    // callbacks, so both ways end in HandleAdResult. A tap while the loading window already shows
    // starts nothing more.
    videos.ShowVideo(onResult, AdPlaceName::offline, onStart);
  } else if (!GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_AdLoadingView,
                              std::make_shared<AdLoadingModel>(onResult, AdPlaceName::offline, onStart));
  }
}

void OfflineView::PlayVideoInfo(const std::string& platform, const std::string& placementId) {
  TrackVideo("play_video_offline", platform, placementId, 0.0);
}

void OfflineView::HandleAdResult(AdResult result, const std::string& network, const std::string& name,
                                 const std::string& placementId) {
  // Cleared for every result, before the early returns. OfflineMoneyManager reads this mark as a
  // return from a video, and if it stayed set the next real absence would be paid without its
  // window.
  GameStateManager::Instance().IsInAd = false;
  if (result == AdResult::AD_FAILED) {
    EventLogger::LogEventByScene("click_watch_offline", "action", "fail");
    return;
  }
  // Any result other than success or failure leaves the window open and the coins unchanged, so
  // the player can still choose another option.
  if (result != AdResult::AD_SUCCESS) return;
  EventLogger::LogEventByScene("click_watch_offline", "action", "success");
  // Sent before the coins are multiplied, so it reports the base amount, while TrackGetReward
  // below reports the multiplied one: 100 and then 200 for a multiple of 2.
  TrackVideo("complete_video_offline", network, placementId, VideoAdsManager::Instance().CurrentAdsShowTime());
  EventLogger::LogEventByScene("watch_video", "action", "offline_ " + name + "_" + placementId);
  EventLogger::LogEventByScene(WatchEvent(), "action", "offline");
  // Must come before the close, since OnDestroyWindow pays the amount it finds.
  MultiplyMoney(times);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_OfflineView);
  TrackGetReward(GetRewardMethod::ad, offlineMoney);
}

void OfflineView::OnClickGetDiamondMoney() {
  SoundManager::Instance().PlayButtonClip();
  TrackOffline("click_gems_offline");
  engine::Ref<OfflineView> self(this);
  // The spend and the tripled record reach the disk together.
  SaveFlushHold hold;
  // The three callbacks handle, in order, the payment made, the payment failed, and the report of
  // the reward. The window is multiplied and closed only from the first.
  CurrencyManager::Instance().MinusUserDiamond(
      "offline", OFFLINE_DIAMOND_COST_COUNT, MinusDiamondReason::click_gems_offline,
      [self] {
        if (OfflineView* view = self.Get()) view->OnPayDiamond();
      },
      [self] {
        if (OfflineView* view = self.Get()) view->OnCostDiamondFail();
      },
      [self] {
        if (OfflineView* view = self.Get()) view->OnDiamondEnough();
      });
}

void OfflineView::OnDiamondEnough() {
  // Multiplies a copy for the report, so the figure is right only while offlineMoney still holds
  // the base amount.
  TrackGetReward(GetRewardMethod::gems, Multiplied(offlineMoney, DiamondMultiplier));
}

void OfflineView::OnPayDiamond() {
  MultiplyMoney(DiamondMultiplier);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_OfflineView);
  EventLogger::LogEventByScene("use_gems_for", "result", "offline");
}

void OfflineView::OnCostDiamondFail() {
  // With the shop already open, the entrance noted for it is left alone. This window stays open in
  // either case, so the player can tap again after buying diamonds.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) return;
  EntranceHelper::DiamondEntrance = GemsEntrance::offline;
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondShopView);
}

void OfflineView::OnShowWindowVipView() {
  SoundManager::Instance().PlayButtonClip();
  EntranceHelper::SubEntrance = SubEntrance::offline;
  // This window stays open underneath; a membership change reaches it as CMD_VIP_STATUS_CHANGE and
  // redraws the hints and the frame.
  GameUIUtils::OnShowWindow(WindowID::WindowID_MemberShipView, std::make_shared<VIPLogModel>(LOGIN_FROM_OFFLINE));
}

void OfflineView::MultiplyMoney(double factor) {
  // Every multiplying option closes the window in the same step.
  if (multiplied) return;
  multiplied = true;
  offlineMoney.Times(factor);
  SaveFlushHold hold;
  KeepRecord();
}

// Brings the pending record in line with offlineMoney, so that if the process ends before the
// window does, the next start pays the current amount, multiplied or not. Without an id, or when
// the ledger no longer has the record, there is nothing to update.
void OfflineView::KeepRecord() {
  if (pendingRewardId == 0) return;
  PendingRewardLedger& ledger = PendingRewardLedger::Instance();
  std::optional<PendingRewardRecord> record = ledger.Find(pendingRewardId);
  if (!record) return;
  // Only the coins are replaced; the rest of the payload, such as its source, stays. Find hands
  // out a copy, so the change counts only once Replace has stored it.
  record->payload["coins"] = offlineMoney.ToJson();
  ledger.Replace(*record);
}

void OfflineView::OnDestroyWindow() {
  // The coins, the end of their record and of the absence reach the disk
  // together.
  SaveFlushHold hold;
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  // The one place where this window credits coins, whichever way it was closed. A zero amount
  // passes the test, a negative one is not added.
  if (offlineMoney.number >= 0 && money != nullptr) money->AddUserMoney(offlineMoney, true);
  // Left in the ledger, the record would pay the same coins again at the next start.
  if (pendingRewardId != 0) PendingRewardLedger::Instance().Remove(pendingRewardId);
  NativeDataManager::Instance().SetUserLeaveGameTime("");
}

// The coins are passed in because the paid amount can differ from offlineMoney at the time of the
// report. Both numbers are copies, so scaling them for the event cannot alter the payout.
void OfflineView::TrackGetReward(GetRewardMethod method, BigNumber coins) {
  BigNumber price = maxPlaneLevelPrice;
  QoBehaviorEventHelper::TrackGetOfflineReward(method, kRewardType, static_cast<std::int32_t>(timeInterval),
                                               coins.FixNumberLowerThan1000(), coins.units,
                                               price.FixNumberLowerThan1000(), price.units);
}

// Reports offlineMoney as it stands at the call. PlayVideoInfo passes 0 as the time, since the
// video is only starting.
void OfflineView::TrackVideo(const std::string& name, const std::string& platform, const std::string& placementId,
                             double useTime) {
  BigNumber coins = offlineMoney;
  BigNumber price = maxPlaneLevelPrice;
  QoBehaviorEventHelper::TrackOfflineVideo(name, platform, placementId, kRewardType,
                                           static_cast<std::int32_t>(timeInterval), coins.FixNumberLowerThan1000(),
                                           coins.units, price.FixNumberLowerThan1000(), price.units, useTime);
}

void OfflineView::TrackOffline(const std::string& name) {
  BigNumber coins = offlineMoney;
  BigNumber price = maxPlaneLevelPrice;
  QoBehaviorEventHelper::TrackOffline(name, kRewardType, static_cast<std::int32_t>(timeInterval),
                                      coins.FixNumberLowerThan1000(), coins.units, price.FixNumberLowerThan1000(),
                                      price.units);
}

// An object or label the template lacks is skipped silently, here and in Show, so a misspelt name
// shows up only as a text or part that never changes.
void OfflineView::SetLabel(const char* objectName, const std::string& text) {
  if (engine::GameObject* object = GetObject(objectName)) {
    if (auto* label = object->GetComponent<engine::Label>()) label->SetText(text);
  }
}

void OfflineView::Show(const char* objectName, bool shown) {
  if (engine::GameObject* object = GetObject(objectName)) object->SetActive(shown);
}

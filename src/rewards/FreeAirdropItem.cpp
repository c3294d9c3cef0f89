/*
 * Shows one of three faces of the free box card (claim, video or lock) and grants the box behind
 * the first two. AirdropManager decides what is available; the card asks it again in UpdateButton
 * at start, on two notifications and after its own grants. Update runs apart from that: about once
 * a second it refreshes countDown and the lock's text and collider, but does not switch faces. The
 * claim button grants at once, the video button only after a successful ad result, and both end in
 * GetReward with their own box index.
 */
#include "rewards/FreeAirdropItem.h"

#include <memory>

#include "ads/AdPlaceName.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/VideoAdsManager.h"
#include "engine/time/Time.h"
#include "foundation/TimeFormatUtil.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/EntranceHelper.h"
#include "quests/GuideManager_S.h"
#include "quests/SuppliesGuideSteps.h"
#include "rewards/AirdropCardParts.h"
#include "rewards/AirdropManager.h"
#include "rewards/VideoOrAdLoading.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/ToastModel.h"
#include "ui/WidgetParts.h"

namespace {

using Varkel::WindowID;

// The manager takes a box as a plain int, so the enum values are converted once here and passed to
// GetReward.
constexpr int kDaily = static_cast<int>(FreeAirDropIndex::daily_box_index);
constexpr int kVideo = static_cast<int>(FreeAirDropIndex::video_box_index);

}  // namespace

void FreeAirdropItem::ReadProperties(const engine::Json& props) {
  airdrop_card::ReadAirdropId(props, "_AirDropId", _AirDropId);
}

// Order matters: countDown is read and the lock's collider found before UpdateButton, because the
// lock face draws from both without fetching them. Setting started opens Update, which does
// nothing before that.
void FreeAirdropItem::OnItemStart() {
  engine::Transform& root = transform();
  _ClaimButton = widgets::Object(root, CLAIM_BUTTON);
  _VideoButton = widgets::Object(root, "_VideoButton");
  _LockObj = widgets::Object(root, "_LockObj");
  _CountDownLabel = widgets::Part<engine::Label>(root, "_CountDownLabel");
  _TitleLabel = widgets::Part<engine::Label>(root, "_TitleLabel");
  _EarningFirstLabel = widgets::Part<engine::Label>(root, "_EarningFirstLabel");
  _EarningSecondLabel = widgets::Part<engine::Label>(root, "_EarningSecondLabel");
  _ClaimEffect = widgets::Object(root, "_ClaimEffect");
  currentTime = engine::Time::ScaledTime();
  if (AirdropManager* airdrops = airdrop_card::Manager()) countDown = airdrops->FreeAirDropCountDown();
  widgets::OnTap(_ClaimButton, *this, &FreeAirdropItem::ClickClaimBtn);
  widgets::OnTap(_VideoButton, *this, &FreeAirdropItem::ClickVideoBtn);
  widgets::OnTap(_LockObj, *this, &FreeAirdropItem::ClickLockBtn);
  if (engine::GameObject* lock = _LockObj.Get()) _LockBtnCollider = lock->GetComponent<engine::Collider>();
  started = true;
  UpdateButton();
  airdrop_card::ColourTitle(_TitleLabel.Get());
  airdrop_card::SetEarning(_EarningFirstLabel.Get(), FREE_MAX_EARNING_CARD);
  airdrop_card::SetEarning(_EarningSecondLabel.Get(), FREE_MAX_EARNING_MEDAL);
}

// Both commands lead to the same UpdateButton call in HandleNoti, so a command added here needs a
// branch there too.
std::vector<std::uint32_t>& FreeAirdropItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_FREE_AIRDROP_REFRESH);
  notifyList.push_back(NotifyConst::CMD_SHOW_CLICK_FREE_AIRDROP_BOX);
  return notifyList;
}

void FreeAirdropItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_FREE_AIRDROP_REFRESH ||
      notification.name == NotifyConst::CMD_SHOW_CLICK_FREE_AIRDROP_BOX) {
    UpdateButton();
  }
}

void FreeAirdropItem::Update() {
  if (!started) return;
  const double now = engine::Time::ScaledTime();
  // The comparison is strict and the next second counts from the frame that passed: with
  // currentTime 10.0, a frame at 11.0 still waits, one at 11.02 refreshes, and the next refresh
  // comes after 12.02.
  if (now - currentTime <= TIME_INTERVAL) return;
  currentTime = now;
  if (AirdropManager* airdrops = airdrop_card::Manager()) countDown = airdrops->FreeAirDropCountDown();
  UpdateCountDown();
}

// The daily box wins over the video box, and the lock appears only when neither can be had, so
// exactly one face is on. Without a manager both checks are false and the lock shows. The claim
// effect follows the claim button.
void FreeAirdropItem::UpdateButton() {
  AirdropManager* airdrops = airdrop_card::Manager();
  const bool daily = airdrops != nullptr && airdrops->ShowDailyButton();
  const bool video = !daily && airdrops != nullptr && airdrops->ShowVideoButton();
  widgets::Show(_ClaimButton, daily);
  widgets::Show(_ClaimEffect, daily);
  widgets::Show(_VideoButton, video);
  widgets::Show(_LockObj, !daily && !video);
  // Draws the countDown already held, which Update may have read up to about a second ago.
  if (!daily && !video) UpdateCountDown();
}

// Text and collider are opposites: a countDown of 5 shows a time and switches the lock's collider
// off, while 0 or less clears the text and switches it on, so that ClickLockBtn can answer with
// the toast.
void FreeAirdropItem::UpdateCountDown() {
  engine::Label* label = _CountDownLabel.Get();
  const bool counting = countDown > 0;
  if (label != nullptr) label->SetText(counting ? TimeFormatUtil::GetHour2SecondStr(static_cast<double>(countDown)) : "");
  if (engine::Collider* lock = _LockBtnCollider.Get()) lock->SetEnabled(!counting);
}

void FreeAirdropItem::ClickClaimBtn() {
  SoundManager::Instance().PlayButtonClip();
  QoBehaviorEventHelper::TrackClickFreeAirdrop("click_free_airdrop");
  // The refresh time of an event board is 12 hours too; the tag is the same.
  EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::free_per_12h;
  // The grant comes before UpdateButton so that the faces are chosen from the state after the
  // claim; the claim notification goes out last, when the card is already up to date.
  GetReward(kDaily);
  UpdateButton();
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLAIM_FREE_AIRDROP_BOX);
}

// Nothing is granted here. The ad flow reports back through two callbacks, one for the result and
// one for the playing video, and each checks its Ref first because the card may be gone by the
// time an ad ends.
void FreeAirdropItem::ClickVideoBtn() {
  SoundManager::Instance().PlayButtonClip();
  QoBehaviorEventHelper::TrackClickFreeAirdrop("click_ad_airdrop");
  engine::Ref<FreeAirdropItem> self(this);
  video_or_ad_loading::Show(
      AdPlaceName::airdrop,
      [self](AdResult result, OrvoVideoAdType network, const std::string& name, const std::string& placementId) {
        if (FreeAirdropItem* card = self.Get()) card->HandleAdResult(result, network, name, placementId);
      },
      [self](const std::string& platform, const std::string& placementId) {
        if (FreeAirdropItem* card = self.Get()) card->PlayVideoInfo(platform, placementId);
      });
}

void FreeAirdropItem::PlayVideoInfo(const std::string& platform, const std::string& placementId) {
  QoBehaviorEventHelper::TrackAirdropVideo("play_video_airdrop", platform, placementId);
}

void FreeAirdropItem::HandleAdResult(AdResult result, OrvoVideoAdType network, const std::string& /*name*/,
                                     const std::string& placementId) {
  // Any result but success leaves the box, the entrance tag and the buttons untouched, so the
  // player can tap the video button again.
  if (result != AdResult::AD_SUCCESS) return;
  QoBehaviorEventHelper::TrackAirdropVideo("complete_video_airdrop", OrvoAdNetworkNames::Of(network), placementId);
  EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::ad;
  GetReward(kVideo);
  UpdateButton();
}

// Common end of the claim and the video path. The index picks the box to pay, while the log uses
// the card's own _AirDropId, which is the same for both; callers set the entrance tag beforehand
// and refresh the buttons afterwards.
void FreeAirdropItem::GetReward(int index) {
  GuideManager_S::Instance().CheckGuideStepsEnd(supplies_guide::SUPPLIES_INTRO, true, false);
  EventLogger::LogEventByScene("get_airdrop_from", "action", "free");
  if (AirdropManager* airdrops = airdrop_card::Manager()) airdrops->GetFreeAirdropReward(index);
  airdrop_card::LogOpened(_AirDropId, "01");
}

void FreeAirdropItem::ClickLockBtn() {
  // Repeated taps don't stack toasts: while one is showing, the tap is dropped.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) return;
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(NETWORK_TOAST));
}

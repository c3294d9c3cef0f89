/*
 * Runs the spin wheel's window, from the tap on a button to the reward window. A finished video or
 * a successful diamond spend leads to SpinSlots, which draws and records the sector before the
 * wheel moves; the turn only plays out a decided result, and EarnReward settles it at the end.
 * isVideoSpin, currentSpindataModel and pendingSpinRecord carry the spin between these steps, so
 * isVideoSpin must be set before SpinSlots. A nonzero pendingSpinRecord marks a win not yet
 * settled, which OnDestroyWindow pays if the window goes first.
 */
#include "rewards/SpinView.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "ads/AdLoadingModel.h"
#include "ads/AdPlaceName.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/VideoAdsManager.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MinusDiamondReason.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/GetRewardMethod.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/RemoteDataManager.h"
#include "progression/EntranceHelper.h"
#include "quests/GuideManager_S.h"
#include "rewards/ObtainModel.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/SpinDataManager.h"
#include "rewards/SpinRewardId.h"
#include "rewards/SpinRewardRecord.h"
#include "rewards/SpinRewardType.h"
#include "ui/AnimCurveUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

using Varkel::WindowID;

namespace {

constexpr int kSectors = 6;
constexpr float kBoxSprWidth = 86.0f;
constexpr float kBoxSprHeight = 100.0f;

std::string MoneyOrGood(const char* money, const char* good) {
  return RemoteDataManager::Instance().IsMoneyUser ? money : good;
}

}  // namespace

SpinDataManager* SpinView::Spin() { return InstanceManager::Instance().SpinDataManager(); }

// Ids start at 1, hence the subtraction: sector 1 gives 0 degrees, sector 4 gives 180 and sector 6
// gives 300.
float SpinView::SectorRotation(int sectorId) { return static_cast<float>(sectorId - 1) * 60.0f; }

void SpinView::LogShow(const std::string& action) {
  EventLogger::LogEventByScene(MoneyOrGood("show_spin_money", "show_spin_good"), "action", action);
}

void SpinView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  LogShow("show");
  QoBehaviorEventHelper::TrackSpin("show_page_spin");
  // Comes before the labels are filled, so that a new day's refill is already in the count they
  // show.
  if (SpinDataManager* spin = Spin()) spin->UpdateLastShowTime();
  UpdateCountLabel();
  UpdateFreeSpinState();
  InitView();
  GuideManager_S::Instance().CheckGuideEnter(SPIN_INTRO_GUIDE, true);
}

void SpinView::WindowUpdate() {
  // Reading the countdown also refills the free spins once the UTC day has changed, so a window
  // left open past midnight gets its free button back through the notification.
  UpdateCountLabel();
  KeepRewardLabelsUpright();
}

void SpinView::KeepRewardLabelsUpright() {
  for (int k = 1; k <= kSectors; ++k) {
    engine::GameObject* label = GetObject(("RewardLabel" + std::to_string(k)).c_str());
    if (label == nullptr) continue;
    // A label on the lower half of the wheel turned half a turn reads from
    // the same place, the right way up.
    engine::Transform& place = label->transform();
    // The remainder lies between -180 and 180, so one comparison finds the lower half. A label at
    // 200 degrees reads as -160 and is turned to 20, and the next update then leaves it alone.
    const float onScreen = std::remainder(place.WorldRotation(), 360.0f);
    if (std::fabs(onScreen) > 90.0f) place.SetLocalRotation(std::remainder(place.LocalRotation() + 180.0f, 360.0f));
  }
}

std::vector<std::uint32_t>& SpinView::AddNotify() {
  // The base class's own list is extended and returned, so its notifications keep arriving too.
  std::vector<std::uint32_t>& ids = WindowBase::AddNotify();
  ids.push_back(NotifyConst::CMD_FREE_SPIN_TIMES_CHANGED);
  return ids;
}

void SpinView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_FREE_SPIN_TIMES_CHANGED) UpdateFreeSpinState();
}

void SpinView::SetLabelText(const char* name, const std::string& text, bool spliced) {
  engine::GameObject* object = GetObject(name);
  auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
  // A missing object or label is skipped quietly, so callers need not check that the window has
  // the part.
  if (label == nullptr) return;
  if (spliced) {
    LanguageStrUtil::SetText(*label, text);
  } else {
    label->SetText(text);
  }
}

void SpinView::UpdateCountLabel() {
  SpinDataManager* spin = Spin();
  if (spin == nullptr) return;
  const std::int64_t left = spin->CountDown();
  // The corrected time can be past the midnight taken from the device clock, which makes the rest
  // negative; the label then keeps its last text.
  if (left < 0) return;
  char text[16];
  // Hours wrap at 24: 3661 s shows as 01:01:01, and a full 86400 s as 00:00:00. While free spins
  // are left the value is 0, but the label is hidden then.
  std::snprintf(text, sizeof(text), "%02d:%02d:%02d", static_cast<int>((left / 3600) % 24),
                static_cast<int>((left / 60) % 60), static_cast<int>(left % 60));
  SetLabelText("_CountDownLable", text, true);
}

void SpinView::UpdateFreeSpinState() {
  SpinDataManager* spin = Spin();
  // Without a spin state the window acts as if no free spin were left and offers the diamond
  // button alone.
  const int left = spin != nullptr ? spin->TodayFreeSpinTimes() : 0;
  SetLabelText("_FreeSpinTimesLable",
               "(" + std::to_string(left) + "/" + std::to_string(SpinDataManager::MAX_FREE_TIMES) + ")", false);
  const bool freeLeft = left > 0;
  for (const char* name : {"_FreeSpinButton", "_FreeSpinTimesLable"}) {
    if (engine::GameObject* shown = GetObject(name)) shown->SetActive(freeLeft);
  }
  if (engine::GameObject* diamond = GetObject("_DiamondSpinButton")) {
    const engine::Vec2 at = diamond->transform().LocalPosition();
    // With the free button hidden, the diamond button moves to the middle; its height is kept.
    diamond->transform().SetLocalPosition({freeLeft ? DIAMOND_BUTTON_X : 0.0f, at.y});
  }
  if (engine::GameObject* countdown = GetObject("_CountDownLable")) countdown->SetActive(!freeLeft);
}

void SpinView::InitView() {
  ResourcePool& resources = ResourcePool::Instance();
  if (engine::GameObject* mask = GetObject("_Mask")) {
    if (auto* sprite = mask->GetComponent<engine::Sprite>()) resources.SetAtlas(*sprite);
  }
  // Off until a turn begins: StartTurntableRotation switches it on, and the end of the tween
  // switches it off again.
  if (engine::GameObject* blocker = GetObject("_SpinBoxColider")) blocker->SetActive(false);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_FreeSpinButton")), *this, &SpinView::OnClickWatchAd);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_DiamondSpinButton")), *this, &SpinView::OnClickDiamondBtn);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_CloseBtn")), *this, &SpinView::OnClickCloseBtn);
  InitRewardLabelList();
  // Done once here so that no label is seen upside down before the first WindowUpdate.
  KeepRewardLabelsUpright();
  SetLabelText("_DiamondLabel", std::to_string(DIAMOND_PRICE), false);
  for (int k = 1; k <= kSectors; ++k) {
    // Sector 2's picture is the gold box's, "_BoxSpr".
    const std::string name = k == 2 ? std::string("_BoxSpr") : "RewardSpr" + std::to_string(k);
    if (engine::GameObject* picture = GetObject(name.c_str())) {
      if (auto* sprite = picture->GetComponent<engine::Sprite>()) resources.SetAtlas(*sprite);
    }
  }
  // Both conditions must hold for the swap; otherwise the two objects stay as the window was
  // built.
  if (GameStateManager::Instance().IsLegalVideoBtnShow && GameStateManager::Instance().IsUseEnglishLan()) {
    if (engine::GameObject* shown = GetObject("_Legalobj")) shown->SetActive(true);
    if (engine::GameObject* hidden = GetObject("_Normalobj")) hidden->SetActive(false);
  }
  if (LevelManager::Instance().IsRevolutionEvent()) {
    if (engine::GameObject* box = GetObject("_BoxSpr")) {
      // Follows the loop above, so the fixed size is applied after the picture has its atlas.
      if (auto* sprite = box->GetComponent<engine::Sprite>()) sprite->SetSize({kBoxSprWidth, kBoxSprHeight});
    }
  }
}

void SpinView::InitRewardLabelList() {
  SpinDataManager* spin = Spin();
  if (spin == nullptr) return;
  const std::vector<SpinDataModel>& sectors = spin->SpindataList();
  // Labels go by row position, while the wheel stops by the row's id, so the table must list the
  // sectors in id order from 1. A shorter table leaves the remaining labels as they are.
  for (int k = 0; k < kSectors && static_cast<std::size_t>(k) < sectors.size(); ++k) {
    const int n = sectors[static_cast<std::size_t>(k)].reward_num;
    const std::string name = "RewardLabel" + std::to_string(k + 1);
    // k counts from 0, one below the sector id: case 1 is the gold box, sector 2. Profit shows a
    // fixed text instead of its row's number.
    switch (k) {
      case 0:
      case 5:
        SetLabelText(name.c_str(), std::to_string(n), true);
        break;
      case 1:
      case 2:
        SetLabelText(name.c_str(), "x" + std::to_string(n), false);
        break;
      case 3:
        SetLabelText(name.c_str(), PROFIT_MULTIPLIER, true);
        break;
      default:
        // Hours shown as days.
        SetLabelText(name.c_str(), std::to_string(n / 24), true);
        break;
    }
  }
}

bool SpinView::IsTurning() const {
  engine::GameObject* wheel = GetObject("_Spin");
  // The record covers the delay after the draw, when the wheel has no tween yet; the tween covers
  // a turn that has no record.
  return pendingSpinRecord != 0 || (wheel != nullptr && wheel->GetComponent<engine::TweenRotation>() != nullptr);
}

void SpinView::OnClickCloseBtn() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_SpinView);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_SPIN_VIEW);
}

void SpinView::OnClickWatchAd() {
  LogShow("click");
  // Another draw would overwrite the sector and the record of the spin in progress, so the tap is
  // logged and goes no further.
  if (IsTurning()) return;
  QoBehaviorEventHelper::TrackSpin("click_ad_spin");
  // A video can outlast the window, so the callbacks hold a reference that they check before use,
  // and do nothing once the window is gone.
  engine::Ref<SpinView> self(this);
  VideoAdsManager::AdCallback onResult = [self](AdResult result, OrvoVideoAdType network, const std::string& name,
                                                const std::string& placementId) {
    if (SpinView* view = self.Get()) view->HandleAdResult(result, network, name, placementId);
  };
  VideoAdsManager::VideoPlayEvent onStart = [self](const std::string& platform, const std::string& placementId) {
    if (SpinView* view = self.Get()) view->OnVideoStart(platform, placementId);
  };
  VideoAdsManager& videos = VideoAdsManager::Instance();
  SpinDataManager* spin = Spin();
  if (videos.CanShowVideoAd(AdPlaceName::spin, true) && spin != nullptr && spin->TodayFreeSpinTimes() > 0) {
    SoundManager::Instance().PlayButtonClip();
    videos.ShowVideo(onResult, AdPlaceName::spin, onStart);
  } else if (!GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView)) {
    // The loading window gets the same callbacks, so a video started from there leads to the same
    // spin.
    GameUIUtils::OnShowWindow(WindowID::WindowID_AdLoadingView,
                              std::make_shared<AdLoadingModel>(onResult, AdPlaceName::spin, onStart));
  }
}

void SpinView::OnVideoStart(const std::string& platform, const std::string& placementId) {
  QoBehaviorEventHelper::TrackSpinVideo("play_video_spin", platform, placementId);
}

void SpinView::HandleAdResult(AdResult result, OrvoVideoAdType network, const std::string& name,
                              const std::string& placementId) {
  // Any other result leaves the free spin unused and draws nothing.
  if (result != AdResult::AD_SUCCESS) return;
  EventLogger::LogEventByScene("use_spin", "action", "free");
  EventLogger::LogEventByScene("watch_video", "action", "spin_ " + name + "_" + placementId);
  QoBehaviorEventHelper::TrackSpinVideo("complete_video_spin", OrvoAdNetworkNames::Of(network), placementId);
  EventLogger::LogEventByScene(MoneyOrGood("watch_video_money", "watch_video_good"), "action", "spin");
  isVideoSpin = true;
  // The drawn sector's record and the used free spin reach the disk together.
  SaveFlushHold hold;
  SpinSlots();
  // The change is posted as CMD_FREE_SPIN_TIMES_CHANGED, through which HandleNoti brings the count
  // and the buttons up to date.
  if (SpinDataManager* spin = Spin()) spin->UpdateNormalTimes(true);
}

void SpinView::OnClickDiamondBtn() {
  // Keeps a double tap from spending twice. The flag is cleared when the spend fails, or after the
  // delay, just before the blocker goes on.
  if (clickDimaondButton) return;
  clickDimaondButton = true;
  QoBehaviorEventHelper::TrackSpin("click_gems_spin");
  engine::Ref<SpinView> self(this);
  // The spend and the drawn sector's record reach the disk together.
  SaveFlushHold hold;
  // The sector is drawn in the success callback and not earlier, so a refused spend draws nothing
  // and leaves the count of diamond spins as it was.
  CurrencyManager::Instance().MinusUserDiamond(
      "SpinSlots", DIAMOND_PRICE, MinusDiamondReason::click_gems_spin,
      [self] {
        if (SpinView* view = self.Get()) view->SpinWithDiamond();
      },
      [self] {
        if (SpinView* view = self.Get()) view->MinusDiamondFail();
      },
      [] {});
}

void SpinView::MinusDiamondFail() {
  // Cleared before the early return, so the button works again even when the shop is already open.
  clickDimaondButton = false;
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) return;
  EntranceHelper::DiamondEntrance = GemsEntrance::spin;
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondShopView);
}

void SpinView::SpinWithDiamond() {
  EventLogger::LogEventByScene("use_spin", "action", "diamond");
  EventLogger::LogEventByScene("use_gems_for", "result", "spin");
  SoundManager::Instance().PlayBuyPlaneClip();
  // Counted before the draw, because CurrentSpinModel chooses the weights by this count: the step
  // from 10 to 11 makes this very spin use the special ones. Free spins do not advance it.
  if (SpinDataManager* spin = Spin()) spin->SetTotalSpinFrequency(spin->TotalSpinFrequency() + 1);
  isVideoSpin = false;
  SpinSlots();
}

// More than a getter: each call draws a sector and writes a ledger record, so it must run once per
// spin. Without a spin state nothing is drawn and the angle is 0.
float SpinView::GetRotation() {
  SpinDataManager* spin = Spin();
  if (spin == nullptr) return 0.0f;
  currentSpindataModel = spin->CurrentSpinModel();
  // Set before Write, so that the saved sector also tells how the spin was paid for.
  currentSpindataModel.isRewardFromAd = isVideoSpin;
  pendingSpinRecord = SpinRewardRecord::Write(currentSpindataModel);
  return SectorRotation(currentSpindataModel.id);
}

void SpinView::SpinSlots() {
  const float rotation = GetRotation();
  // The subtraction adds the full turns, so TURNS_DEGREES has to be a multiple of 360 or the wheel
  // would stop beside its sector. If it were 3600, sector 3 would end at 120 - 3600 = -3480, which
  // looks the same as 120.
  StartRoutine(StartTurntableRotation(rotation - TURNS_DEGREES));
}

engine::Routine SpinView::StartTurntableRotation(float rotation) {
  co_await engine::WaitForSeconds{TURN_DELAY};
  clickDimaondButton = false;
  if (engine::GameObject* blocker = GetObject("_SpinBoxColider")) blocker->SetActive(true);
  engine::GameObject* wheel = GetObject("_Spin");
  if (wheel == nullptr) {
    // With no wheel there is no tween whose end could settle the win, so it is settled at once.
    EarnReward();
    co_return;
  }
  // The start is brought into 0 to 360, since the last turn may have left a large negative angle;
  // from there the next target could be so near that the wheel hardly moves. For example, -3480
  // leaves -240 and becomes 120. fmod keeps the sign, hence the added 360.
  float from = std::fmod(wheel->transform().LocalRotation(), 360.0f);
  if (from < 0.0f) from += 360.0f;
  auto* turn = wheel->AddComponent<engine::TweenRotation>();
  turn->SetFrom(from);
  turn->SetTo(rotation);
  turn->SetDuration(TURN_SECONDS);
  // Without the named curve the tween keeps its own easing, and the spin still runs.
  if (auto curve = AnimCurveUtil::Instance().GetAnimCurveByName("Spin")) turn->SetEasing(engine::Easing(curve));
  engine::Ref<SpinView> self(this);
  engine::Ref<engine::TweenRotation> tween(turn);
  turn->SetOnFinished([self, tween] {
    SpinView* view = self.Get();
    if (view == nullptr) return;
    if (engine::GameObject* blocker = view->GetObject("_SpinBoxColider")) blocker->SetActive(false);
    view->EarnReward();
    // The finished tween has to go: IsTurning takes a tween on the wheel for a turn in progress
    // and would refuse later videos.
    if (engine::TweenRotation* done = tween.Get()) engine::Destroy(*done);
  });
  turn->PlayForward();
}

void SpinView::EarnReward() {
  SpinDataModel& won = currentSpindataModel;
  won.isRewardFromAd = isVideoSpin;
  const GetRewardMethod method = isVideoSpin ? GetRewardMethod::ad : GetRewardMethod::gems;
  const std::int64_t record = pendingSpinRecord;
  // Cleared before the win is settled, so that OnDestroyWindow does not pay the same record again.
  pendingSpinRecord = 0;
  // Settled before a reward window opens, so the win is already recorded or queued if that window
  // is never finished.
  const std::shared_ptr<ObtainModel> window = SpinRewardRecord::Settle(won, record);
  EventLogger::LogEventByScene("reward_spin", "action", std::to_string(won.id));
  switch (static_cast<SpinRewardType>(won.reward_type)) {
    case SpinRewardType::Boost:
      QoBehaviorEventHelper::GetRewardSpin(
          method, won.id == static_cast<int>(SpinRewardId::Boost_One) ? "4h_timewarp" : "1d_timewarp", 0);
      GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw, window);
      break;
    case SpinRewardType::GoldenBox:
      GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw, window);
      break;
    case SpinRewardType::SpeedUp:
      GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw, window);
      QoBehaviorEventHelper::GetRewardSpin(method, "speed_multiple", 0);
      break;
    case SpinRewardType::Profit:
      GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw, window);
      QoBehaviorEventHelper::GetRewardSpin(method, "money_multiple", 0);
      break;
    case SpinRewardType::Diamond:
      QoBehaviorEventHelper::GetRewardSpin(method, "gems", 0);
      GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw, window);
      break;
  }
}

// PayNow goes through the payer that SpinRewardRecord registers. After EarnReward the id is 0, so
// a win already settled is not paid here again.
void SpinView::OnDestroyWindow() {
  // Closed with a spin still turning (every window closed at once): the win
  // is settled now, without its windows.
  if (pendingSpinRecord != 0) PendingRewardLedger::Instance().PayNow(pendingSpinRecord);
  pendingSpinRecord = 0;
}

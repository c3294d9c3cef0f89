/*
 * Runs the speed-up window: it shows the time left on the board's timer and sells more of it for a
 * video or diamonds. Both ways of paying are asynchronous and meet in EarnReward, which extends
 * the timer, notifies the rest of the game and marks the cut scene to play on closing. The window
 * keeps no time of its own; LeftTime reads the timer whenever a label, the bar or an analytics
 * event needs it. A time-changed notification sets the count-down and the bar's target, and
 * WindowUpdate moves the bar.
 */
#include "rewards/SpeedUpView.h"

#include <algorithm>

#include "ads/AdLoadingModel.h"
#include "ads/AdPlaceName.h"
#include "ads/VideoAdsManager.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "board/MinusDiamondReason.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Widget.h"
#include "foundation/TimeFormatUtil.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/GetRewardMethod.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/RemoteDataManager.h"
#include "progression/EntranceHelper.h"
#include "quests/CutScenesModel.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskManager.h"
#include "ui/LanguageStrUtil.h"
#include "rewards/AdNetworkName.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"
#include "ui/WindowTweenAnim.h"

namespace {

using Varkel::WindowID;

constexpr const char* kRewardType = "speed_multiple";
// The time that fills the bar completely: with the limit of 1800 s, 450 s left gives 0.25.
constexpr float kMaxSeconds = static_cast<float>(MakeUpTimeManager::MAX_SPEED_UP_TIME);

// The same event name serves both showing the window and tapping the video button; the "action"
// value tells them apart.
std::string ShowEvent() {
  return RemoteDataManager::Instance().IsMoneyUser ? "show_speedup_money" : "show_speedup_good";
}

std::string WatchEvent() {
  return RemoteDataManager::Instance().IsMoneyUser ? "watch_video_money" : "watch_video_good";
}

engine::ProgressBar* Bar(const SpeedUpView& view) {
  engine::GameObject* object = view.GetObject("_TimeSlider");
  return object != nullptr ? object->GetComponent<engine::ProgressBar>() : nullptr;
}

}  // namespace

std::int32_t SpeedUpView::LeftTime() {
  ::MakeUpTimeManager* timer = InstanceManager::Instance().MakeUpTimeManager();
  // A missing timer and a negative time both read as 0, so labels, bar and analytics never get a
  // time below zero.
  return timer != nullptr ? static_cast<std::int32_t>(std::max<std::int64_t>(timer->SpeedUpModel().LeftTime(), 0)) : 0;
}

void SpeedUpView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  InitView();
  QoBehaviorEventHelper::TrackSpeedUp("show_page_speed", kRewardType, LeftTime());
  EventLogger::LogEventByScene(ShowEvent(), "action", "show");
}

void SpeedUpView::InitView() {
  ResourcePool& resources = ResourcePool::Instance();
  // Each part is looked up by name and skipped when absent, so a layout without one of them still
  // opens.
  if (engine::GameObject* mask = GetObject("_Mask")) {
    if (auto* texture = mask->GetComponent<engine::TextureWidget>()) resources.SetBgTexture(*texture);
  }
  if (engine::GameObject* sprites = GetObject("_SliderSprites")) {
    if (auto* sprite = sprites->GetComponent<engine::Sprite>()) resources.SetAtlas(*sprite);
  }
  if (engine::GameObject* countDown = GetObject("_CountDownLable")) {
    if (auto* label = countDown->GetComponent<engine::Label>()) {
      LevelManager& levels = LevelManager::Instance();
      // The two event checks are independent; if both held, the second colour would replace the
      // first.
      if (levels.IsWarEvent()) label->SetEffectColor(engine::Color(0.6f, 0.3529412f, 0.0f, 1.0f));
      if (levels.IsRevolutionEvent()) label->SetEffectColor(engine::Color(48 / 255.0f, 43 / 255.0f, 143 / 255.0f, 1.0f));
    }
  }
  // Both conditions are needed for the legal layout. Otherwise neither object is touched and the
  // layout's own active states remain.
  if (GameStateManager::Instance().IsLegalVideoBtnShow && engine::Localization::Language() == "English") {
    if (engine::GameObject* legal = GetObject("_Legalobj")) legal->SetActive(true);
    if (engine::GameObject* normal = GetObject("_Normalobj")) normal->SetActive(false);
  }
  if (engine::GameObject* cost = GetObject("_DiamondCostLabel")) {
    if (auto* label = cost->GetComponent<engine::Label>()) label->SetText(std::to_string(SPEED_UP_COST_COUNT));
  }
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_WatchAdBtn")), *this, &SpeedUpView::OnClickWatchAd);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject(DIAMOND_BUTTON)), *this, &SpeedUpView::OnClickDiamond);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_CloseBtn")), *this, &SpeedUpView::OnClickClose);
  for (const char* name : {"_WatchAdBtn", DIAMOND_BUTTON}) {
    if (engine::GameObject* button = GetObject(name)) button->SetActive(true);
  }
  if (engine::GameObject* addTime = GetObject("_AddTimeLabel")) {
    if (auto* label = addTime->GetComponent<engine::Label>()) {
      label->SetText(LanguageStrUtil::GetText(engine::Localization::Get(ADD_TIME_KEY),
                                              std::to_string(MakeUpTimeManager::ONCE_SPEED_UP_TIME)));
    }
  }
  if (engine::ProgressBar* bar = Bar(*this)) {
    if (engine::GameObject* fill = GetObject("_TimeSliderForeground")) bar->SetForeground(fill->GetComponent<engine::Widget>());
    // Starting from zero lets the bar fill up visibly when the window opens with time left.
    bar->SetValue(0.0f);
  }
  // UpdateTimes has to come first because it sets the target that UpdateSlider compares with. With
  // the target still 0, the bar would jump straight to the time left instead of growing.
  UpdateTimes();
  UpdateSlider();
}

std::vector<std::uint32_t>& SpeedUpView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_SPEED_UP_TIME_CHANGED);
  return notifyList;
}

void SpeedUpView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_SPEED_UP_TIME_CHANGED) UpdateTimes();
}

void SpeedUpView::UpdateTimes() {
  const std::int32_t left = LeftTime();
  if (engine::GameObject* countDown = GetObject("_CountDownLable")) {
    if (auto* label = countDown->GetComponent<engine::Label>()) {
      label->SetText(TimeFormatUtil::GetMinutes2SecondStr(static_cast<double>(left)));
    }
  }
  // This only sets the target; the bar itself moves in UpdateSlider.
  sliderValue = static_cast<float>(left) / kMaxSeconds;
}

void SpeedUpView::WindowUpdate() { UpdateSlider(); }

void SpeedUpView::UpdateSlider() {
  engine::ProgressBar* bar = Bar(*this);
  if (bar == nullptr) return;
  // Grows towards a higher target, snaps at once to a lower one.
  float value = bar->Value() + SLIDER_ADD_VALUE;
  // The bar gains 0.02 per call while the next step stays below the target, then takes the live
  // time exactly. From 0 towards 150 of 1800 s (about 0.083) it shows 0.02, 0.04, 0.06 and 0.08;
  // the next step, 0.10, would overshoot, so it lands on 0.083. The same branch follows the timer
  // downwards afterwards.
  if (!(sliderValue > value)) value = static_cast<float>(LeftTime()) / kMaxSeconds;
  bar->SetValue(value);
}

void SpeedUpView::OnClickWatchAd() {
  QoBehaviorEventHelper::TrackSpeedUp("click_ad_speed", kRewardType, LeftTime());
  EventLogger::LogEventByScene(ShowEvent(), "action", "click");
  SoundManager::Instance().PlayButtonClip();
  // The ad may end after this window is gone, so the callbacks hold a Ref and check it instead of
  // capturing this. A result that finds no view grants nothing here.
  engine::Ref<SpeedUpView> self(this);
  auto onResult = [self](AdResult result, auto network, const std::string& name, const std::string& placementId) {
    if (SpeedUpView* view = self.Get()) view->HandleAdResult(result, AdNetworkName(network), name, placementId);
  };
  auto onStart = [self](const std::string& platform, const std::string& placementId) {
    if (SpeedUpView* view = self.Get()) view->PlayVideoInfo(platform, placementId);
  };
  VideoAdsManager& videos = VideoAdsManager::Instance();
  if (videos.CanShowVideoAd(AdPlaceName::speed_up, true)) {
    EventLogger::LogEventByScene("click_speedup", "action", "fill");
    videos.ShowVideo(onResult, AdPlaceName::speed_up, onStart);
    return;
  }
  // With no ad ready, the loading window receives the same two callbacks, so a video started there
  // is tracked and paid by the same code. If that window is already open, no second one is
  // requested.
  if (!GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_AdLoadingView,
                              std::make_shared<AdLoadingModel>(onResult, AdPlaceName::speed_up, onStart));
  }
  EventLogger::LogEventByScene("click_speedup", "action", " nofill");
}

void SpeedUpView::PlayVideoInfo(const std::string& platform, const std::string& placementId) {
  QoBehaviorEventHelper::TrackSpeedUpVideo("play_video_speed", platform, placementId, kRewardType, LeftTime());
}

void SpeedUpView::HandleAdResult(AdResult result, const std::string& network, const std::string& name,
                                 const std::string& placementId) {
  // Only a completed video pays; any other result leaves the timer and the cut-scene flag
  // untouched.
  if (result != AdResult::AD_SUCCESS) return;
  QoBehaviorEventHelper::TrackSpeedUpVideo("complete_video_speed", network, placementId, kRewardType, LeftTime(),
                                           VideoAdsManager::Instance().CurrentAdsShowTime());
  EventLogger::LogEventByScene("watch_video", "action", "speed_ " + name + "_" + placementId);
  EventLogger::LogEventByScene(WatchEvent(), "action", "speedup");
  EarnReward(false);
}

void SpeedUpView::OnClickDiamond() {
  // The tutorial step ends on the tap itself, before the payment is tried, so it counts even when
  // the diamonds run short.
  GuideManager_S::Instance().CheckGuideStepsEnd(static_cast<int>(_GuideID::CostDiamondToSpeedUp_1), false, false);
  SoundManager::Instance().PlayButtonClip();
  QoBehaviorEventHelper::TrackSpeedUp("click_gems_speed", kRewardType, LeftTime());
  engine::Ref<SpeedUpView> self(this);
  // The outcome arrives through callbacks: success leads to EarnReward(true), failure to the
  // diamond shop. As with the video, each one checks that the view still exists.
  CurrencyManager::Instance().MinusUserDiamond(
      "SpeedUp", SPEED_UP_COST_COUNT, MinusDiamondReason::click_gems_speed,
      [self] {
        if (SpeedUpView* view = self.Get()) view->EarnRewardForGems();
      },
      [self] {
        if (SpeedUpView* view = self.Get()) view->OnCostDiamondFail();
      },
      [] {});
}

void SpeedUpView::EarnRewardForGems() { EarnReward(true); }

void SpeedUpView::OnCostDiamondFail() {
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) return;
  // The entrance is recorded before the shop opens so that it is already set while the shop starts
  // up. When the shop is open already, the early return keeps the entrance it was opened with.
  EntranceHelper::DiamondEntrance = GemsEntrance::speed;
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondShopView);
}

void SpeedUpView::EarnReward(bool isDiamond) {
  // The time is added before the notification and the tracking, so listeners and the LeftTime()
  // reported below already see the longer time.
  if (::MakeUpTimeManager* timer = InstanceManager::Instance().MakeUpTimeManager()) timer->AddSpeedUpTime();
  // The flag is only ever set, so several purchases in one visit still lead to a single cut scene.
  shouldShowCutScene = true;
  MSTaskManager::Instance().MSDoGetSpeedUpTask();
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SPEED_MULTIFY_CHANGED);
  if (isDiamond) EventLogger::LogEventByScene("use_gems_for", "result", "SpeedUpView");
  QoBehaviorEventHelper::TrackGetSpeedReward(isDiamond ? GetRewardMethod::gems : GetRewardMethod::ad, kRewardType,
                                             LeftTime());
}

void SpeedUpView::OnClickClose() {
  // The window stays up for two more frames after the tap. Without this guard a second tap in that
  // time would request another cut scene and start another closing routine.
  if (closing) return;
  closing = true;
  SoundManager::Instance().PlayBackClip();
  if (shouldShowCutScene) {
    // The cut scene is requested before this window starts to close, so the request does not
    // depend on a view that is going away.
    GameUIUtils::OnShowWindow(WindowID::WindowID_CutScenesView, std::make_shared<CutScenesModel>(CutScenesState::SpeedUp));
  }
  StartRoutine(CloseAfterTwoFrames());
}

engine::Routine SpeedUpView::CloseAfterTwoFrames() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // The tutorial check runs before the close request, while this window is still open.
  GuideManager_S::Instance().CheckGuideStepsEnd(static_cast<int>(_GuideID::ClickCloseSpeedUp_1), true, false);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_SpeedUpView);
}

void SpeedUpView::ShowOpenWindowAnima() {
  if (IsNeedWindowAnima) {
    // An empty callback is put in slot 2 before the base class starts the opening animation; set
    // later, it could miss that run.
    if (auto* anim = gameObject().GetComponent<WindowTweenAnim>()) anim->SetAnimaCallBakcByIndex(2, [] {});
  }
  WindowBase::ShowOpenWindowAnima();
}

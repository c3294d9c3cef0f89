/*
 * Runs the free bonus window from the offer to the grant. InitWindow makes a fresh controller,
 * whose model decides between the profit and the box layout, and InitView fills the parts and
 * binds the buttons. The video, the diamonds and the tutorial's free claim all pass through Grant,
 * which takes the controller out of the window and so pays once at most. Quitting grants nothing
 * and sends the notification that makes the flying bonus leave. Callbacks hold a Ref to the window
 * and do nothing once it is gone.
 */
#include "rewards/FreeBonusView.h"

#include "ads/AdLoadingModel.h"
#include "ads/AdPlaceName.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/VideoAdsManager.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MinusDiamondReason.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/SaveFlushHold.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/RemoteDataManager.h"
#include "progression/EntranceHelper.h"
#include "quests/CutScenesModel.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskManager.h"
#include "rewards/FreeBonusType.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

using Varkel::WindowID;

namespace {

// The first step ends when the tutorial's window opens, the second when its free claim is taken.
constexpr int kClickFreeBonusStep = 21;
constexpr int kClickFreeBonusFreeStep = 22;

// The event name depends on the player's group; the opening and the video button's tap both use
// it, with the actions "show" and "click".
std::string ShowEvent() {
  return RemoteDataManager::Instance().IsMoneyUser ? "show_freebonus_money" : "show_freebonus_good";
}

}  // namespace

void FreeBonusView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  // Any context at all selects the tutorial; its type is not checked. This branch skips the
  // group's "show" event.
  if (contextData != nullptr) {
    GuideManager_S::Instance().CheckGuideStepsEnd(kClickFreeBonusStep, false, true);
    SetGuideFreeBonus();
    return;
  }
  EventLogger::LogEventByScene(ShowEvent(), "action", "show");
  freeBonusController = std::make_shared<FreeBonusController>();
  InitView();
}

void FreeBonusView::SetGuideFreeBonus() {
  freeBonusController = std::make_shared<FreeBonusController>();
  FreeBonusSaveModel box;
  box.Type = static_cast<int>(FreeBonusType::BoxType);
  // Overwrites whatever the new controller offered, so the tutorial gives a box each time. It has
  // to precede InitView, which picks layout and rewardType from this model.
  freeBonusController->FreeBonusViewModel() = box;
  InitView();
  engine::Ref<FreeBonusView> self(this);
  // Bound after InitView, which gives the same button OnClickGetIt.
  widgets::OnTap(GetObject("_Button_Video_Get"), [self] {
    FreeBonusView* view = self.Get();
    if (view == nullptr) return;
    // Takes the same route as a finished video, so the box is saved as a reward from an ad. The
    // grant closes the window, so nothing after this line may use view.
    view->EarnReward();
    GuideManager_S::Instance().CheckGuideStepsEnd(kClickFreeBonusFreeStep, false, false);
  });
}

bool FreeBonusView::IsProfitOffer() const {
  return freeBonusController != nullptr && freeBonusController->FreeBonusViewModel().IsProfitType();
}

void FreeBonusView::InitView() {
  ResourcePool& resources = ResourcePool::Instance();
  for (const char* name : {"_Mask", "_CoinSprite", "_UFOSprite", "_BoxSprite", "_BoxTopSprite"}) {
    if (engine::GameObject* object = GetObject(name)) {
      if (auto* sprite = object->GetComponent<engine::Sprite>()) resources.SetAtlas(*sprite);
    }
  }
  // Read once, so that the events, rewardType and the visible half of the window agree. Both
  // branches set rewardType before the page event below, and the later tracking calls send it as
  // well.
  const bool profit = IsProfitOffer();
  if (profit) {
    rewardType = "money_multiple";
    EventLogger::LogEventByScene("show_freebonus", "action", "show_x3profit");
    SetLabel("_Rate", "x" + std::to_string(freeBonusController->FreeBonusViewModel().Rate));
  } else {
    rewardType = "plane";
    EventLogger::LogEventByScene("show_freebonus", "action", "show_goldbox");
  }
  if (engine::GameObject* shown = GetObject("_Profit")) shown->SetActive(profit);
  if (engine::GameObject* shown = GetObject("_Box")) shown->SetActive(!profit);
  QoBehaviorEventHelper::TrackUfoPage("show_page_ufo", rewardType);
  SetLabel("_DiamondCost", std::to_string(FREE_BONUS_COST_COUNT));
  engine::Ref<FreeBonusView> self(this);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_Button_Video_Get")), *this, &FreeBonusView::OnClickGetIt);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_Button_Diamond_Get")), *this,
                 &FreeBonusView::OnClickDiamondGetIt);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_Button_Quit")), *this, &FreeBonusView::OnClickQuit);
  ShowTakeButtons(true);
  // The legal layout needs both the switch and the English language; otherwise the two objects
  // stay as the window has them.
  if (GameStateManager::Instance().IsLegalVideoBtnShow && GameStateManager::Instance().IsUseEnglishLan()) {
    if (engine::GameObject* shown = GetObject("_Legalobj")) shown->SetActive(true);
    if (engine::GameObject* hidden = GetObject("_Normalobj")) hidden->SetActive(false);
  }
}

void FreeBonusView::OnClickGetIt() {
  SoundManager::Instance().PlayButtonClip();
  QoBehaviorEventHelper::TrackUfoPage("click_ad_ufo", rewardType);
  EventLogger::LogEventByScene(ShowEvent(), "action", "click");
  engine::Ref<FreeBonusView> self(this);
  // The same two callbacks go to the player or to the loading window, so a video that is ready
  // only later still ends in HandleAdResult.
  VideoAdsManager::AdCallback onResult = [self](AdResult result, OrvoVideoAdType network, const std::string& name,
                                                const std::string& placementId) {
    if (FreeBonusView* view = self.Get()) view->HandleAdResult(result, network, name, placementId);
  };
  VideoAdsManager::VideoPlayEvent onStart = [self](const std::string& platform, const std::string& placementId) {
    if (FreeBonusView* view = self.Get()) view->PlayVideoInfo(platform, placementId);
  };
  VideoAdsManager& videos = VideoAdsManager::Instance();
  if (videos.CanShowVideoAd(AdPlaceName::free_bonus, true)) {
    videos.ShowVideo(onResult, AdPlaceName::free_bonus, onStart);
  } else if (!GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_AdLoadingView,
                              std::make_shared<AdLoadingModel>(onResult, AdPlaceName::free_bonus, onStart));
  }
}

void FreeBonusView::PlayVideoInfo(const std::string& platform, const std::string& placementId) {
  QoBehaviorEventHelper::TrackPlayUfoVideo(platform, placementId, rewardType);
}

void FreeBonusView::HandleAdResult(AdResult result, OrvoVideoAdType network, const std::string& name,
                                   const std::string& placementId) {
  // Any other result leaves the controller and the buttons as they are, so the player can choose
  // again.
  if (result != AdResult::AD_SUCCESS) return;
  EventLogger::LogEventByScene("watch_video", "action", "freebonus_ " + name + "_" + placementId);
  EventLogger::LogEventByScene(RemoteDataManager::Instance().IsMoneyUser ? "watch_video_money" : "watch_video_good",
                               "action", "freebonus");
  // IsProfitOffer has to be asked before EarnReward: Grant empties the controller, and from then
  // on it answers false even for a profit offer.
  EventLogger::LogEventByScene("watch_video_freebonus", "action", IsProfitOffer() ? "from_x3profit" : "from_goldbox");
  QoBehaviorEventHelper::TrackCompleteUfoVideo(OrvoAdNetworkNames::Of(network), placementId,
                                               VideoAdsManager::Instance().CurrentAdsShowTime(), rewardType);
  // Hides both ways of taking the offer before it is granted.
  ShowTakeButtons(false);
  EarnReward();
}

void FreeBonusView::OnClickDiamondGetIt() {
  SoundManager::Instance().PlayButtonClip();
  QoBehaviorEventHelper::TrackUfoPage("click_gems_ufo", rewardType);
  engine::Ref<FreeBonusView> self(this);
  {
    // The spend and the grant reach the disk together.
    SaveFlushHold hold;
    // A paid spend leads to Grant(false), a refused one to the diamond shop with the offer still
    // open.
    CurrencyManager::Instance().MinusUserDiamond(
        "freebonus", FREE_BONUS_COST_COUNT, MinusDiamondReason::click_gems_ufo,
        [self] {
          if (FreeBonusView* view = self.Get()) view->EarnDiamondReward();
        },
        [self] {
          if (FreeBonusView* view = self.Get()) view->OnCostDiamondFail();
        },
        [] {});
  }
  EventLogger::LogEventByScene("use_gems_for", "result", "freebonus");
}

void FreeBonusView::OnCostDiamondFail() {
  // With the shop already open, neither the window nor the recorded entrance is touched.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) return;
  // Set before the shop opens, so the entrance is already in place when the window starts.
  EntranceHelper::DiamondEntrance = GemsEntrance::ufo;
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondShopView);
}

void FreeBonusView::OnClickQuit() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_FreeBonusView);
  // FreeBonusItem answers this with DestroyItem; a bonus already leaving after its tap ignores it.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FREE_BONUS_VIEW_CLOSE_DIRECTLY);
}

void FreeBonusView::EarnReward() { Grant(true); }

void FreeBonusView::EarnDiamondReward() { Grant(false); }

// Moving the controller out leaves the member null, so a second call returns at once and
// Controller() gives null from then on. The type is read for the cut scene before SaveFreeBonus
// runs. After ShowCutScene the code uses only the local controller and the task manager, no member
// of the window.
void FreeBonusView::Grant(bool isRewardFromAd) {
  if (freeBonusController == nullptr) return;
  // The controller outlives the window, which the cut scene closes.
  std::shared_ptr<FreeBonusController> controller = std::move(freeBonusController);
  ShowCutScene(controller->FreeBonusViewModel().IsProfitType());
  controller->SaveFreeBonus(isRewardFromAd);
  MSTaskManager::Instance().MSDoGetFreeBonusRewardTask();
}

void FreeBonusView::ShowCutScene(bool profit) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_CutScenesView,
                            std::make_shared<CutScenesModel>(profit ? CutScenesState::Profit : CutScenesState::Box));
  GameUIUtils::OnCloseWindow(WindowID::WindowID_FreeBonusView);
}

// Covers just the two buttons that take the offer; "_Button_Quit" stays as it is.
void FreeBonusView::ShowTakeButtons(bool shown) {
  for (const char* name : {"_Button_Video_Get", "_Button_Diamond_Get"}) {
    if (engine::GameObject* button = GetObject(name)) button->SetActive(shown);
  }
}

// A missing part or one without a Label is skipped, so a layout may leave it out.
void FreeBonusView::SetLabel(const char* name, const std::string& text) {
  if (engine::GameObject* object = GetObject(name)) {
    if (auto* label = object->GetComponent<engine::Label>()) label->SetText(text);
  }
}

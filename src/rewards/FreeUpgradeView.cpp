/*
 * Runs the offer from the reserved cell to the final plane. InitWindow takes a free cell, then
 * CMD_FREE_UPGRADE_PLANE brings the bought level, and PlaceBoughtPlane puts that plane down and
 * looks up its row. A finished video and a diamond payment both end in EarnReward, which writes
 * the ledger record and starts the second animation but leaves the board alone. The final level
 * reaches the board in OnDestroyWindow, which also removes the record. Without a placed plane
 * there is neither a record nor a final placement.
 */
#include "rewards/FreeUpgradeView.h"

#include "ads/AdPlaceName.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/VideoAdsManager.h"
#include "board/BoxType.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MinusDiamondReason.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/EventLogger.h"
#include "online/GetRewardMethod.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/RemoteDataManager.h"
#include "progression/EntranceHelper.h"
#include "quests/MSTaskManager.h"
#include "rewards/FreeUpgradeRecord.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"
#include "ui/WindowTweenAnim.h"

namespace {

using Varkel::WindowID;

constexpr const char* kReward = "plane";
constexpr float kBeforeClipOne = 0.5f;
constexpr float kBeforeData = 1.0f;
// Counted from the end of kBeforeData, so the window closes 1.0 + 1.5 = 2.5 s after the second
// clip starts.
constexpr float kBeforeClose = 1.5f;

std::string ShowEvent() {
  return RemoteDataManager::Instance().IsMoneyUser ? "show_freeupgrade_money" : "show_freeupgrade_good";
}

std::string WatchEvent() {
  return RemoteDataManager::Instance().IsMoneyUser ? "watch_video_money" : "watch_video_good";
}

// Levels count from 1 and the table is read by position, so its rows must stand in level order.
// With 50 rows, level 50 reads index 49, while 0 and 51 give null, which callers take as nothing
// to show.
const PlaneInfoModel* PlaneInfo(int level) {
  ::CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return nullptr;
  const auto& rows = tables->PlaneInfoList();
  if (level < 1 || static_cast<std::size_t>(level) > rows.size()) return nullptr;
  return rows[static_cast<std::size_t>(level) - 1].get();
}

}  // namespace

void FreeUpgradeView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  LogShow("show");
  ResourcePool& resources = ResourcePool::Instance();
  for (const char* name : {"_Mask", "_OriginPlane", "_ResultPlane"}) {
    if (engine::GameObject* object = GetObject(name)) {
      if (auto* sprite = object->GetComponent<engine::Sprite>()) resources.SetAtlas(*sprite);
    }
  }
  // The cell leaves the empty positions as soon as the window opens, before the bought level is
  // known, so that it is not handed out again in between. On a full board currentPlanePos stays
  // -1, and PlaceBoughtPlane stops on that.
  if (::PositionManager* positions = InstanceManager::Instance().PositionManager(); positions && positions->HasEmptyPos()) {
    currentPlanePos = positions->GetPosition();
    positions->RemoveEmptyPosition(currentPlanePos);
  }
  SetLabel("_diamondCostLabel", std::to_string(FREEUPGRADE_COST_COUNT));
  // A plain member for each button: the handler the video button needs is
  // chosen inside the view, never read through the closure.
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_WatchAdBtn")), *this,
                 &FreeUpgradeView::OnClickVideoButton);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_DiamondBtn")), *this, &FreeUpgradeView::OnClickDiamond);
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject("_SuccessView")), *this, &FreeUpgradeView::OnClickClose);
  // The way to decline that a player can see: it does what a tap on the dark
  // panel around the offer does.
  widgets::OnTap(engine::Ref<engine::GameObject>(GetObject(NO_THANKS_BUTTON)), *this, &FreeUpgradeView::OnClickClose);
  animationOne = StartRoutine(UpgradeAnimationOne());
  for (const char* name : {"_WatchAdBtn", "_DiamondBtn", NO_THANKS_BUTTON}) {
    if (engine::GameObject* button = GetObject(name)) button->SetActive(true);
  }
  // The bars start with no width; UpgradeAnimationTwo widens them to the upgraded plane's values.
  for (const char* name : {"_PlaneSpeedSprite", "_PlaneEarningsSprite"}) {
    if (engine::GameObject* bar = GetObject(name)) bar->transform().SetLocalScale({0.0f, 1.0f});
  }
  // The names stay blank until the bought level arrives and InitBlockView fills them.
  SetLabel("_OriginPlaneName", "");
  SetLabel("_ResultPlaneName", "");
  const bool legal = GameStateManager::Instance().IsLegalVideoBtnShow &&
                     engine::Localization::Language() == "English";
  if (legal) {
    if (engine::GameObject* shown = GetObject("_Legalobj")) shown->SetActive(true);
    if (engine::GameObject* hidden = GetObject("_Normalobj")) hidden->SetActive(false);
  }
}

std::vector<std::uint32_t>& FreeUpgradeView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_FREE_UPGRADE_PLANE);
  return notifyList;
}

void FreeUpgradeView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_FREE_UPGRADE_PLANE) return;
  PlaceBoughtPlane(notification.Param<int>(0));
}

void FreeUpgradeView::PlaceBoughtPlane(int level) {
  currentPlaneLevel = level;
  ::UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  ::CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  // Leaving here keeps placed false and upgradeModel empty, so EarnReward writes no record and
  // OnDestroyWindow puts no plane on the board.
  if (planes == nullptr || tables == nullptr || currentPlanePos < 0) {
    engine::Log::Error("The free-upgrade offer has no board or no free cell for the bought plane");
    return;
  }
  planes->FreeUpgradePlane(level, currentPlanePos, BoxType::BuyPlaneType, true);
  placed = true;
  // The row is taken by position: with a best buyable level of 12, a plane of level 10 reads row
  // 2. FreeUpgradeManager searches by minus_level instead, so both agree only while row n holds
  // minus_level n. Outside the table upgradeModel stays empty and AddedLevel() is 0.
  const int row = planes->MaxCanBuyPlaneLevel() - level;
  const auto& rows = tables->FreeUpgradeList();
  if (row >= 0 && static_cast<std::size_t>(row) < rows.size()) upgradeModel = *rows[static_cast<std::size_t>(row)];
  InitBlockView();
}

void FreeUpgradeView::InitBlockView() {
  const int upgraded = currentPlaneLevel + AddedLevel();
  SetPlaneSprite("_OriginPlane", currentPlaneLevel);
  SetPlaneSprite("_ResultPlane", upgraded);
  if (const PlaneInfoModel* origin = PlaneInfo(currentPlaneLevel)) SetLabel("_OriginPlaneName", LanguageStrUtil::PlaneName(origin->PlaneName));
  if (const PlaneInfoModel* result = PlaneInfo(upgraded)) SetLabel("_ResultPlaneName", LanguageStrUtil::PlaneName(result->PlaneName));
  // A level 10 plane with 2 added levels gives "10_12", the text that the tracking events of this
  // offer carry. It is built here because both levels are known only once the row is chosen.
  upgradePlaneStr = std::to_string(currentPlaneLevel) + "_" + std::to_string(upgraded);
  QoBehaviorEventHelper::TrackFreeUpgrade("show_page_freeupgrade", kReward, upgradePlaneStr, AddedLevel());
}

void FreeUpgradeView::OnClickVideoButton() {
  if (videoButtonCloses) {
    Closewindow();
  } else {
    OnClickWatchAd();
  }
}

void FreeUpgradeView::OnClickWatchAd() {
  SoundManager::Instance().PlayButtonClip();
  QoBehaviorEventHelper::TrackFreeUpgrade("click_ad_freeupgrade", kReward, upgradePlaneStr, AddedLevel());
  LogShow("click");
  VideoAdsManager& videos = VideoAdsManager::Instance();
  // With no video to show, the window stays as it is and the player can still tap again, pay or
  // decline.
  if (!videos.CanShowVideoAd(AdPlaceName::free_upgrade, false)) return;
  // The callbacks may run after the window is gone, so they hold a Ref and check it instead of
  // capturing this.
  engine::Ref<FreeUpgradeView> self(this);
  videos.ShowVideo(
      [self](AdResult result, OrvoVideoAdType network, const std::string& name, const std::string& placementId) {
        if (FreeUpgradeView* view = self.Get()) view->HandleAdResult(result, network, name, placementId);
      },
      AdPlaceName::free_upgrade,
      [self](const std::string& platform, const std::string& placementId) {
        if (FreeUpgradeView* view = self.Get()) view->PlayVideoInfo(platform, placementId);
      });
}

void FreeUpgradeView::PlayVideoInfo(const std::string& platform, const std::string& placementId) {
  QoBehaviorEventHelper::TrackFreeUpgradeVideo("play_video_freeupgrade", platform, placementId, kReward,
                                              upgradePlaneStr, AddedLevel(), 0);
}

void FreeUpgradeView::HandleAdResult(AdResult result, OrvoVideoAdType network, const std::string& name,
                                     const std::string& placementId) {
  // A video that did not succeed grants nothing and leaves the buttons up, since only EarnReward
  // hides them.
  if (result != AdResult::AD_SUCCESS) return;
  EventLogger::LogEventByScene("watch_video", "action", "freeupgrade_ " + name + "_" + placementId);
  EventLogger::LogEventByScene(WatchEvent(), "action", "freeupgrade");
  QoBehaviorEventHelper::TrackFreeUpgradeVideo("complete_video_freeupgrade", OrvoAdNetworkNames::Of(network), placementId,
                                              kReward, upgradePlaneStr, AddedLevel(),
                                              VideoAdsManager::Instance().CurrentAdsShowTime());
  EarnRewardFromVideo();
}

void FreeUpgradeView::EarnRewardFromVideo() {
  {
    // The inner scope ends the hold right after the record is written, so its flush does not wait
    // for the task and the tracking below.
    SaveFlushHold hold;
    EarnReward();
  }
  MSTaskManager::Instance().MSDoFreeUpgradePlaneTask();
  QoBehaviorEventHelper::TrackGetFreeUpgradeReward(GetRewardMethod::ad, kReward, upgradePlaneStr, AddedLevel());
}

void FreeUpgradeView::OnClickDiamond() {
  SoundManager::Instance().PlayButtonClip();
  QoBehaviorEventHelper::TrackFreeUpgrade("click_gems_freeupgrade", kReward, upgradePlaneStr, AddedLevel());
  engine::Ref<FreeUpgradeView> self(this);
  // The spend and the upgrade's record reach the disk together.
  SaveFlushHold hold;
  // The hold ends with this method, so the record shares the spend's flush only when the success
  // callback runs before MinusUserDiamond returns. A callback put off to a later frame would break
  // that pairing.
  CurrencyManager::Instance().MinusUserDiamond(
      "FreeUpgrade", FREEUPGRADE_COST_COUNT, MinusDiamondReason::click_gems_freeupgrade,
      [self] {
        if (FreeUpgradeView* view = self.Get()) view->EarnRewardFromDiamond();
      },
      [self] {
        if (FreeUpgradeView* view = self.Get()) view->OnCostDiamondFail();
      },
      [] {});
}

void FreeUpgradeView::EarnRewardFromDiamond() {
  EarnReward();
  EventLogger::LogEventByScene("use_gems_for", "result", "FreeUpgrade");
  QoBehaviorEventHelper::TrackGetFreeUpgradeReward(GetRewardMethod::gems, kReward, upgradePlaneStr, AddedLevel());
}

// The offer stays open under the diamond shop, so the player can come back and pay. The entrance
// is set before the shop opens, so that it is in place while the shop starts, and a shop already
// on screen keeps the entrance it had.
void FreeUpgradeView::OnCostDiamondFail() {
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) return;
  EntranceHelper::DiamondEntrance = GemsEntrance::freeupgrade;
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondShopView);
}

void FreeUpgradeView::EarnReward() {
  // gainUpgrade is still false only on the first grant, so a repeated call cannot write a second
  // record. The record holds the final level, not the difference: level 10 with 2 added is stored
  // as 12, and paying it needs no table.
  if (!gainUpgrade && placed && AddedLevel() > 0) {
    pendingRewardId = FreeUpgradeRecord::Write(currentPlanePos, currentPlaneLevel + AddedLevel());
  }
  gainUpgrade = true;
  // Two running copies would each reach Closewindow, so the earlier one is stopped before the new
  // one starts.
  if (animationTwo) StopRoutine(*animationTwo);
  animationTwo = StartRoutine(UpgradeAnimationTwo());
  // With the offer buttons gone, the player cannot pay again for an upgrade already granted.
  for (const char* name : {"_WatchAdBtn", "_DiamondBtn", NO_THANKS_BUTTON}) {
    if (engine::GameObject* button = GetObject(name)) button->SetActive(false);
  }
}

void FreeUpgradeView::OnClickClose() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_FreeUpgradeView);
}

// The end of a granted upgrade: unlike OnClickClose it also hides the plane shop behind the offer,
// and it plays no sound.
void FreeUpgradeView::Closewindow() {
  if (engine::GameObject* trail = GetObject("_Trail")) trail->SetActive(false);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_FreeUpgradeView);
  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
}

// Stops both routines so that neither resumes on a disabled window; UpgradeAnimationTwo would
// otherwise still call Closewindow. Cutting them short costs no reward, because OnDestroyWindow
// places the plane from the fields alone.
void FreeUpgradeView::OnDisable() {
  if (animationOne) StopRoutine(*animationOne);
  if (animationTwo) StopRoutine(*animationTwo);
  animationOne.reset();
  animationTwo.reset();
  WindowBase::OnDisable();
}

void FreeUpgradeView::ShowOpenWindowAnima() {
  if (IsNeedWindowAnima) {
    if (auto* anim = gameObject().GetComponent<WindowTweenAnim>()) {
      engine::Ref<engine::GameObject> clips(GetObject("_UpgradeAnimation"));
      // Set before the base class starts the opening animation, so the callback is in place when
      // that runs. It holds the clips object through a Ref, as that may be destroyed first.
      anim->SetAnimaCallBakcByIndex(0, [clips] {
        if (engine::GameObject* shown = clips.Get()) shown->SetActive(true);
      });
    }
  }
  WindowBase::ShowOpenWindowAnima();
}

// Settles the reserved cell on each way out. A declined plane of level 10 is placed again as 10; a
// granted one with 2 added levels becomes 12. The level is raised before PlacePlane reads it, and
// the record goes only after the plane is down.
void FreeUpgradeView::OnDestroyWindow() {
  if (!placed) return;
  if (gainUpgrade) currentPlaneLevel += AddedLevel();
  // The final plane and the end of the upgrade's record reach the disk
  // together.
  SaveFlushHold hold;
  FreeUpgradeRecord::PlacePlane(currentPlanePos, currentPlaneLevel);
  if (pendingRewardId != 0) PendingRewardLedger::Instance().Remove(pendingRewardId);
}

void FreeUpgradeView::LogShow(const std::string& action) const {
  EventLogger::LogEventByScene(ShowEvent(), "action", action);
}

void FreeUpgradeView::SetPlaneSprite(const char* objectName, int level) {
  if (engine::GameObject* object = GetObject(objectName)) {
    if (auto* sprite = object->GetComponent<engine::Sprite>()) sprite->SetSpriteName(PLANE_NAME + std::to_string(level));
  }
}

void FreeUpgradeView::SetLabel(const char* objectName, const std::string& text) {
  if (engine::GameObject* object = GetObject(objectName)) {
    if (auto* label = object->GetComponent<engine::Label>()) label->SetText(text);
  }
}

void FreeUpgradeView::PlayClip(const char* clip) {
  if (engine::GameObject* holder = GetObject("_UpgradeAnimation")) {
    if (auto* animation = holder->GetComponent<engine::Animation>()) animation->Play(clip);
  }
}

engine::Routine FreeUpgradeView::UpgradeAnimationOne() {
  if (engine::GameObject* tie = GetObject("_AnimaTie")) tie->SetActive(false);
  if (engine::GameObject* result = GetObject("_ResultPlane")) result->SetActive(false);
  if (engine::GameObject* origin = GetObject("_OriginPlane")) {
    origin->transform().SetLocalPosition({0.0f, 50.0f});
    if (auto* grow = origin->GetComponent<engine::TweenScale>()) grow->PlayForward();
  }
  // Lets the bought plane grow for half a second before the first clip starts.
  co_await engine::WaitForSeconds{kBeforeClipOne};
  PlayClip(ANIMA_ONE);
}

engine::Routine FreeUpgradeView::UpgradeAnimationTwo() {
  SetLabel("_UpgradeLabel", "cool");
  // Set before the first wait, so from the start of this routine the video button's handler closes
  // the window instead of asking for another video.
  videoButtonCloses = true;
  PlayClip(ANIMA_TWO);
  co_await engine::WaitForSeconds{kBeforeData};
  if (engine::GameObject* data = GetObject("_PlaneData")) data->SetActive(true);
  // currentPlaneLevel is still the bought level here, as OnDestroyWindow raises it later, so the
  // added levels are counted in for the lookup.
  if (const PlaneInfoModel* upgraded = PlaneInfo(currentPlaneLevel + AddedLevel())) {
    const std::pair<const char*, double> bars[] = {{"_PlaneSpeedSprite", upgraded->PlaneSpeed},
                                                   {"_PlaneEarningsSprite", upgraded->PlaneEarnings}};
    for (const auto& [name, value] : bars) {
      if (engine::GameObject* bar = GetObject(name)) {
        // The table value is used directly as the horizontal scale: 0.6 widens the bar to 0.6 of
        // its full width.
        engine::TweenScale::Begin(*bar, DATA_BAR_SECONDS, engine::Vec2{static_cast<float>(value), 1.0f});
      }
    }
  }
  co_await engine::WaitForSeconds{kBeforeClose};
  Closewindow();
}

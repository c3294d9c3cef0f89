/*
 * Times the flying bonus and keeps the falling-coins window in step with the profit bonus. Update
 * is the clock: it ends an expired bonus, waits out the helper's interval and then lets CheckShow
 * try to send an item. isFreeBonusShow stops that clock while an item is out, and
 * CMD_FREE_BONUS_DISAPPEAR starts it again with a new wait. CMD_FREE_BONUS_PROFIT_CHANGE opens or
 * closes the coins window by the current bonus.
 */
#include "rewards/FreeBonusCounter.h"

#include "ads/VideoAdsManager.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/resource/Instantiate.h"
#include "engine/time/Time.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "rewards/FreeBonusItem.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"

using Varkel::WindowID;

FreeBonusItem* FreeBonusCounter::FlyingItem() const { return flyingItem.Get(); }

double FreeBonusCounter::Now() { return engine::Time::ScaledTime(); }

void FreeBonusCounter::OnItemStart() {
  lastShowFreeBonusTime = Now();
  // Creating the helper restores a saved bonus into the game state, so it must come before
  // UpdateCoinDownState reads that state. Update uses the helper without a null check and relies
  // on started being set after this.
  freeBonusHelper = std::make_shared<FreeBonusCounterHelper>();
  freeBonusHelper->UpdateFreeBonusInterval();
  if (!_FreeBounsItem) _FreeBounsItem = ResourcePool::Instance().LoadPrefab(FREE_BONUS_ITEM_PREFAB);
  if (!_FreeBounsItem) engine::Log::Error(std::string("The flying bonus's template \"") + FREE_BONUS_ITEM_PREFAB + "\" is missing");
  UpdateCoinDownState();
  lastUpdateTime = Now();
  started = true;
}

std::vector<std::uint32_t>& FreeBonusCounter::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_FREE_BONUS_DISAPPEAR);
  notifyList.push_back(NotifyConst::CMD_FREE_BONUS_PROFIT_CHANGE);
  return notifyList;
}

void FreeBonusCounter::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_FREE_BONUS_PROFIT_CHANGE) {
    UpdateCoinDownState();
  } else if (notification.name == NotifyConst::CMD_FREE_BONUS_DISAPPEAR) {
    // Clearing the flag lets Update run again, and the wait counts from the disappearance, not
    // from the moment the item was sent.
    isFreeBonusShow = false;
    lastShowFreeBonusTime = Now();
    if (freeBonusHelper) freeBonusHelper->UpdateFreeBonusInterval();
  }
}

void FreeBonusCounter::Update() {
  if (!started || isFreeBonusShow) return;
  // In the main scene this gate comes before the timer, so until it opens the expiry check below
  // does not run either. Other scenes skip it.
  if (LevelManager::Instance().IsMainScene()) {
    const ::UserDataManager* planes = InstanceManager::Instance().UserDataManager();
    if (!CommonDataManager::Instance().IsFreeBonusGuideShowed() || planes == nullptr ||
        planes->MaxPlaneLevel() < GUIDE_PLANE_LEVEL) {
      return;
    }
  }
  if (Now() - lastUpdateTime < UPDATE_INTERVAL) return;
  lastUpdateTime = Now();
  // Expiry is handled before CheckShow, which refuses to send an item on the strength of a running
  // profit bonus and would otherwise judge by one that is already over.
  freeBonusHelper->CheckFreeBonusIsValid();
  if (Now() - lastShowFreeBonusTime < freeBonusHelper->NextShowFreeBonusInterval) return;
  CheckShow();
}

// Without a video neither the flag nor the last show time changes, so the next pass, about a
// second later, tries and logs again. A refusal because neither offer could be taken returns
// without logging.
void FreeBonusCounter::CheckShow() {
  std::string result;
  if (VideoAdsManager::Instance().CanShowVideoAd(AdPlaceName::free_bonus, true)) {
    GameStateManager& state = GameStateManager::Instance();
    // Neither offer could be taken: the box is refused while planes wait and
    // the profit while one runs.
    if (!state.CouldAddBoxUFO() && state.CurrentFreeBonus().IsProfitType()) return;
    isFreeBonusShow = true;
    CreateFreeBonusItem();
    lastShowFreeBonusTime = Now();
    freeBonusHelper->UpdateFreeBonusInterval();
    QoBehaviorEventHelper::TrackUfoCome();
    result = "show";
  } else {
    result = "no fill";
  }
  EventLogger::LogEventByScene("try_show_ufo", "action", result);
}

// Needs no video and no elapsed wait. The saved flag is set at once, which makes later calls
// return early and opens the main scene's gate in Update.
void FreeBonusCounter::GuideFreeBonus() {
  CommonDataManager& common = CommonDataManager::Instance();
  if (common.IsFreeBonusGuideShowed()) return;
  common.SetIsFreeBonusGuideShowed(true);
  isGuideShowedFreeBonus = true;
  isFreeBonusShow = true;
  CreateFreeBonusItem();
  QoBehaviorEventHelper::TrackUfoCome();
}

void FreeBonusCounter::CreateFreeBonusItem() {
  // Tries the template again in case OnItemStart could not load it; if it is still missing, no
  // item is made.
  if (!_FreeBounsItem) _FreeBounsItem = ResourcePool::Instance().LoadPrefab(FREE_BONUS_ITEM_PREFAB);
  if (!_FreeBounsItem) return;
  engine::GameObject* item = engine::Instantiate(_FreeBounsItem, &gameObject());
  if (item != nullptr) flyingItem = engine::Ref<FreeBonusItem>(item->GetComponent<FreeBonusItem>());
}

// Can be called repeatedly: the window is opened only when closed and closed only when open.
void FreeBonusCounter::UpdateCoinDownState() {
  if (GameStateManager::Instance().CurrentFreeBonus().IsProfitType()) {
    ShowCoinDownView();
  } else {
    DestoryCoinDownView();
  }
}

void FreeBonusCounter::ShowCoinDownView() {
  if (!GameUIUtils::IsShowWindow(WindowID::WindowID_CoinDownParView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_CoinDownParView);
  }
}

void FreeBonusCounter::DestoryCoinDownView() {
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_CoinDownParView)) {
    GameUIUtils::OnCloseWindow(WindowID::WindowID_CoinDownParView);
  }
}

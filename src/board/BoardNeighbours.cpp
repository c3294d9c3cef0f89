/*
 * Passes the board's calls on to the quest, analytics, store, equipment, booster, video and window
 * services, and keeps the one installed instance that Current() hands out. Managers of the board
 * on screen are looked up through InstanceManager on each call and never stored here, so nothing
 * in this class has to be refreshed when the container returns another one. Such a lookup can give
 * null: value queries then answer 0 or false and commands do nothing, except
 * CurCanBuyTrackEquipLevel(), which throws.
 */
#include "board/BoardNeighbours.h"

#include <stdexcept>

#include "ads/VideoAdsManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/Client.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/BoosterController.h"
#include "progression/EquipmentManager.h"
#include "progression/PropManager.h"
#include "quests/MSTaskManager.h"
#include "rewards/FreeUpgradeManager.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastModel.h"

namespace {

// Created on first use and filled with the base at once, so Current() has an object to return even
// when nothing was installed before.
std::shared_ptr<BoardNeighbours>& Installed() {
  static std::shared_ptr<BoardNeighbours> neighbours = std::make_shared<BoardNeighbours>();
  return neighbours;
}

}  // namespace

BoardNeighbours& BoardNeighbours::Current() { return *Installed(); }

// A null argument becomes a fresh base object, which keeps the slot filled and lets Current()
// dereference it without a check. The replaced instance dies with its last shared owner, so a
// reference taken from Current() must not be held across an Install().
void BoardNeighbours::Install(std::shared_ptr<BoardNeighbours> neighbours) {
  Installed() = neighbours ? std::move(neighbours) : std::make_shared<BoardNeighbours>();
}

void BoardNeighbours::MSDoDailyMergeTask() { MSTaskManager::Instance().MSDoDailyMergeTask(); }

void BoardNeighbours::MSDoDailyGetNewPlaneTask(int planeLevel) {
  MSTaskManager::Instance().MSDoDailyGetNewPlaneTask(planeLevel);
}

void BoardNeighbours::MSDoAchieveGetPlaneTask(int planeLevel) {
  MSTaskManager::Instance().MSDoAchieveGetPlaneTask(planeLevel);
}

void BoardNeighbours::OnMaxPlaneLevelChange(int planeLevel) {
  MSTaskManager::Instance().OnMaxPlaneLevelChange(planeLevel);
}

void BoardNeighbours::MSDoDailyCostDimaondTask(int diamonds) {
  MSTaskManager::Instance().MSDoDailyCostDimaondTask(diamonds);
}

void BoardNeighbours::TotalEarningsChange() {
  MSTaskManager::Instance().MSDoAchieveTotalEarningsTask();
}

void BoardNeighbours::LogEventByScene(const std::string& event, const std::string& name, const std::string& value) {
  EventLogger::LogEventByScene(event, name, value);
}

void BoardNeighbours::LogEventTotal(const std::string& event, const std::string& name, const std::string& value) {
  EventLogger::LogEventTotal(event, name, value);
}

void BoardNeighbours::StartLevel(const std::string& level) { EventLogger::StartLevel(level); }

void BoardNeighbours::TrackLevelEvent(int planeLevel) { AppsFlyerLogger::TrackLevelEvent(planeLevel); }

void BoardNeighbours::TrackUnlockNewPlane(int planeLevel) { QoBehaviorEventHelper::TrackUnlockNewPlane(planeLevel); }

void BoardNeighbours::TrackFirstOperation(const std::string& name, int planeLevel) {
  QoBehaviorEventHelper::TrackFirstOperation(name, planeLevel);
}

void BoardNeighbours::TrackMergeTimes(int merges) { QoBehaviorEventHelper::TrackMergeTimes(merges); }

void BoardNeighbours::TrackGemsChange(const std::string& event, int count, const std::string& reason) {
  QoBehaviorEventHelper::TrackGemsChange(event, count, reason);
}

void BoardNeighbours::TrackLevelUp(int userLevel) { QoBehaviorEventHelper::TrackLevelUp(userLevel); }

void BoardNeighbours::TrackSpeedUpGetRewardCoins(int rewardId) {
  QoBehaviorEventHelper::TrackSpeedUpGetRewardCoins(rewardId);
}

bool BoardNeighbours::IsVip() const { return PurchaseDataManager::Instance().IsVip(); }

// Reads the bonus without asking IsVip(); a caller that wants the extra cells for members only has
// to check that itself.
int BoardNeighbours::AdditionPlanePlot() const { return PurchaseDataManager::Instance().VipBonusModel().AdditionPlanePlot; }

int BoardNeighbours::AdditionRunningPlot() const {
  return PurchaseDataManager::Instance().VipBonusModel().AdditionRunningPlot;
}

VIPBonusModel BoardNeighbours::VipBonusModel() const { return PurchaseDataManager::Instance().VipBonusModel(); }

float BoardNeighbours::CurOwnedCardEquipDiscount() const {
  const EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager();
  return equipment ? equipment->CurOwnedCardEquipDiscount() : 0.0f;
}

float BoardNeighbours::CurOwnedTrackEquipMulti() const {
  const EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager();
  return equipment ? equipment->CurOwnedTrackEquipMulti() : 0.0f;
}

// Two cases give 0: the board has no card manager, or the manager has no current model for this
// type. The income code adds the value to other shares or to hours, so 0 leaves its result
// unchanged.
float BoardNeighbours::CurrentCardPropValue(PropType propType) const {
  PropManager* cards = InstanceManager::Instance().PropManager();
  if (!cards) return 0.0f;
  const auto model = cards->GetCurrentCardModelByType(propType);
  return model ? model->PropValue : 0.0f;
}

// Without a card manager the handler is dropped and nothing retries later, so subscribe once the
// board's managers are built. What the handler captures has to stay valid as long as that manager
// can raise the event.
void BoardNeighbours::SubscribePropCardLevelUp(CardLevelUpHandler handler) {
  // The board's card manager and plane inventory live as long as the board's
  // container, which is never dropped, so the subscription is never removed.
  if (PropManager* cards = InstanceManager::Instance().PropManager()) {
    (void)cards->propCardLevelUpEvent.Add(std::move(handler));
  }
}

int BoardNeighbours::CurCanBuyTrackEquipLevel() const {
  const EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager();
  // Throws instead of answering 0 like the equipment queries above: the income code subtracts 1 to
  // get the owned level, and a made-up 0 would quietly become level -1.
  if (equipment == nullptr) throw std::logic_error("The income needs the board's equipment, not built");
  return equipment->CurCanBuyTrackEquipLevel();
}

// A temporary controller is made for each booster query, so no factor is cached between calls.
float BoardNeighbours::BoosterProfitOfSpeedMulti() const { return BoosterController().BoosterProfitOfSpeedMulti(); }

float BoardNeighbours::BoosterTotalSpeedMuti() const { return BoosterController().BoosterTotalSpeedMuti(); }

float BoardNeighbours::BoosterProfitOfOfflineMulti() const {
  return BoosterController().BoosterProfitOfOfflineMulti();
}

float BoardNeighbours::SpeedBoosterFlightFactor() const {
  // The saved level is the next one on sale, so the owned one is one below: with level 3 on sale,
  // row 2 counts.
  const auto booster = BoosterController::GetBooster(BoosterController::BOOSTER_TYPE_SPEED,
                                                     NativeDataManager::Instance().CurCanBuySpeedBoosterLevel() - 1);
  // A BoosterId of 0 marks the absence of a row. A row with BoosterValue 0.5 gives 1.5; without
  // one the factor is 1, which leaves the flight speed as it is.
  return booster->BoosterId != 0 ? static_cast<float>(booster->BoosterValue + 1.0) : 1.0f;
}

void BoardNeighbours::UploadCurrencyLog(const CurrencyModel& log, std::function<void()> onSuccess,
                                        std::function<void()> onFail) {
  // The upload stamps its own copy; the ledger keeps its package as it is.
  CurrencyModel sent = log;
  // Both callbacks are moved into the client's handlers and called there without a test, so
  // neither may be empty: calling an empty std::function throws. The reply and the error details
  // are dropped, and the caller learns only which of the two outcomes happened.
  OrvoNetwork::Client::UploadCurrencyLog(
      sent, [onSuccess = std::move(onSuccess)](const OrvoNetwork::APIOutput&) { onSuccess(); },
      [onFail = std::move(onFail)](OrvoNetwork::ErrorState, std::int32_t, const std::string&) { onFail(); });
}

// Without an offer manager the offer counts as not due.
bool BoardNeighbours::ShouldShowFreeUpgrade(int boughtPlaneLevel) const {
  FreeUpgradeManager* offer = InstanceManager::Instance().FreeUpgradeManager();
  return offer != nullptr && offer->ShouldShowUpgrade(boughtPlaneLevel);
}

void BoardNeighbours::UpdateFreeUpgradeShowTime() {
  if (FreeUpgradeManager* offer = InstanceManager::Instance().FreeUpgradeManager()) offer->UpdateLastShowTime();
}

bool BoardNeighbours::CanShowVideoAd(AdPlaceName place) const {
  return VideoAdsManager::Instance().CanShowVideoAd(place, true);
}

// The three toast calls share one window id, so asking and closing concern whichever toast is up,
// not a particular text.
bool BoardNeighbours::IsToastShowing() const { return GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_ToastView); }

void BoardNeighbours::CloseToast() { GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_ToastView); }

void BoardNeighbours::ShowToast(const std::string& text) {
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ToastView, std::make_shared<ToastModel>(text));
}

void BoardNeighbours::ShowWindow(Varkel::WindowID windowID, std::shared_ptr<BaseWindowContextData> contextData) {
  GameUIUtils::OnShowWindow(windowID, std::move(contextData));
}

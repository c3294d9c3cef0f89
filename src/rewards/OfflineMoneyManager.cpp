#include "rewards/OfflineMoneyManager.h"

#include <exception>
#include <memory>
#include <string>

#include "foundation/BigNumber.h"
#include "board/CalculateMoneyUtil.h"
#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "board/PresentBoxManager.h"
#include "board/UserDataManager.h"
#include "devtools/DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/ConvertUtil.h"
#include "foundation/TimeUtils.h"
#include "board/GameTimeManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/FacebookLogger.h"
#include "quests/GuideManager_S.h"
#include "rewards/OfflineViewModel.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/PendingRewardRecord.h"
#include "social/EventManager.h"
#include "ui/GameUIUtils.h"
#include "ui/shell/LocalNotificationHelper.h"
#include "ui/NotificationController.h"
#include "ui/NotificationDelegate.h"
#include "ui/NotifyConst.h"

namespace {

constexpr float kSecondsPerHour = 3600.0f;
constexpr const char* kLaunchEventPrefix = "daily_launch_";

Varkel::NotificationDelegate LevelLoadedListener(OfflineMoneyManager& manager) {
  return Varkel::NotificationDelegate::Bind(manager, &OfflineMoneyManager::OnLevelLoaded);
}

std::int64_t Now() { return GameStateManager::Instance().CurrentUTCTimeSeconds(); }

// The saved leave time; none when there is none or it does not read (then
// it is dropped: it could never be measured).
std::optional<std::int64_t> LeaveTime() {
  NativeDataManager& saves = NativeDataManager::Instance();
  const std::string text = saves.UserLeaveGameTime();
  if (text.empty()) return std::nullopt;
  try {
    return ConvertUtil::Str2Long(text);
  } catch (const std::exception& error) {
    engine::Log::Error("The saved leave time \"" + text + "\" cannot be read and is dropped: " + error.what());
    saves.SetUserLeaveGameTime("");
    return std::nullopt;
  }
}

bool IsLaunchMilestone(int count) { return count == 5 || (count % 10 == 0 && count > 0 && count <= 50); }

}  // namespace

void OfflineMoneyManager::OnEnable() {
  if (listening) return;
  Varkel::NotificationController::Instance().RegisterNotify(NotifyConst::CMD_ON_SCENE_DATA_LOADED,
                                                            LevelLoadedListener(*this));
  listening = true;
}

void OfflineMoneyManager::OnDisable() { StopListening(); }

void OfflineMoneyManager::StopListening() {
  if (!listening) return;
  Varkel::NotificationController::Instance().RemoveEventListener(NotifyConst::CMD_ON_SCENE_DATA_LOADED,
                                                                 LevelLoadedListener(*this));
  listening = false;
}

void OfflineMoneyManager::OnLevelLoaded(const Varkel::Notification& /*notification*/) { CheckOffline(); }

void OfflineMoneyManager::CheckOffline() {
  // The mark of a video's pause is taken at the return itself, also by a
  // trigger that finds a check running: that check then measures from the
  // video's leave time and pays it silently. The mark itself goes a frame
  // later, once every resume handler has seen it.
  if (GameStateManager::Instance().IsInAd) {
    returnFromAd = true;
    StartRoutine(ClearAdMarkNextFrame());
  }
  if (isInCheckOfflineState) return;
  isInCheckOfflineState = true;
  if (DebugManager::Instance().OfflineDebug()) {
    StartRoutine(TestCheckOffline());
  } else {
    StartRoutine(FormalCheckOffline());
  }
}

bool OfflineMoneyManager::IsEndedEventScene() {
  return LevelManager::Instance().IsEventScene() && !EventManager::Instance().IsRankOngoing(RankType::Timed);
}

void OfflineMoneyManager::SaveUserLeaveTime() {
  if (IsEndedEventScene()) return;
  NativeDataManager& saves = NativeDataManager::Instance();
  // Until this board's first return check has read it, a saved leave time is
  // the last session's: a pause before then (a window hidden while it opens,
  // before the clock is synced) must not overwrite the absence with now.
  if (leaveTimeRead || saves.UserLeaveGameTime().empty()) saves.SetUserLeaveGameTime(std::to_string(Now()));
  // Coins held back by the ledger's throttle are not lost with the process.
  if (MoneyManager* money = InstanceManager::Instance().MoneyDataManager()) money->SavePendingMoney();
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  LocalNotificationHelper::Instance().UpdateOfflinePush();
}

void OfflineMoneyManager::CheckSameDay() {
  const std::optional<std::int64_t> leaveTime = LeaveTime();
  if (!leaveTime || Varkel::TimeUtils::isSameDay(Now(), *leaveTime)) return;
  CommonDataManager& common = CommonDataManager::Instance();
  common.SetUserActivityAppTimes(0);
  common.SetUserWatchVideoTimes(0);
}

void OfflineMoneyManager::UpdateActivityAppTimes() {
  CommonDataManager& common = CommonDataManager::Instance();
  const int count = common.UserActivityAppTimes() + 1;
  common.SetUserActivityAppTimes(count);
  if (IsLaunchMilestone(count)) FacebookLogger::LogFBEventValue(kLaunchEventPrefix + std::to_string(count));
}

double OfflineMoneyManager::GetTimes(std::int64_t interval) {
  ::CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return DEFAULT_VIDEO_MULTIPLE;
  const float hours = static_cast<float>(interval) / kSecondsPerHour;
  for (const auto& row : tables->OfflineRevenueModels()) {
    if (row->TimeMin <= hours && hours < row->TimeMax) return row->VideoMultiple;
  }
  return DEFAULT_VIDEO_MULTIPLE;
}

void OfflineMoneyManager::ShowOfflineView(std::int64_t interval) {
  auto model = std::make_shared<OfflineViewModel>();
  model->interval = interval;
  model->times = GetTimes(interval);
  {
    // The absence leaves the leave time for the ledger in one flush: from
    // here on the window (or the next start) pays it, never a second check.
    SaveFlushHold hold;
    engine::Json payload = {{"source", OFFLINE_COINS_SOURCE},
                            {"coins", CalculateMoneyUtil::GetOfflineMoney(interval).ToJson()}};
    model->pendingRewardId = PendingRewardLedger::Instance().Write(PendingRewardRecord::KIND_COINS, std::move(payload));
    NativeDataManager::Instance().SetUserLeaveGameTime("");
  }
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_OfflineView, model);
}

engine::Routine OfflineMoneyManager::ClearAdMarkNextFrame() {
  co_await engine::NextFrame{};
  GameStateManager::Instance().IsInAd = false;
}

void OfflineMoneyManager::EndCheck() {
  isInCheckOfflineState = false;
  returnFromAd = false;
}

engine::Routine OfflineMoneyManager::FormalCheckOffline() {
  co_await engine::WaitForSeconds{CHECK_DELAY_SECONDS};
  NativeDataManager& saves = NativeDataManager::Instance();
  ::UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  const std::optional<std::int64_t> leaveTime = LeaveTime();
  leaveTimeRead = true;
  const bool planeFlying = planes != nullptr && planes->CurrentPlaneInPlay() != 0;
  if (!leaveTime || !planeFlying || !GuideManager_S::Instance().HadShowInitGuideView()) {
    EndCheck();
    co_return;
  }
  const std::int64_t interval = Now() - *leaveTime;
  if (interval <= 0) {
    saves.SetUserLeaveGameTime("");
    EndCheck();
    co_return;
  }
  PresentBoxManager::Instance().CheckOfflineBox(interval);
  if (interval >= SHOW_OFFLINE_PAGE_INTERVAL && !returnFromAd) {
    co_await engine::WaitForSeconds{WINDOW_DELAY_SECONDS};
    if (!GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_OfflineView)) ShowOfflineView(interval);
  } else {
    BigNumber coins = CalculateMoneyUtil::GetOfflineMoney(interval);
    MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
    if (coins.number >= 0 && money != nullptr) money->AddUserMoney(coins, true);
    saves.SetUserLeaveGameTime("");
  }
  EndCheck();
}

engine::Routine OfflineMoneyManager::TestCheckOffline() {
  co_await engine::WaitForSeconds{TEST_CHECK_DELAY_SECONDS};
  leaveTimeRead = true;
  if (GuideManager_S::Instance().HadShowInitGuideView()) ShowOfflineView(Now() - LeaveTime().value_or(0));
  EndCheck();
}

void OfflineMoneyManager::OnApplicationPause(bool paused) {
  if (IsEndedEventScene()) return;
  if (paused) {
    SaveUserLeaveTime();
    return;
  }
  // The clock is made after this component in the main scene and would hear
  // of the resume later: the day change must not compare the pause-time now
  // with itself.
  if (auto* clock = engine::GameObject::FindObjectOfType<GameTimeManager>()) clock->UpdateTime();
  CheckSameDay();
  CheckOffline();
  UpdateActivityAppTimes();
}

void OfflineMoneyManager::OnApplicationQuit() {
  SaveUserLeaveTime();
  isQuitApplication = true;
}

void OfflineMoneyManager::OnDestroy() {
  StopListening();
  StopAllRoutines();
  isInCheckOfflineState = false;
  if (isQuitApplication) return;
  SaveUserLeaveTime();
}

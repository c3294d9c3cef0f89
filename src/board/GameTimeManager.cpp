/*
 * Keeps the offset between device and server clock and subtracts it from the device time on every
 * update. SyncTime sends the request; its answer ends in SyncTimeSuccess, which replaces the
 * offset and announces the correction, or in SyncTimeFail, which only logs. The rest of the game
 * reads the result from GameStateManager, not from here.
 */
#include "board/GameTimeManager.h"

#include "board/GameStateManager.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/Client.h"
#include "online/EventLogger.h"
#include "rewards/FreeDiamondManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// Registering and removing each build their own delegate through this helper, so both name the
// same object and method and the removal finds the entry.
Varkel::NotificationDelegate RemoteConfigListener(GameTimeManager& clock) {
  return Varkel::NotificationDelegate::Bind(clock, &GameTimeManager::UpdateTimeWhileFirstEnter);
}

}  // namespace

void GameTimeManager::Awake() {
  SyncTime();
  // The answer to the sync may come much later; this gives the game state a usable time right
  // away, with leadTime still at its starting value.
  UpdateTime();
  if (CommonDataManager::Instance().FirstEnter()) {
    Varkel::NotificationController::Instance().RegisterNotify(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK,
                                                              RemoteConfigListener(*this));
    // Remembered because FirstEnter may answer differently later; OnDestroy goes by this flag and
    // removes just what was registered.
    listensForRemoteConfig = true;
  }
}

void GameTimeManager::Update() { UpdateTime(); }

void GameTimeManager::OnApplicationPause(bool paused) {
  // Leaving the app needs no work. On return the old offset serves until the new answer arrives.
  if (paused) return;
  UpdateTime();
  SyncTime();
}

void GameTimeManager::OnDestroy() {
  if (!listensForRemoteConfig) return;
  Varkel::NotificationController::Instance().RemoveEventListener(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK,
                                                                 RemoteConfigListener(*this));
  listensForRemoteConfig = false;
}

void GameTimeManager::UpdateTimeWhileFirstEnter(const Varkel::Notification& /*notification*/) { SyncTime(); }

std::int64_t GameTimeManager::LocalCurrentUtcTimeSeconds() { return Varkel::TimeUtils::GetCurrentUTSeconds(); }

void GameTimeManager::UpdateTime() {
  // With the device at 1700000100 and the server at 1700000000, leadTime is 100; a minute later
  // 1700000160 on the device gives 1700000060. A device running behind has a negative leadTime,
  // which adds the difference.
  GameStateManager::Instance().currentUTCTimeSeconds = LocalCurrentUtcTimeSeconds() - leadTime;
}

void GameTimeManager::SyncTime() {
  // The answer can arrive after this component was destroyed. The callbacks hold a Ref instead of
  // a bare pointer and do nothing when it yields null.
  const engine::Ref<GameTimeManager> self(this);
  OrvoNetwork::Client::SyncTime(
      [self](const OrvoNetwork::SyncTimeOutput& answer) {
        if (GameTimeManager* clock = self.Get()) clock->SyncTimeSuccess(answer);
      },
      [self](OrvoNetwork::ErrorState state, std::int32_t code, const std::string& message) {
        if (GameTimeManager* clock = self.Get()) clock->SyncTimeFail(state, code, message);
      });
}

void GameTimeManager::SyncTimeSuccess(const OrvoNetwork::SyncTimeOutput& answer) {
  const std::int64_t serverSeconds = answer.CurrentUtcTime();
  if (serverSeconds <= 0) {
    SyncTimeFail(OrvoNetwork::ErrorState::Unknown, 0, "The time sync answer holds no server time");
    return;
  }
  // Not compared with the device clock: the server time is there to overrule
  // a wrong one.
  if (serverSeconds < EARLIEST_SERVER_SECONDS) {
    SyncTimeFail(OrvoNetwork::ErrorState::Unknown, 0,
                 "The time sync answer holds a server time before 2020: " + std::to_string(serverSeconds) + " s");
    return;
  }
  lastSyncTime = static_cast<double>(serverSeconds);
  leadTime = LocalCurrentUtcTimeSeconds() - static_cast<std::int64_t>(lastSyncTime);
  // Refreshed before the flags and the notification go out, so listeners read the corrected time
  // and not the one of the last frame.
  UpdateTime();
  EventLogger::LogEventByScene(SYNC_EVENT, "result", "success");
  if (FreeDiamondManager* offer = InstanceManager::Instance().FreeDiamondManager()) offer->HasSyncTimeSuccess = true;
  GameStateManager::Instance().HasSyncTimeSuccess = true;
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_TIME_CORRECT_FROM_SERVER);
}

// Leaves leadTime and the success flags as they are and does not try again; the next attempt comes
// with the next trigger of SyncTime.
void GameTimeManager::SyncTimeFail(OrvoNetwork::ErrorState /*state*/, std::int32_t /*code*/,
                                   const std::string& /*message*/) {
  EventLogger::LogEventByScene(SYNC_EVENT, "result", "fail");
}

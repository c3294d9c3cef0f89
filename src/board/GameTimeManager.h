#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "online/ErrorState.h"
#include "online/SyncTimeOutput.h"
#include "ui/Notification.h"

// The game's clock: the device's UTC seconds corrected by the offset to the
// server measured at the last successful sync, written into the game state
// every frame. Until a sync succeeds the corrected time is the device clock.
//
// It syncs when it is created (so the time is right before the game manager
// starts), at every resume, and, during an installation's first run, every
// time the remote configuration arrives (the first sign-in only then gives
// the user id the sync needs). A failed sync keeps the last offset; an answer
// without a usable server time counts as failed, so the clock never jumps to
// 1970. At a resume the corrected time is refreshed at once, before the
// resume handlers of components made after the clock read it.
//
// Lives on the persistent object "GameTimeManager" under the service root.
class GameTimeManager : public engine::Component {
 public:
  static constexpr const char* SYNC_EVENT = "sync_time";
  // No answer of the backend can lie before the game existed: an earlier
  // server time (an answer in seconds instead of milliseconds, a server with
  // a reset clock) is a failed sync. 2020-01-01 00:00:00 UTC.
  static constexpr std::int64_t EARLIEST_SERVER_SECONDS = 1577836800;

  // The server's UTC seconds of the last successful sync.
  double lastSyncTime = 0.0;
  // Device UTC seconds minus server UTC seconds at the last successful sync.
  std::int64_t leadTime = 0;

  // Asks the backend for its time; nothing without a user id. Requests are
  // not merged: each answer is applied as it arrives.
  void SyncTime();
  void UpdateTime();
  static std::int64_t LocalCurrentUtcTimeSeconds();

  void SyncTimeSuccess(const OrvoNetwork::SyncTimeOutput& answer);
  void SyncTimeFail(OrvoNetwork::ErrorState state, std::int32_t code, const std::string& message);
  void UpdateTimeWhileFirstEnter(const Varkel::Notification& notification);

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  bool listensForRemoteConfig = false;
};

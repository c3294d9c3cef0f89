#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "ui/Notification.h"

// The offline earnings of the board on screen. It notes when the player
// leaves (pause, quit, or the board's end) and, at every return (a resume,
// which the engine also gives every component once at launch, or the
// board's data loaded), measures the time away: the present boxes drop what
// they would have dropped, then a short absence (or the return from a video)
// is paid at once and a longer one opens the offline earnings window.
//
// The window's coins wait in the pending-reward ledger from the moment the
// window is asked for (the leave time is cleared in the same flush), so a
// quit or a kill while it waits or shows pays them at the next start, and
// the next absence is measured from the next leave time. One per scene.
class OfflineMoneyManager : public engine::Component {
 public:
  // The shortest absence, in seconds, that opens the window.
  static constexpr std::int64_t SHOW_OFFLINE_PAGE_INTERVAL = 70;
  static constexpr float CHECK_DELAY_SECONDS = 1.5f;
  static constexpr float WINDOW_DELAY_SECONDS = 0.5f;
  static constexpr float TEST_CHECK_DELAY_SECONDS = 1.0f;
  // The multiple of an absence no OfflineRevenue row holds.
  static constexpr double DEFAULT_VIDEO_MULTIPLE = 2.0;
  static constexpr const char* OFFLINE_COINS_SOURCE = "offline";

  // Starts one return check; ignored while one runs. Every trigger takes the
  // app's ad mark (GameStateManager::IsInAd) for the check and clears it on
  // the next frame.
  void CheckOffline();
  // Stores the corrected now as the board's leave time (keeping the last
  // session's until a return check has read it), flushes the save store at
  // once and renews the offline reminders' forecast.
  void SaveUserLeaveTime();
  // A new UTC day since the leave time resets the daily launch and video
  // counters.
  void CheckSameDay();
  // Counts a return; the 5th and every 10th up to the 50th of a day go to
  // the social network's app events.
  void UpdateActivityAppTimes();
  // The video multiple of the OfflineRevenue row holding the whole absence.
  static double GetTimes(std::int64_t interval);
  // Asks for the offline earnings window for that absence: the coins go to
  // the ledger and the leave time is cleared, in one flush.
  static void ShowOfflineView(std::int64_t interval);

  void OnLevelLoaded(const Varkel::Notification& notification);
  bool IsInCheckOfflineState() const { return isInCheckOfflineState; }

 protected:
  // Listens for CMD_ON_SCENE_DATA_LOADED while it lives.
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // Abandons a running check (nothing paid, the leave time kept) and saves
  // the leave time unless the app quits or the guard below holds.
  void OnDestroy() override;

 private:
  // In an event scene whose timed event has ended the board is not returned
  // to: nothing is saved or checked there.
  static bool IsEndedEventScene();
  engine::Routine FormalCheckOffline();
  engine::Routine TestCheckOffline();
  engine::Routine ClearAdMarkNextFrame();
  void EndCheck();
  void StopListening();

  bool isQuitApplication = false;
  bool isInCheckOfflineState = false;
  // The return being checked comes back from a video (the ad mark, which
  // every return consumes at once).
  bool returnFromAd = false;
  // A return check of this board has read the saved leave time.
  bool leaveTimeRead = false;
  bool listening = false;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

struct OfflineRewardUiItem;

// Schedules the local reminders when the player leaves and cancels them all
// when the player comes back. At a departure it posts up to four reminders of
// the coins earned offline (ids 1001 to 1004, at 1 to 4 reminder spacings,
// from the saved forecasts) and, once the spin wheel is unlocked, the
// free-spin reminder 1010 at the next UTC midnight. The remote
// configuration's mode decides: 0 no reminders at all (not even a
// cancellation), 1 the old style (texts filled with the coins), 2 the new
// style (fixed texts, per-event templates). A departure for an ad's screen
// schedules nothing. Lives under the "Manager" root for the whole process.
//
// Texts are filled by plain "{0}"/"{1}"/"{2}" substitution, never as a format
// string, and cut to MAX_TEXT_BYTES. The offline reminders and the free-spin
// reminder are each scheduled in their own guard: a broken template list
// drops the rest of its own reminders (logged) and nothing else.
class LocalNotificationManager : public engine::Component {
 public:
  static constexpr std::int32_t OFFLINE_INCOME_LOCAL_NOTIFY_ID = 1001;
  static constexpr std::int32_t ENOUGH_SPIN_PLAY_TIMES_NOTIFY_ID = 1010;
  static constexpr int SPACE_EVENT_TEMPLATE_INDEX = 0;
  static constexpr int WAR_EVENT_TEMPLATE_INDEX = 1;
  static constexpr int REVOLUTION_EVENT_TEMPLATE_INDEX = 2;
  static constexpr int CLOSE_LOCAL_NOTIFICATION_INDEX = 0;
  static constexpr int USE_OLD_LOCAL_NOTIFICATION_INDEX = 1;
  static constexpr int USE_NEW_LOCAL_NOTIFICATION_INDEX = 2;
  // Where the new style's rotation restarts once it has passed the end of a
  // list longer than this index.
  static constexpr int NEW_STYLE_ROTATION_RESTART_INDEX = 2;
  // The free spins of a day, quoted by the free-spin reminder.
  static constexpr int DAILY_FREE_SPINS = 3;
  static constexpr std::size_t MAX_TEXT_BYTES = 512;

  // The steps of a departure, after the cancellation.
  void BuildOfflineNotification();
  void BuildNewOfflineNotification();
  void BuildEnoughSpinPlayTimesNotification();

  // The event names the old style puts in place of {2}.
  static std::string EventNameForReminder();

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  // Reads the saved forecasts into the helper; false without a main-board
  // forecast.
  bool LoadForecasts();
  // The event board's forecast for those hours is above zero and the timed
  // event still runs that long.
  bool EventBoardEarnsWithin(int hours) const;
  void Schedule(std::int32_t id, std::int64_t delayMs, const std::string& title, const std::string& content);
  static void Guarded(const char* what, const std::function<void()>& step);
};

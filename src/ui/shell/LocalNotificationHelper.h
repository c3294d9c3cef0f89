#pragma once

#include "foundation/Singleton.h"
#include "rewards/OfflineNotificationModel.h"
#include "ui/shell/LocalNotificationUiConfig.h"

// What the local reminders quote: the forecast of the coins each board would
// earn after 1 to 4 reminder spacings away, and the reminder texts. The
// forecast is recomputed whenever the board's leave time is saved and kept
// as JSON, one for the main board and one for the event board; the texts are
// the built-in English ones until the remote configuration replaces them.
// Lives for the whole process.
class LocalNotificationHelper : public Singleton<LocalNotificationHelper> {
 public:
  // Forecast points, and so offline reminders, per departure.
  static constexpr int ONE_DAY_PUSH_TIMES = 4;

  const ::LocalNotificationUiConfig& LocalNotificationUiConfig();
  void SetLocalNotificationUiConfig(::LocalNotificationUiConfig config) { uiConfig = std::move(config); }

  ::OfflineNotificationModel& OfflineNotificationModel() { return offlineNotificationModel; }

  // The forecast of the board on screen: for i = 1..4, the offline coins of
  // i x CommonDataManager::OfflineNotifyInternal hours, in that order; saved
  // for the main board or the event board, whichever is on screen.
  void UpdateOfflinePush();

 private:
  friend class foundation::BasicSingleton<LocalNotificationHelper, foundation::GameSingletonFamily>;
  LocalNotificationHelper() = default;

  std::optional<::LocalNotificationUiConfig> uiConfig;
  ::OfflineNotificationModel offlineNotificationModel;
};

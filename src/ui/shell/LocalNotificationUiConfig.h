#pragma once

#include <optional>
#include <vector>

#include "engine/json/Json.h"
#include "ui/shell/FreeSpinUiItem.h"
#include "ui/shell/OfflineRewardUiItem.h"

// The texts of the local reminders: the offline-earnings templates and the
// free-spin templates, each list rotated through by the reminders. Comes from
// the remote configuration's "local_notification" object; the built-in
// English texts serve until a sign-in delivers one.
struct LocalNotificationUiConfig {
  std::optional<std::vector<OfflineRewardUiItem>> new_offline_reward;
  std::optional<std::vector<FreeSpinUiItem>> free_spin;

  // One template each, in English.
  static LocalNotificationUiConfig BuiltIn();
  // Read by field name; a missing or null field stays at its default, a field
  // of the wrong JSON type throws engine::JsonError.
  static LocalNotificationUiConfig FromJson(const engine::Json& json);
};

#pragma once

#include <string>

// One offline-earnings reminder template of the remote configuration. With
// `is_common` the fixed `common_notification` is sent; otherwise one of the
// two contents, where {0} is the main board's coins, {1} the event board's
// and {2} the event's name.
struct OfflineRewardUiItem {
  bool is_common = false;
  std::string common_notification;
  std::string notification_content_with_event;
  std::string notification_content_without_event;
  std::string notification_title;
};

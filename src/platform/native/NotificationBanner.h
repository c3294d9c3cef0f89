#pragma once

#include <string>

namespace platform {

// The small banner a delivered local notification shows at the top of the
// window: title and text on a persistent object "NotificationBanner" for a
// few seconds. A newer banner replaces the one on screen.
class NotificationBanner {
 public:
  static constexpr const char* kObjectName = "NotificationBanner";
  static constexpr float kShowSeconds = 4.0f;

  static void Show(const std::string& title, const std::string& content);
};

}  // namespace platform

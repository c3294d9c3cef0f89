#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/native/NativeCall.h"

namespace platform {

// The app's native side on the desktop, one static method per native entry
// point the game's platform bridge calls. Local notifications wait on the
// device clock and, when due, are logged and shown in the window as a small
// banner for a few seconds; one scheduled again under its id replaces the
// earlier one. Vibration shakes the window briefly (without a window it is
// only recorded). The clipboard is the desktop's while a window is open, else
// kept in memory. Native ads have no network here: nothing is ever filled.
//
// Every call is written to a journal that tests read. Main thread only.
class NativeBridge {
 public:
  static void Init(const std::string& clientName, const std::string& serverAddress);

  static void ScheduleLocalNotification(std::int32_t id, std::int64_t delayMs, const std::string& title,
                                        const std::string& content);
  static void CancelLocalNotification(std::int32_t id);
  // True once a notification came due while the app was in the background:
  // the player came back after it.
  static bool IsLocalNotificationDone();

  static void ShowNativeAd(const std::string& displayJson);
  static void InitNativeAds(const std::string& config);
  static bool IsNativeAdFilled(const std::string& placementKey);
  static void DismissNativeAdDialog();

  static void CopyTextToClipboard(const std::string& text);
  static void Vibrate(std::int64_t milliseconds);
  // Opens the game's store page in the browser: the setting store_page of
  // [links] in Config/app_config (logged when it is missing). Nothing is
  // reported back, as on the phone.
  static void goToGooglePlayStore();

  // Shows the notifications that came due; runs every frame once a
  // notification is pending, and before every notification call.
  static void DeliverDueNotifications();

  struct PendingNotification {
    std::int32_t id = 0;
    std::int64_t dueUtcMillis = 0;
    std::string title;
    std::string content;
  };
  static const std::vector<PendingNotification>& Pending();
  // Notifications shown so far, in the order they came due.
  static const std::vector<PendingNotification>& Delivered();
  static const std::vector<NativeCall>& Journal();
  static const std::string& ClipboardText();
  // Durations of the vibrations asked for, in order.
  static const std::vector<std::int64_t>& Vibrations();
  // Forgets everything (tests).
  static void Reset();
};

}  // namespace platform

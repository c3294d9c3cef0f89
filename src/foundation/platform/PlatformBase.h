#pragma once

#include <cstdint>
#include <string>

// What the game asks of the app's native part: local notifications, the
// native-ad dialog, the clipboard and vibration, and the one-time hand-over
// of the client name and the backend address (init). One implementation per
// platform; PlatformHepler holds the one in use.
class PlatformBase {
 public:
  virtual ~PlatformBase() = default;

  virtual void init() = 0;
  virtual void ScheduleLocalNotification(std::int32_t notifyId, std::int64_t delayTimeInMs, const std::string& title,
                                         const std::string& content) = 0;
  virtual void CancelLocalNotification(std::int32_t notifyId) = 0;
  virtual void CancelAllLocalNotifications() = 0;
  virtual bool IsLocalNotificationDone() = 0;
  virtual void ShowNativeAd(const std::string& displayInfo) = 0;
  virtual void InitNativeAds(const std::string& nativeAdsConfig) = 0;
  virtual bool IsNativeAdFilled(const std::string& placementKey) = 0;
  virtual void DismissNativeAd() = 0;
  virtual void CopyToClipBoard(const std::string& text) = 0;
  virtual void Vibrate(std::int64_t millSeconds) = 0;
};

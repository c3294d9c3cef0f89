#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "foundation/platform/PlatformBase.h"

// The platform of the desktop build: every operation is one call of the
// desktop's native side (platform::NativeBridge), with the arguments as
// received. It remembers the ids of the local notifications this process
// scheduled, so a cancel reaches the native side only for those, and a
// cancel-all cancels exactly them.
class DesktopPlatform : public PlatformBase {
 public:
  static constexpr const char* mClientName = "Android_AnTarrow";

  // Asks for the backend address every time; the native side hears of it on
  // the first call.
  void init() override;
  // Where the backend lives now (the development address only while its
  // debug switch is on), installed as the game is put together; without one
  // the address is empty.
  static void SetServerAddressSource(std::function<std::string()> source);
  void ScheduleLocalNotification(std::int32_t notifyId, std::int64_t delayTimeInMs, const std::string& title,
                                 const std::string& content) override;
  // Only an id scheduled in this process is cancelled; it stays remembered.
  void CancelLocalNotification(std::int32_t notifyId) override;
  // Cancels every remembered id, in increasing order, then forgets them all.
  void CancelAllLocalNotifications() override;
  bool IsLocalNotificationDone() override;
  void ShowNativeAd(const std::string& displayInfo) override;
  void InitNativeAds(const std::string& nativeAdsConfig) override;
  bool IsNativeAdFilled(const std::string& placementKey) override;
  void DismissNativeAd() override;
  void CopyToClipBoard(const std::string& text) override;
  void Vibrate(std::int64_t millSeconds) override;

  const std::string& ServerAddress() const { return mServerAddress; }
  // None before the first schedule.
  const std::set<std::int32_t>* CachedNotifyIds() const { return cachedNotifyIds.get(); }

 private:
  bool initialised = false;
  std::string mServerAddress;
  std::unique_ptr<std::set<std::int32_t>> cachedNotifyIds;
};

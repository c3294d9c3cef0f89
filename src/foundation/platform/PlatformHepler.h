#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/MonoSingleton.h"
#include "foundation/platform/AdDisplayInfo.h"
#include "foundation/platform/PlatformBase.h"

// The front through which the game reaches the app's native part. Created on
// first use on the persistent object "PlatformHepler"; at creation it makes
// the desktop platform and initialises it. Every operation forwards to the
// platform when there is one.
class PlatformHepler : public MonoSingleton<PlatformHepler> {
 public:
  void Init();

  void ScheduleLocalNotification(std::int32_t notifyId, std::int64_t delayTimeInMs, const std::string& title,
                                 const std::string& content);
  void CancelAllLocalNotifications();
  void CancelLocalNotification(std::int32_t notifyId);
  // False without a platform.
  bool IsLocalNotificationDone();
  void ShowNativeAd(const DataBase::DataModel::AdDisplayInfo& adDisplay);
  // True without a platform.
  bool IsNativeAdFilled(const std::string& placementKey);
  void DismissNativeAd();
  void CopyToClipborad(const std::string& text);
  // Only while the player's vibration setting is on.
  void Vibrate(std::int64_t millSeconds);
  // A routine that waits `delay` seconds of game time and then runs `action`;
  // it runs only once a caller starts it.
  engine::Routine DelayAction(std::function<void()> action, float delay);

  PlatformBase* Platform() const { return platform.get(); }
  // Test seam: the platform used from now on (none is allowed).
  void SetPlatform(std::unique_ptr<PlatformBase> replacement) { platform = std::move(replacement); }

  // Not read by any operation.
  bool loginFailed = false;

 protected:
  void Awake() override { Init(); }

 private:
  std::unique_ptr<PlatformBase> platform;
};

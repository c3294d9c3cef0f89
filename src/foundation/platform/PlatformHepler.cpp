/*
 * Forwards the game's native requests to the one platform object this front owns and skips them
 * when none is set, so callers need no check of their own. The two queries still answer without a
 * platform, each with its own fixed value. Vibration also depends on a saved setting, and the
 * delay routine uses no platform at all.
 */
#include "foundation/platform/PlatformHepler.h"

#include "foundation/platform/DesktopPlatform.h"
#include "foundation/save/CommonDataManager.h"

void PlatformHepler::Init() {
  platform = std::make_unique<DesktopPlatform>();
  platform->init();
}

void PlatformHepler::ScheduleLocalNotification(std::int32_t notifyId, std::int64_t delayTimeInMs,
                                               const std::string& title, const std::string& content) {
  if (platform) platform->ScheduleLocalNotification(notifyId, delayTimeInMs, title, content);
}

void PlatformHepler::CancelAllLocalNotifications() {
  if (platform) platform->CancelAllLocalNotifications();
}

void PlatformHepler::CancelLocalNotification(std::int32_t notifyId) {
  if (platform) platform->CancelLocalNotification(notifyId);
}

bool PlatformHepler::IsLocalNotificationDone() { return platform && platform->IsLocalNotificationDone(); }

void PlatformHepler::ShowNativeAd(const DataBase::DataModel::AdDisplayInfo& adDisplay) {
  if (platform) platform->ShowNativeAd(adDisplay.ToJson().dump());
}

bool PlatformHepler::IsNativeAdFilled(const std::string& placementKey) {
  return !platform || platform->IsNativeAdFilled(placementKey);
}

void PlatformHepler::DismissNativeAd() {
  if (platform) platform->DismissNativeAd();
}

void PlatformHepler::CopyToClipborad(const std::string& text) {
  if (platform) platform->CopyToClipBoard(text);
}

void PlatformHepler::Vibrate(std::int64_t millSeconds) {
  // The platform is tested first, so without one the saved setting is not read.
  if (platform && CommonDataManager::Instance().HandheldVibrate()) platform->Vibrate(millSeconds);
}

engine::Routine PlatformHepler::DelayAction(std::function<void()> action, float delay) {
  // Both parameters are taken by value, so the coroutine keeps its own copies across the wait. An
  // empty action is skipped, since calling one would throw.
  co_await engine::WaitForSeconds{delay};
  if (action) action();
}

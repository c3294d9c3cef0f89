/*
 * Passes platform requests on to NativeBridge and keeps what has to be remembered on this side:
 * the backend address, whether the native side was initialised, and the ids of scheduled
 * notifications. The address source is shared by the whole process and has to be installed before
 * the first init, since the native side is given the address only then.
 */
#include "foundation/platform/DesktopPlatform.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/native/NativeBridge.h"

using platform::NativeBridge;

namespace {

std::function<std::string()>& ServerAddressSource() {
  // Being local to the function, the source is built on first use, so it can be installed at any
  // point of the start-up.
  static std::function<std::string()> source;
  return source;
}

}  // namespace

void DesktopPlatform::SetServerAddressSource(std::function<std::string()> source) {
  ServerAddressSource() = std::move(source);
}

void DesktopPlatform::init() {
  // Fetched ahead of the early return, so ServerAddress() follows the source on later calls too.
  // The source is tested first because calling an empty std::function throws.
  mServerAddress = ServerAddressSource() ? ServerAddressSource()() : std::string();
  if (initialised) return;
  engine::Log::Info("Android Init");
  initialised = true;
  NativeBridge::Init(mClientName, mServerAddress);
}

void DesktopPlatform::ScheduleLocalNotification(std::int32_t notifyId, std::int64_t delayTimeInMs,
                                                const std::string& title, const std::string& content) {
  if (!cachedNotifyIds) cachedNotifyIds = std::make_unique<std::set<std::int32_t>>();
  // An id scheduled twice is held once, so a cancel-all cancels it once.
  cachedNotifyIds->insert(notifyId);
  NativeBridge::ScheduleLocalNotification(notifyId, delayTimeInMs, title, content);
}

void DesktopPlatform::CancelLocalNotification(std::int32_t notifyId) {
  if (cachedNotifyIds && cachedNotifyIds->count(notifyId) != 0) NativeBridge::CancelLocalNotification(notifyId);
}

void DesktopPlatform::CancelAllLocalNotifications() {
  if (!cachedNotifyIds) return;
  // CancelLocalNotification must leave the set unchanged: erasing the id there would invalidate
  // the iterator of this loop.
  for (const std::int32_t id : *cachedNotifyIds) CancelLocalNotification(id);
  // The set itself stays, so CachedNotifyIds() gives an empty set from here on, not null.
  cachedNotifyIds->clear();
}

bool DesktopPlatform::IsLocalNotificationDone() { return NativeBridge::IsLocalNotificationDone(); }

void DesktopPlatform::ShowNativeAd(const std::string& displayInfo) { NativeBridge::ShowNativeAd(displayInfo); }

void DesktopPlatform::InitNativeAds(const std::string& nativeAdsConfig) {
  NativeBridge::InitNativeAds(nativeAdsConfig);
}

bool DesktopPlatform::IsNativeAdFilled(const std::string& placementKey) {
  return NativeBridge::IsNativeAdFilled(placementKey);
}

void DesktopPlatform::DismissNativeAd() { NativeBridge::DismissNativeAdDialog(); }

void DesktopPlatform::CopyToClipBoard(const std::string& text) { NativeBridge::CopyTextToClipboard(text); }

void DesktopPlatform::Vibrate(std::int64_t millSeconds) { NativeBridge::Vibrate(millSeconds); }

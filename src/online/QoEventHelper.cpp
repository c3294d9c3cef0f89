/*
 * Connects the game to the analytics tracker: it gathers device and account facts, configures the
 * tracker, and turns ad and purchase reports into tracker calls. InitQOTrack does the setup and
 * may be called repeatedly, with the isInitCommonData flag keeping the common data to a single
 * build. The tracking methods keep no state of their own; ad events first need their network name
 * matched to a known platform, while purchases go straight through.
 */
#include "online/QoEventHelper.h"

#include "ads/VideoAdsManager.h"
#include "board/AppRun.h"
#include "devtools/DebugManager.h"
#include "engine/net/NetworkReachability.h"
#include "foundation/AppConfig.h"
#include "foundation/save/CommonDataManager.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "online/QoDebugMode.h"
#include "online/QoEventTracker.h"
#include "online/RemoteDataManager.h"
#include "platform/attribution/AttributionSdk.h"

namespace {

using QoEventSystem::QoEventTracker;

// Takes a one-time picture of the common data. Country and the time members are not set here;
// PopulateData later derives country from country_code and keeps each batch's own time.
QoEventSystem::QoEventBaseData BuildCommonData() {
  using Facts = OrvoNetwork::OrvoDeviceCommonInfoFetcher;
  const CommonDataManager& saved = CommonDataManager::Instance();
  QoEventSystem::QoEventBaseData data;
  data.bundle_id = AppConfig::PackageName();
  data.app_name = AppConfig::BossName();
  data.platform = Facts::Platform();
  data.app_version = AppRun::AppVersion();
  data.os_version = Facts::OSTypeVersion();
  // Only a local network connection counts as wifi; any other reachability result gives false.
  data.wifi = engine::NetworkReachability::Current() == engine::Reachability::LocalNetwork;
  data.country_code = saved.UserCountry();
  data.user_id = saved.UserID();
  data.customer_user_id = saved.CustomerUserID();
  data.appsflyer_device_id = platform::AttributionSdk::DeviceId();
  data.user_group = std::to_string(saved.UserGroup());
  data.device_type = Facts::DeviceModel();
  // This platform has no vendor or advertiser ids of the other store.
  data.idfv = "";
  data.idfa = "";
  data.android_id = Facts::DeviceId();
  data.gaid = Facts::AdvertiseId();
  return data;
}

}  // namespace

void QoEventHelper::InitQOTrack(bool /*ignored*/) {
  // Without a user id nothing is configured and the flag stays unset, so a later call can still do
  // the full setup.
  if (CommonDataManager::Instance().UserID().empty()) return;
  QoEventTracker& tracker = QoEventTracker::Instance();
  // Later calls skip this block, so facts such as wifi or country keep their first values, while
  // the host choice, ad config and intervals below are refreshed every time.
  if (!isInitCommonData) {
    isInitCommonData = true;
    tracker.ConfigCommonData(BuildCommonData());
  }
  QoEventSystem::QoDebugMode::isDevHost = DebugManager::Instance().IsDevelopmentServer();
  tracker.ConfigAdConfig(RemoteDataManager::Instance().AdsConfig.value_or(""));
  tracker.ConfigADSDKEventsSendingInterval(SDKInternelInterval);
  tracker.ConfigBehaviorEventsSendingInterval(BehaviorEventsSendingInterval);
  tracker.ConfigMonetizationEventsSendingInterval(MonetizationEventsSendingInterval);
}

std::optional<QoEventSystem::QoEventAdPlatformEnum> QoEventHelper::mConvertPlatform(const std::string& networkName) {
  return QoEventSystem::QoEventEnumNames::PlatformNamed(networkName);
}

void QoEventHelper::TrackVideoEvent(const std::string& networkName, AdPlaceName place,
                                    const std::string& placementId) {
  const auto platform = mConvertPlatform(networkName);
  // A network name that matches no platform exactly, letter case included, drops the event
  // silently.
  if (!platform) return;
  QoEventTracker::Instance().TrackAdEvent(QoEventSystem::QoMonetizationEventEnum::video_imp, *platform,
                                          VideoAdsManager::PlaceName(place), placementId, "");
}

// Works like TrackVideoEvent, except that the place arrives as text and needs no name lookup.
void QoEventHelper::TrackInterstitalEvent(const std::string& networkName, const std::string& place,
                                          const std::string& placementId) {
  const auto platform = mConvertPlatform(networkName);
  if (!platform) return;
  QoEventTracker::Instance().TrackAdEvent(QoEventSystem::QoMonetizationEventEnum::interstitial_imp, *platform,
                                          place, placementId, "");
}

void QoEventHelper::TrackIAPEvent(double price, const std::string& productName, const std::string& currencyCode,
                                  const std::string& productId, const std::string& receipt) {
  // The tracker takes product id and name before the price, unlike this method's own parameters;
  // both ids and names are strings, so a swap would compile.
  QoEventTracker::Instance().TrackIAPEvent(QoEventSystem::QoMonetizationEventEnum::iap, productId, productName, price,
                                           currencyCode, receipt);
}

// Takes the same route as TrackIAPEvent and differs only in the event kind, which is what tells
// subscriptions from single purchases.
void QoEventHelper::ReportSubEvent(double price, const std::string& productName, const std::string& currencyCode,
                                   const std::string& productId, const std::string& receipt) {
  QoEventTracker::Instance().TrackIAPEvent(QoEventSystem::QoMonetizationEventEnum::subscription, productId,
                                           productName, price, currencyCode, receipt);
}

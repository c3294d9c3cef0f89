/*
 * Maps the analytics enums to their wire names and platform names back to enum values. Each table
 * is indexed by the enumerator's number, so its entries must keep the order of the enum in the
 * header; a swapped pair would compile and send wrong names.
 */
#include "online/QoEventEnums.h"

namespace QoEventSystem {
namespace {

constexpr std::array<const char*, 6> kMonetization = {"ad_imp", "ad_click", "video_imp", "interstitial_imp", "iap",
                                                      "subscription"};
constexpr std::array<const char*, 13> kAdSdk = {"launch",     "request",           "fill",           "fill_failed",
                                                "impression", "click",             "mediation_request",
                                                "mediation_fill", "ready",         "not_ready",      "try_play",
                                                "will_play",  "close"};
constexpr std::array<const char*, 3> kFormat = {"native", "video", "interstitials"};
// The closing "count" is an ordinary entry here, so PlatformNamed("count") finds a value too.
constexpr std::array<const char*, 22> kPlatform = {
    "fb_an",     "admob",      "vungle",    "applovin", "adcolony", "youappi",  "tapjoy",    "mopub",
    "altamob",   "duapp",      "yeahmobi",  "weinisi",  "vendorads", "chartboost", "appnext", "fyber",
    "ironsource", "mobvista",  "trialpay",  "promotion", "bytedance_union", "count"};

}  // namespace

// The index is not range-checked, so the value must be a declared enumerator.
std::string QoEventEnumNames::Of(QoMonetizationEventEnum value) { return kMonetization[static_cast<std::size_t>(value)]; }
std::string QoEventEnumNames::Of(QoEventAdSDKInternalEventEnum value) { return kAdSdk[static_cast<std::size_t>(value)]; }
std::string QoEventEnumNames::Of(QoAdFormatNameEnum value) { return kFormat[static_cast<std::size_t>(value)]; }
std::string QoEventEnumNames::Of(QoEventAdPlatformEnum value) { return kPlatform[static_cast<std::size_t>(value)]; }

std::optional<QoEventAdPlatformEnum> QoEventEnumNames::PlatformNamed(std::string_view name) {
  for (std::size_t i = 0; i < kPlatform.size(); ++i) {
    // The position found is the enum value: "admob" matches at 1 and yields admob, while "AdMob"
    // matches nothing.
    if (name == kPlatform[i]) return static_cast<QoEventAdPlatformEnum>(i);
  }
  return std::nullopt;
}

}  // namespace QoEventSystem

/*
 * Declares the analytics enums together with the lookups that turn them into text and, for
 * platforms, back again.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace QoEventSystem {

// The value names go on the wire.
enum class QoMonetizationEventEnum { ad_imp, ad_click, video_imp, interstitial_imp, iap, subscription };
enum class QoEventAdSDKInternalEventEnum {
  launch, request, fill, fill_failed, impression, click, mediation_request, mediation_fill, ready, not_ready,
  try_play, will_play, close
};
enum class QoAdFormatNameEnum { native, video, interstitials };
// Values must run from 0 without gaps, because the name table is indexed by them and PlatformNamed
// casts a table position back to this type. A new platform needs its name at the same position in
// that table.
enum class QoEventAdPlatformEnum {
  fb_an, admob, vungle, applovin, adcolony, youappi, tapjoy, mopub, altamob, duapp, yeahmobi, weinisi, vendorads,
  chartboost, appnext, fyber, ironsource, mobvista, trialpay, promotion, bytedance_union, count
};

class QoEventEnumNames {
 public:
  static std::string Of(QoMonetizationEventEnum value);
  static std::string Of(QoEventAdSDKInternalEventEnum value);
  static std::string Of(QoAdFormatNameEnum value);
  static std::string Of(QoEventAdPlatformEnum value);
  // The platform of exactly that name (letter case included).
  static std::optional<QoEventAdPlatformEnum> PlatformNamed(std::string_view name);
};

}  // namespace QoEventSystem

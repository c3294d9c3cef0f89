#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/OrvoVideoAdType.h"
#include "ads/WzInterstitialAdPlatform.h"
#include "online/QoEventEnums.h"

// Names of the ad networks and the conversions between the enumerations that
// number them, read from the networks' rows (AdNetworkTable).
namespace OrvoAdNetworkNames {

// The enumerator's name ("admob", "fb_an", "count").
std::string Of(OrvoVideoAdType network);
std::string Of(WzInterstitialAdPlatform network);
// The enumerator of exactly that name (letter case included), `count` too.
std::optional<OrvoVideoAdType> VideoNetworkNamed(std::string_view name);
std::optional<WzInterstitialAdPlatform> InterstitialNetworkNamed(std::string_view name);
// The same network on the other side (`count` for `count`).
WzInterstitialAdPlatform ToInterstitial(OrvoVideoAdType network);
OrvoVideoAdType ToVideo(WzInterstitialAdPlatform network);
// The analytics platform of the same name; `count` for a name analytics does
// not know.
QoEventSystem::QoEventAdPlatformEnum ToAnalytics(OrvoVideoAdType network);
QoEventSystem::QoEventAdPlatformEnum ToAnalytics(WzInterstitialAdPlatform network);

}  // namespace OrvoAdNetworkNames

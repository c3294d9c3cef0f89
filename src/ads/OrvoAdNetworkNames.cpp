/*
 * Translates between the ad network enumerations and their names by finding the network's row in
 * AdNetworkTable and reading the wanted column. `count` has no row, so it is handled apart:
 * lookups by enumerator read a missing row as `count`, and lookups by name test for it first.
 */
#include "ads/OrvoAdNetworkNames.h"

#include "ads/AdNetworkTable.h"

namespace OrvoAdNetworkNames {
namespace {

// The name of both enumerations' `count`, which has no row.
constexpr const char* kCount = "count";

// Matches by name, not by number. A null row asks for "count", and a name that analytics does not
// know falls through value_or to the same enumerator.
QoEventSystem::QoEventAdPlatformEnum AnalyticsOf(const AdNetworkRow* row) {
  return QoEventSystem::QoEventEnumNames::PlatformNamed(row != nullptr ? row->analyticsName : kCount)
      .value_or(QoEventSystem::QoEventAdPlatformEnum::count);
}

}  // namespace

std::string Of(OrvoVideoAdType network) {
  const AdNetworkRow* row = AdNetworkTable::Of(network);
  return row != nullptr ? row->name : kCount;
}

// Goes through the video side so that the name is read in one place; `count` maps to `count` and
// gives "count".
std::string Of(WzInterstitialAdPlatform network) { return Of(ToVideo(network)); }

std::optional<OrvoVideoAdType> VideoNetworkNamed(std::string_view name) {
  // Without this test "count" would find no row and come back empty, like an unknown name.
  if (name == kCount) return OrvoVideoAdType::count;
  if (const AdNetworkRow* row = AdNetworkTable::Named(name)) return row->video;
  return std::nullopt;
}

std::optional<WzInterstitialAdPlatform> InterstitialNetworkNamed(std::string_view name) {
  if (name == kCount) return WzInterstitialAdPlatform::count;
  if (const AdNetworkRow* row = AdNetworkTable::Named(name)) return row->interstitial;
  return std::nullopt;
}

WzInterstitialAdPlatform ToInterstitial(OrvoVideoAdType network) {
  const AdNetworkRow* row = AdNetworkTable::Of(network);
  return row != nullptr ? row->interstitial : WzInterstitialAdPlatform::count;
}

OrvoVideoAdType ToVideo(WzInterstitialAdPlatform network) {
  const AdNetworkRow* row = AdNetworkTable::Of(network);
  return row != nullptr ? row->video : OrvoVideoAdType::count;
}

QoEventSystem::QoEventAdPlatformEnum ToAnalytics(OrvoVideoAdType network) {
  return AnalyticsOf(AdNetworkTable::Of(network));
}

QoEventSystem::QoEventAdPlatformEnum ToAnalytics(WzInterstitialAdPlatform network) {
  return AnalyticsOf(AdNetworkTable::Of(network));
}

}  // namespace OrvoAdNetworkNames

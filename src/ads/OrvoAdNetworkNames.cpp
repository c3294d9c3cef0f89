#include "ads/OrvoAdNetworkNames.h"

#include <array>

namespace OrvoAdNetworkNames {
namespace {

constexpr std::array<const char*, 11> kNames = {"vungle",    "applovin", "adcolony", "ironsource",
                                                "fyber",     "vendorads", "admob",   "fb_an",
                                                "chartboost", "bytedance_union", "count"};

std::optional<int> IndexNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<int>(i);
  }
  return std::nullopt;
}

QoEventSystem::QoEventAdPlatformEnum AnalyticsNamed(const std::string& name) {
  return QoEventSystem::QoEventEnumNames::PlatformNamed(name).value_or(QoEventSystem::QoEventAdPlatformEnum::count);
}

}  // namespace

std::string Of(OrvoVideoAdType network) {
  const auto index = static_cast<std::size_t>(network);
  return index < kNames.size() ? kNames[index] : "count";
}

std::string Of(WzInterstitialAdPlatform network) { return Of(ToVideo(network)); }

std::optional<OrvoVideoAdType> VideoNetworkNamed(std::string_view name) {
  if (auto index = IndexNamed(name)) return static_cast<OrvoVideoAdType>(*index);
  return std::nullopt;
}

std::optional<WzInterstitialAdPlatform> InterstitialNetworkNamed(std::string_view name) {
  if (auto index = IndexNamed(name)) return static_cast<WzInterstitialAdPlatform>(*index);
  return std::nullopt;
}

WzInterstitialAdPlatform ToInterstitial(OrvoVideoAdType network) {
  return static_cast<WzInterstitialAdPlatform>(static_cast<int>(network));
}

OrvoVideoAdType ToVideo(WzInterstitialAdPlatform network) {
  return static_cast<OrvoVideoAdType>(static_cast<int>(network));
}

QoEventSystem::QoEventAdPlatformEnum ToAnalytics(OrvoVideoAdType network) { return AnalyticsNamed(Of(network)); }

QoEventSystem::QoEventAdPlatformEnum ToAnalytics(WzInterstitialAdPlatform network) {
  return AnalyticsNamed(Of(network));
}

}  // namespace OrvoAdNetworkNames

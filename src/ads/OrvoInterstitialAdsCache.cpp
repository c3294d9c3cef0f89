/*
 * Fits the interstitial mediator's calls to the shared OrvoAdsCacheCore, which holds the filled
 * ids and the show counts. Config hands the core its cap lists. After that a fill enters through
 * CacheReadyInterstitial, is looked at with the Get calls or claimed with the Take calls, and its
 * show is counted through OnShowInterstitial.
 */
#include "ads/OrvoInterstitialAdsCache.h"

#include "ads/OrvoAdDebug.h"
#include "ads/OrvoAdDerivedSettings.h"
#include "ads/OrvoAdNetworkNames.h"
#include "engine/text/Placeholders.h"

namespace {

// "intertitial" is the text as the strategy's error log has always read.
void ReportEmptyId(const std::string& platformName) {
  OrvoAdDebug::LogInterstitialStrategyError(
      engine::Placeholders::Fill("about to cache {0} intertitial, but the placement id is empty", {platformName}));
}

}  // namespace

// The default period applies until Config passes another to the core.
OrvoInterstitialAdsCache::OrvoInterstitialAdsCache(Clock clock)
    : core(OrvoAdDerivedSettings::kDefaultInterstitialCapResetSeconds, &ReportEmptyId, std::move(clock)) {}

void OrvoInterstitialAdsCache::Config(const std::vector<WzInterstitialPlacementModel>& placementModels,
                                      int capRestInterval) {
  std::vector<OrvoAdsCacheCore<WzInterstitialAdPlatform>::CapList> lists;
  for (const auto& model : placementModels) {
    // The reference stays valid because lists does not grow again until the next pass. A "global"
    // model with rows a (cap 3) and b (cap 1) becomes one list holding {a, 3} and {b, 1} in that
    // order.
    auto& list = lists.emplace_back();
    list.placementKey = model.PlacementKey;
    for (const auto& row : model.PlacementIdsArray) list.rows.push_back({row.PlacementId, row.Cap});
  }
  core.Config(std::move(lists), capRestInterval);
}

bool OrvoInterstitialAdsCache::IsCapReached(const std::string& placementId, const std::string& /*placementKey*/) {
  return core.IsCapReached(placementId);
}

void OrvoInterstitialAdsCache::CacheReadyInterstitial(WzInterstitialAdPlatform aPlatform,
                                                      const std::string& aPlacementId,
                                                      const std::string& /*placementKey*/) {
  // The network goes in twice: as the enumerator that identifies it in a cached item, and as text,
  // the form ReportEmptyId needs for its message.
  core.CacheReady(aPlatform, OrvoAdNetworkNames::Of(aPlatform), aPlacementId);
}

// Unlike the Take and Get calls, this one passes the key on; ShowsLeft looks up its count by the
// same pair of id and key.
void OrvoInterstitialAdsCache::OnShowInterstitial(const std::string& aPlacementId, const std::string& placementKey) {
  core.OnPlay(aPlacementId, placementKey);
}

std::optional<OrvoInterstitialAdCacheItem> OrvoInterstitialAdsCache::TakeInterstitial(
    const std::string& placementId, const std::string& /*placementKey*/) {
  return core.Take(placementId);
}

std::optional<OrvoInterstitialAdCacheItem> OrvoInterstitialAdsCache::TakeAnyIntertitial(
    const std::string& /*placementKey*/) {
  return core.TakeAny();
}

std::optional<OrvoInterstitialAdCacheItem> OrvoInterstitialAdsCache::GetInterstitial(
    const std::string& placementId, const std::string& /*placementKey*/) const {
  return core.Get(placementId);
}

std::optional<OrvoInterstitialAdCacheItem> OrvoInterstitialAdsCache::GetAnyInterstitial(
    const std::string& /*placementKey*/) const {
  return core.GetAny();
}

/*
 * Adapts the shared cache core to rewarded video: it turns placement models into the core's cap
 * lists and forwards each item operation. Configuring supplies the caps, a loaded video is
 * recorded under its placement id, and a play is reported separately from taking the item.
 */
#include "ads/OrvoVideoAdsCache.h"

#include "ads/OrvoAdDebug.h"
#include "ads/OrvoAdDerivedSettings.h"
#include "ads/OrvoAdNetworkNames.h"
#include "engine/text/Placeholders.h"

namespace {

// Handed to the core as its callback for an empty placement id; the name it prints is the one
// CacheReadyVideo passes along.
void ReportEmptyId(const std::string& platformName) {
  OrvoAdDebug::LogVideoStrategyError(
      engine::Placeholders::Fill("about to cache {0} video, but the placement id is empty", {platformName}));
}

}  // namespace

OrvoVideoAdsCache::OrvoVideoAdsCache(Clock clock)
    : core(OrvoAdDerivedSettings::kDefaultVideoCapResetSeconds, &ReportEmptyId, std::move(clock)) {}

// Copies each model to one cap list, in the same order, keeping only ids and caps. The network is
// dropped here, as the core learns it when a video is cached.
void OrvoVideoAdsCache::Config(const std::vector<OrvoVideoPlacementModel>& placementModels, int capRestInterval) {
  std::vector<OrvoAdsCacheCore<OrvoVideoAdType>::CapList> lists;
  for (const auto& model : placementModels) {
    // The reference stays valid because the vector grows only once per pass, before the rows are
    // filled in.
    auto& list = lists.emplace_back();
    list.placementKey = model.placementKey;
    for (const auto& row : model.placementIdModels) list.rows.push_back({row.placementId, row.cap});
  }
  core.Config(std::move(lists), capRestInterval);
}

bool OrvoVideoAdsCache::IsCapReached(const std::string& placementId, const std::string& /*placementKey*/) {
  return core.IsCapReached(placementId);
}

void OrvoVideoAdsCache::CacheReadyVideo(OrvoVideoAdType aPlatform, const std::string& aPlacementId,
                                        const std::string& /*placementKey*/) {
  // The network's name travels with its enumerator because the core is generic and has no names of
  // its own to report.
  core.CacheReady(aPlatform, OrvoAdNetworkNames::Of(aPlatform), aPlacementId);
}

void OrvoVideoAdsCache::OnPlayVideo(const std::string& aPlacementId, const std::string& placementKey) {
  // Unlike the lookups, this passes the placement key on, just as ShowsLeft does when it reads the
  // remaining shows.
  core.OnPlay(aPlacementId, placementKey);
}

std::optional<OrvoVideoAdCacheItem> OrvoVideoAdsCache::TakeVideo(const std::string& placementId,
                                                                 const std::string& /*placementKey*/) {
  return core.Take(placementId);
}

std::optional<OrvoVideoAdCacheItem> OrvoVideoAdsCache::TakeAnyVideo(const std::string& /*placementKey*/) {
  return core.TakeAny();
}

std::optional<OrvoVideoAdCacheItem> OrvoVideoAdsCache::GetVideo(const std::string& placementId,
                                                                const std::string& /*placementKey*/) const {
  return core.Get(placementId);
}

std::optional<OrvoVideoAdCacheItem> OrvoVideoAdsCache::GetAnyVideo(const std::string& /*placementKey*/) const {
  return core.GetAny();
}

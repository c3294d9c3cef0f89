#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/OrvoAdsCacheCore.h"
#include "ads/OrvoInterstitialAdCacheItem.h"
#include "ads/OrvoInterstitialInitializationModel.h"

// The interstitial mediator's record of which placement ids hold a loaded
// interstitial and how many more shows each may have in the current cap
// period (the rules are OrvoAdsCacheCore's). One per mediator, in memory
// only: a launch starts it empty with a period of 1200 s. The placement key
// arguments of the item operations are not used: items are held per id.
class OrvoInterstitialAdsCache {
 public:
  using Clock = OrvoAdsCacheCore<WzInterstitialAdPlatform>::Clock;

  explicit OrvoInterstitialAdsCache(Clock clock = &engine::Time::Realtime);

  void Config(const std::vector<WzInterstitialPlacementModel>& placementModels, int capRestInterval);
  bool IsCapReached(const std::string& placementId, const std::string& placementKey);
  void CacheReadyInterstitial(WzInterstitialAdPlatform aPlatform, const std::string& aPlacementId,
                              const std::string& placementKey);
  void OnShowInterstitial(const std::string& aPlacementId, const std::string& placementKey);
  bool HasCache() const { return core.HasCache(); }
  bool HasCacheAtPlacementId(const std::string& placementId) const { return core.HasCacheAtPlacementId(placementId); }
  bool HasCacheAtPlacementKey(const std::string& placementKey) const {
    return core.HasCacheAtPlacementKey(placementKey);
  }
  std::optional<OrvoInterstitialAdCacheItem> TakeInterstitial(const std::string& placementId,
                                                              const std::string& placementKey);
  // The name is spelled so where the mediation calls it.
  std::optional<OrvoInterstitialAdCacheItem> TakeAnyIntertitial(const std::string& placementKey);
  std::optional<OrvoInterstitialAdCacheItem> GetInterstitial(const std::string& placementId,
                                                             const std::string& placementKey) const;
  std::optional<OrvoInterstitialAdCacheItem> GetAnyInterstitial(const std::string& placementKey) const;
  void ClearCache() { core.ClearCache(); }
  void ClearCap() { core.ClearCap(); }

  int CapResetInterval() const { return core.CapResetInterval(); }
  std::optional<int> ShowsLeft(const std::string& placementId, const std::string& placementKey) const {
    return core.ShowsLeft(placementId, placementKey);
  }

 private:
  OrvoAdsCacheCore<WzInterstitialAdPlatform> core;
};

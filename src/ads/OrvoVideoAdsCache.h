#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/OrvoAdsCacheCore.h"
#include "ads/OrvoVideoAdCacheItem.h"
#include "ads/OrvoVideoInitializationModel.h"

// The rewarded-video mediator's record of which placement ids hold a loaded
// video and how many more shows each may have in the current cap period (the
// rules are OrvoAdsCacheCore's). One per mediator, in memory only: a launch
// starts it empty with a period of 1800 s. The placement key arguments of the
// item operations are not used: items are held per placement id.
class OrvoVideoAdsCache {
 public:
  using Clock = OrvoAdsCacheCore<OrvoVideoAdType>::Clock;

  explicit OrvoVideoAdsCache(Clock clock = &engine::Time::Realtime);

  void Config(const std::vector<OrvoVideoPlacementModel>& placementModels, int capRestInterval);
  bool IsCapReached(const std::string& placementId, const std::string& placementKey);
  void CacheReadyVideo(OrvoVideoAdType aPlatform, const std::string& aPlacementId, const std::string& placementKey);
  void OnPlayVideo(const std::string& aPlacementId, const std::string& placementKey);
  bool HasCache() const { return core.HasCache(); }
  bool HasCacheAtPlacementId(const std::string& placementId) const { return core.HasCacheAtPlacementId(placementId); }
  bool HasCacheAtPlacementKey(const std::string& placementKey) const {
    return core.HasCacheAtPlacementKey(placementKey);
  }
  std::optional<OrvoVideoAdCacheItem> TakeVideo(const std::string& placementId, const std::string& placementKey);
  std::optional<OrvoVideoAdCacheItem> TakeAnyVideo(const std::string& placementKey);
  std::optional<OrvoVideoAdCacheItem> GetVideo(const std::string& placementId, const std::string& placementKey) const;
  std::optional<OrvoVideoAdCacheItem> GetAnyVideo(const std::string& placementKey) const;
  void ClearCache() { core.ClearCache(); }
  void ClearCap() { core.ClearCap(); }

  int CapResetInterval() const { return core.CapResetInterval(); }
  std::optional<int> ShowsLeft(const std::string& placementId, const std::string& placementKey) const {
    return core.ShowsLeft(placementId, placementKey);
  }

 private:
  OrvoAdsCacheCore<OrvoVideoAdType> core;
};

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/OrvoAdsWorkDispatcherCore.h"
#include "ads/OrvoVideoMediationTraits.h"
#include "ads/OrvoVideoRequestAbstractStrategy.h"
#include "ads/OrvoVideoRequestState.h"

// The rewarded-video mediator's working core, under the video names.
class OrvoVideoWorkDispatcher : public OrvoAdsWorkDispatcherCore<OrvoVideoMediationTraits> {
 public:
  using OrvoAdsWorkDispatcherCore::OrvoAdsWorkDispatcherCore;

  // One request pass. The scenario and the reset flag are kept for the
  // callers' sake and change nothing.
  void RequestVideo(const std::string& placementKey, const std::optional<OrvoVideoPlacementIdModel>& preferredIdModel,
                    const std::optional<std::string>& scenario = std::nullopt,
                    bool resetRequestStateIfCannotLoadAnyPlacement = false);
  void OnVideoPlayFailed(OrvoVideoAdType platform, const std::string& placementId,
                         const std::optional<std::string>& error);
  void OnVideoClose(OrvoVideoAdType platform, const std::string& placementId, bool receivedReward);
  // The adapter asked to show, or null when nothing could be shown.
  OrvoAdTurk* PlayVideo(const std::string& placementKey);
  std::optional<OrvoVideoAdCacheItem> GetTopPriorityReadyVideo(const std::string& placementKey) const;
  const std::shared_ptr<OrvoVideoAdsCache>& VideoCache() const { return CacheOf(); }
};

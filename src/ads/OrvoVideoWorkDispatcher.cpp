/*
 * Translates the video events and requests into the shared core's calls. A request, a failed play
 * and a close each end in one RequestPass, so loading continues without a timer here.
 */
#include "ads/OrvoVideoWorkDispatcher.h"

void OrvoVideoWorkDispatcher::RequestVideo(const std::string& placementKey,
                                           const std::optional<OrvoVideoPlacementIdModel>& preferredIdModel,
                                           const std::optional<std::string>& /*scenario*/,
                                           bool /*resetRequestStateIfCannotLoadAnyPlacement*/) {
  RequestPass(placementKey, preferredIdModel);
}

void OrvoVideoWorkDispatcher::OnVideoPlayFailed(OrvoVideoAdType /*platform*/, const std::string& /*placementId*/,
                                                const std::optional<std::string>& /*error*/) {
  // No row is preferred after a failure; the pass covers the global placement, whichever id
  // failed.
  RequestPass(kGlobal, std::nullopt);
}

void OrvoVideoWorkDispatcher::OnVideoClose(OrvoVideoAdType platform, const std::string& placementId,
                                           bool /*receivedReward*/) {
  // The id just closed becomes the preferred row of the next pass, again for the global placement.
  RequestPass(kGlobal, OrvoVideoMediationTraits::MakeIdModel(platform, placementId));
}

OrvoAdTurk* OrvoVideoWorkDispatcher::PlayVideo(const std::string& placementKey) { return Show(placementKey); }

std::optional<OrvoVideoAdCacheItem> OrvoVideoWorkDispatcher::GetTopPriorityReadyVideo(
    const std::string& placementKey) const {
  return TopPriorityReady(placementKey);
}

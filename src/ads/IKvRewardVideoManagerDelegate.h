#pragma once

#include <optional>
#include <string>

#include "ads/KvRewardVideoStatus.h"
#include "ads/OrvoVideoAdType.h"

// How the rewarded-video mediator tells its front what happened.
class IKvRewardVideoManagerDelegate {
 public:
  virtual ~IKvRewardVideoManagerDelegate() = default;

  virtual void videoDidUpdateStatus(KvRewardVideoStatus status) = 0;
  // Error empty or none: the show started.
  virtual void videoWillStartPlayingWithPlatform(OrvoVideoAdType platform, const std::string& placementId,
                                                 const std::optional<std::string>& error) = 0;
  virtual void videoDidFinishedWithPlatform(OrvoVideoAdType platform, const std::string& placementId,
                                            bool receivedReward) = 0;
};

#pragma once

#include <optional>
#include <string>

#include "ads/OrvoVideoAdType.h"

// How a network adapter reports to the rewarded-video mediator. Each call
// names the network and the placement id as configured. Note the order: 5 is
// the close, 6 the click (the interstitial twin has them the other way
// round), so wire callbacks by name, never by position.
class IKvRewardVideoManager {
 public:
  virtual ~IKvRewardVideoManager() = default;

  // 0: a load was sent to the network.
  virtual void videoDidRequest(OrvoVideoAdType network, const std::string& placementId) = 0;
  // 1: a video for the id is ready.
  virtual void videoLoaded(OrvoVideoAdType network, const std::string& placementId) = 0;
  // 2: the load failed.
  virtual void videoDidLoadFailed(OrvoVideoAdType network, const std::string& placementId,
                                  const std::string& error) = 0;
  // 3: the video starts (no error) or cannot be shown (the error, e.g. "not playable").
  virtual void videoWillStart(OrvoVideoAdType network, const std::string& placementId,
                              const std::optional<std::string>& error) = 0;
  // 4: the network counted an impression.
  virtual void videoDidImpression(OrvoVideoAdType network, const std::string& placementId) = 0;
  // 5: closed, with or without the reward.
  virtual void videoClosedWithReward(OrvoVideoAdType network, const std::string& placementId, bool rewarded) = 0;
  // 6: clicked.
  virtual void videoDidClick(OrvoVideoAdType network, const std::string& placementId) = 0;
};

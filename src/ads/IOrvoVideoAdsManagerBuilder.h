#pragma once

#include <memory>

#include "ads/IOrvoVideoAdsManager.h"

// Makes the rewarded-video mediation front the facade drives.
class IOrvoVideoAdsManagerBuilder {
 public:
  virtual ~IOrvoVideoAdsManagerBuilder() = default;
  virtual std::shared_ptr<IOrvoVideoAdsManager> VideoManager() = 0;
};

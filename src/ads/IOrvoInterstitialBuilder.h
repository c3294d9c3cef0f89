#pragma once

#include <memory>

#include "ads/IOrvoInterstitialManager.h"

// Makes the interstitial mediation front the facade drives.
class IOrvoInterstitialBuilder {
 public:
  virtual ~IOrvoInterstitialBuilder() = default;
  virtual std::shared_ptr<IOrvoInterstitialManager> InterstitialManager() = 0;
};

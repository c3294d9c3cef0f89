#pragma once

#include <memory>

#include "ads/IOrvoInterstitialBuilder.h"
#include "ads/OrvoAdsTypeRegistry.h"

// Makes the one interstitial front when it is made itself; the game finds
// it by its type name (OrvoAdsTypeRegistry::kInterstitialBuilderTypeName).
class OrvoInterstitialBuilder : public OrvoAdsTypeRegistry::Object, public IOrvoInterstitialBuilder {
 public:
  OrvoInterstitialBuilder();
  std::shared_ptr<IOrvoInterstitialManager> InterstitialManager() override { return manager; }

 private:
  std::shared_ptr<IOrvoInterstitialManager> manager;
};

#pragma once

#include <memory>
#include <string>

#include "ads/IKvRewardVideoManager.h"
#include "ads/IWzInterstitialAdDelegate.h"
#include "ads/OrvoAdTurk.h"
#include "ads/OrvoAdsSingletons.h"
#include "ads/OrvoInterstitialInitializationModel.h"
#include "ads/OrvoVideoInitializationModel.h"
#include "engine/core/OrderedMap.h"

// The registry of network adapters: one adapter per network, made when the
// registry is first used and kept for the process, found by the network's
// enumerator name. When a configuration arrives it sets up exactly the
// adapters whose network has settings in it, each with every placement id
// of its network, before the mediation sends its first load. Main thread
// only.
class OrvoAdTurkBuilder : public OrvoAdsHelper::Singleton<OrvoAdTurkBuilder> {
 public:
  // Registers under the name, replacing an adapter of the same name in its
  // place (tests put scripted adapters in this way).
  void Register(const std::string& name, std::shared_ptr<OrvoAdTurk> adapter);
  // Null for a name no adapter has (letter case counts).
  OrvoAdTurk* GetAdTurk(const std::string& name) const;

  void PrepareTurks(const OrvoVideoInitializationModel* model, IKvRewardVideoManager* videoDelegate);
  void PrepareTurks(const OrvoInterstitialInitializationModel* model, IWzInterstitialAdDelegate* interstitialDelegate);

  // The registered names, in registration order.
  std::vector<std::string> Names() const;

 private:
  friend class foundation::BasicSingleton<OrvoAdTurkBuilder, OrvoAdsHelper::AdsSingletonFamily>;
  OrvoAdTurkBuilder();

  engine::OrderedMap<std::string, std::shared_ptr<OrvoAdTurk>> mTurks;
};

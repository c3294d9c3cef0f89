#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/IOrvoInterstitialBuilder.h"
#include "ads/IOrvoInterstitialManager.h"
#include "ads/OrvoAdsSingletons.h"
#include "ads/OrvoAdsTypeRegistry.h"
#include "ads/OrvoInterstitialConfigModel.h"

// The game's one door to interstitial mediation, the rewarded-video
// facade's twin (OrvoVideoAdsHelper) with these differences: a start needs
// a configuration (nothing is saved), and an empty handler is passed on, so
// it clears the one set.
class OrvoInterstitialHelper : public OrvoAdsHelper::Singleton<OrvoInterstitialHelper> {
 public:
  // A made object that is no interstitial builder changes nothing.
  void InitializeBuilder(const std::string& builderType);
  template <typename T>
  void InitializeBuilder() {
    TakeBuilder(std::make_shared<T>());
  }

  void StartInterstitial(const OrvoInterstitialConfigModel& config);
  void ShowInterstitial(const std::string& place, const std::string& placementKey);
  bool IsInterstitialReady(const std::string& placementKey);
  // None without a front.
  std::optional<IOrvoInterstitialManager::ObserverToken> AddInterstitialStatusUpdatingObserver(
      OrvoInterstitialStatusDidUpdateHandler handler);
  void RemoveInterstitialStatusUpdatingObserver(IOrvoInterstitialManager::ObserverToken token);
  void SetInterstitialDidImpressionHandler(OrvoInterstitialDidImpressionHandler handler);
  void SetInterstitialDidClickHandler(OrvoInterstitialDidClickHandler handler);
  void SetInterstitialDidDismissHandler(OrvoInterstitialDidDismissHandler handler);

  const std::optional<OrvoInterstitialConfigModel>& ConfigModel() const { return mConfigModel; }
  bool HasManager() const { return internalManager != nullptr; }

  // Tests: the process ends and starts again.
  void RestartForTests();

 private:
  friend class foundation::BasicSingleton<OrvoInterstitialHelper, OrvoAdsHelper::AdsSingletonFamily>;
  OrvoInterstitialHelper();

  void TakeBuilder(const std::shared_ptr<OrvoAdsTypeRegistry::Object>& made);

  std::optional<OrvoInterstitialConfigModel> mConfigModel;
  std::shared_ptr<IOrvoInterstitialManager> internalManager;
  std::shared_ptr<IOrvoInterstitialBuilder> builder;
};

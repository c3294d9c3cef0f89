#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/IOrvoInterstitialManager.h"
#include "ads/WzInterstitialAdsStatus.h"

// The interstitial front: it converts the server's configuration for the
// mediator and passes the mediator's callbacks on to the game's handlers
// with the placement key "global" between the network and the id. The
// mediator mediates one list, so the game's placement key and place are not
// passed on. Main thread only.
class OrvoInterstitialManager : public IOrvoInterstitialManager {
 public:
  static constexpr const char* OrvoInterstitialGlobalPlacementKey = "global";

  // Fills the mediator's four callback fields; they do nothing once this
  // front is gone.
  OrvoInterstitialManager();

  ObserverToken AddInterstitialStatusUpdatingObserver(OrvoInterstitialStatusDidUpdateHandler handler) override;
  void RemoveInterstitialStatusUpdatingObserver(ObserverToken token) override;
  void SetInterstitialDidImpressionHandler(OrvoInterstitialDidImpressionHandler handler) override {
    impressionHandler = std::move(handler);
  }
  void SetInterstitialDidClickHandler(OrvoInterstitialDidClickHandler handler) override {
    clickHandler = std::move(handler);
  }
  void SetInterstitialDidDismissHandler(OrvoInterstitialDidDismissHandler handler) override {
    dismissHandler = std::move(handler);
  }
  void StartWithConfigure(const OrvoInterstitialConfigModel& config) override;
  void ShowInterstitial(const std::string& place, const std::string& placementKey) override;
  bool IsInterstitialReady(const std::string& placementKey) override;

 private:
  void InterstitialManager_DidUpdateStatus(WzInterstitialAdsStatus status);

  std::map<ObserverToken, OrvoInterstitialStatusDidUpdateHandler> statusUpdatingHandlers;
  ObserverToken nextToken = 1;
  OrvoInterstitialDidImpressionHandler impressionHandler;
  OrvoInterstitialDidClickHandler clickHandler;
  OrvoInterstitialDidDismissHandler dismissHandler;
  // The mediator's callbacks hold this weakly: a front replaced by a new
  // builder is never called again.
  std::shared_ptr<OrvoInterstitialManager*> self;
};

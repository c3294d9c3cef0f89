#pragma once

#include <string>

#include "ads/OrvoInterstitialConfigModel.h"
#include "ads/OrvoInterstitialHandlers.h"

// The interstitial mediation front as its facade sees it.
class IOrvoInterstitialManager {
 public:
  using ObserverToken = int;

  virtual ~IOrvoInterstitialManager() = default;

  // The token removes the observer again.
  virtual ObserverToken AddInterstitialStatusUpdatingObserver(OrvoInterstitialStatusDidUpdateHandler handler) = 0;
  virtual void RemoveInterstitialStatusUpdatingObserver(ObserverToken token) = 0;
  // An empty handler clears the one set.
  virtual void SetInterstitialDidImpressionHandler(OrvoInterstitialDidImpressionHandler handler) = 0;
  virtual void SetInterstitialDidClickHandler(OrvoInterstitialDidClickHandler handler) = 0;
  virtual void SetInterstitialDidDismissHandler(OrvoInterstitialDidDismissHandler handler) = 0;
  virtual void StartWithConfigure(const OrvoInterstitialConfigModel& config) = 0;
  virtual void ShowInterstitial(const std::string& place, const std::string& placementKey) = 0;
  virtual bool IsInterstitialReady(const std::string& placementKey) = 0;
};

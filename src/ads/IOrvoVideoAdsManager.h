/*
 * Abstract contract for starting rewarded videos, asking whether one is ready, playing it and
 * hearing the outcome through handlers.
 */
#pragma once

#include <optional>
#include <string>

#include "ads/OrvoVideoAdsHandlers.h"
#include "ads/OrvoVideoInitializationModel.h"

// The rewarded-video mediation front as its facade sees it.
class IOrvoVideoAdsManager {
 public:
  using ObserverToken = int;

  // Virtual because implementations are held and destroyed through this interface.
  virtual ~IOrvoVideoAdsManager() = default;

  virtual void StartVideo(const OrvoVideoInitializationModel& model) = 0;
  // The token removes the observer again.
  virtual ObserverToken AddVideoStatusUpdatingObserver(OrvoVideoStatusDidUpdateHandler handler) = 0;
  virtual void RemoveVideoStatusUpdatingObserver(ObserverToken token) = 0;
  virtual void SetVideoWillPlayHandler(OrvoVideoWillPlayHandler handler) = 0;
  virtual void SetVideoDidFinishHandler(OrvoVideoDidFinishHandler handler) = 0;
  virtual void PlayVideo(const std::string& place, const std::string& placementKey) = 0;
  // The key comes before the place here but after it in PlayVideo; both are strings, so a swap
  // still compiles.
  virtual bool IsVideoReady(const std::string& placementKey, const std::string& place, bool logEvent) = 0;
};

/*
 * Gives the shared dispatcher core a set of interstitial names and adds no data of its own. The
 * inherited constructors set it up; afterwards requests and show results lead to new request
 * passes, while the show and lookup methods hand the core's answer back unchanged.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/OrvoAdsWorkDispatcherCore.h"
#include "ads/OrvoInterstitialMediationTraits.h"
#include "ads/OrvoInterstitialRequestAbstractStrategy.h"
#include "ads/OrvoInterstitialRequestState.h"

// The interstitial mediator's working core, under the interstitial names.
class OrvoInterstitialWorkDispatcher : public OrvoAdsWorkDispatcherCore<OrvoInterstitialMediationTraits> {
 public:
  using OrvoAdsWorkDispatcherCore::OrvoAdsWorkDispatcherCore;

  // scenario and the reset flag are accepted but have no influence on the pass; only the key and
  // the preferred row do.
  void RequestInterstitial(const std::string& placementKey,
                           const std::optional<WzInterstitialPlacementIdModel>& preferredIdModel,
                           const std::optional<std::string>& scenario = std::nullopt,
                           bool resetRequestStateIfCannotLoadAnyPlacement = false);
  // Starts a new pass for the global placement whatever the arguments are.
  void OnInterstitialPlayFailed(WzInterstitialAdPlatform platform, const std::string& placementId,
                                const std::optional<std::string>& error);
  void OnInterstitialClose(WzInterstitialAdPlatform platform, const std::string& placementId);
  // The adapter asked to show, or null when nothing could be shown.
  OrvoAdTurk* ShowInterstitial(const std::string& placementKey);
  // A const lookup, meant for asking what is ready without showing it.
  std::optional<OrvoInterstitialAdCacheItem> GetTopPriorityReadyInterstitial(const std::string& placementKey) const;
  // Returns a reference to the shared pointer; copy it to keep the cache alive beyond the
  // dispatcher.
  const std::shared_ptr<OrvoInterstitialAdsCache>& InterstitialCache() const { return CacheOf(); }
};

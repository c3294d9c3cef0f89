/*
 * Maps the interstitial entry points onto the shared dispatcher core. A request, a failed show and
 * a close all end in RequestPass and differ only in the placement key and the preferred row they
 * give it.
 */
#include "ads/OrvoInterstitialWorkDispatcher.h"

void OrvoInterstitialWorkDispatcher::RequestInterstitial(
    const std::string& placementKey, const std::optional<WzInterstitialPlacementIdModel>& preferredIdModel,
    const std::optional<std::string>& /*scenario*/, bool /*resetRequestStateIfCannotLoadAnyPlacement*/) {
  RequestPass(placementKey, preferredIdModel);
}

void OrvoInterstitialWorkDispatcher::OnInterstitialPlayFailed(WzInterstitialAdPlatform /*platform*/,
                                                              const std::string& /*placementId*/,
                                                              const std::optional<std::string>& /*error*/) {
  // Names no preferred row, so the id that just failed gets no precedence from this call.
  RequestPass(kGlobal, std::nullopt);
}

void OrvoInterstitialWorkDispatcher::OnInterstitialClose(WzInterstitialAdPlatform platform,
                                                         const std::string& placementId) {
  // Prefers the id just closed, whose ad has been used up. The row is built on the spot with cap
  // 0, so only its network and id carry meaning.
  RequestPass(kGlobal, OrvoInterstitialMediationTraits::MakeIdModel(platform, placementId));
}

OrvoAdTurk* OrvoInterstitialWorkDispatcher::ShowInterstitial(const std::string& placementKey) {
  return Show(placementKey);
}

std::optional<OrvoInterstitialAdCacheItem> OrvoInterstitialWorkDispatcher::GetTopPriorityReadyInterstitial(
    const std::string& placementKey) const {
  return TopPriorityReady(placementKey);
}

#pragma once

#include <optional>
#include <string>

#include "ads/WzInterstitialAdPlatform.h"

// How a network adapter reports to the interstitial mediator. Each call names
// the network and the placement id as configured. Note the order: 5 is the
// click, 6 the close (the video side has them the other way round), so wire
// callbacks by name, never by position.
class IWzInterstitialAdDelegate {
 public:
  virtual ~IWzInterstitialAdDelegate() = default;

  // 0: a load was sent to the network.
  virtual void InterstitialAdDidRequest(WzInterstitialAdPlatform network, const std::string& placementId) = 0;
  // 1: an interstitial for the id is ready.
  virtual void InterstitialAdLoaded(WzInterstitialAdPlatform network, const std::string& placementId) = 0;
  // 2: the load failed.
  virtual void InterstitialAdFailToLoad(WzInterstitialAdPlatform network, const std::string& placementId,
                                        const std::string& error) = 0;
  // 3: the interstitial shows (no error) or cannot be shown (the error).
  virtual void InterstitialAdWillShow(WzInterstitialAdPlatform network, const std::string& placementId,
                                      const std::optional<std::string>& error) = 0;
  // 4: the network counted an impression.
  virtual void InterstitialAdDidImpression(WzInterstitialAdPlatform network, const std::string& placementId) = 0;
  // 5: clicked.
  virtual void InterstitialAdDidClick(WzInterstitialAdPlatform network, const std::string& placementId) = 0;
  // 6: closed.
  virtual void InterstitialAdDidClose(WzInterstitialAdPlatform network, const std::string& placementId) = 0;
};

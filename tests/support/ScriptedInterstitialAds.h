#pragma once

#include <memory>
#include <optional>
#include <string>

namespace testing_support {

class ScriptedInterstitialNetwork;

// Interstitials for game-level tests, real from InterstitialAdManager
// through the facade and the mediator down to an adapter of one scripted
// network: it loads when the mediation asks and fills when the test says
// so; a shown interstitial is closed on the next frame (the way a network's
// callbacks reach the main thread), or its start fails.
//
// Make it after the game has booted, or in a test that boots nothing.
class ScriptedInterstitialAds {
 public:
  static constexpr const char* kPlacementId = "scripted_interstitial";

  // The network by its name ("ironsource"; "admob" shows behind the wait window).
  explicit ScriptedInterstitialAds(std::string network = "ironsource");
  ~ScriptedInterstitialAds();
  ScriptedInterstitialAds(const ScriptedInterstitialAds&) = delete;
  ScriptedInterstitialAds& operator=(const ScriptedInterstitialAds&) = delete;

  // The network answers the load the mediation has asked for.
  void Fill();
  // The next show fails to start with the error.
  void FailNextStart(const std::string& error = "show failed");

  // Interstitials the network was asked to show.
  int Shows() const;

 private:
  std::shared_ptr<ScriptedInterstitialNetwork> network;
};

}  // namespace testing_support

#pragma once

#include <string>

#include "foundation/Singleton.h"

// The interstitial ads of the game. Until the ad networks are wired in none
// is ever shown.
class InterstitialAdManager : public Singleton<InterstitialAdManager> {
 public:
  // Starts the mediation with the configuration text; "" does nothing.
  void StartInterstitial(const std::string& configuration) {
    if (!configuration.empty()) started = true;
  }
  void ShowInterstitalAD(const std::string& /*place*/) {}

  bool Started() const { return started; }

 private:
  friend class foundation::BasicSingleton<InterstitialAdManager, foundation::GameSingletonFamily>;
  InterstitialAdManager() = default;

  bool started = false;
};

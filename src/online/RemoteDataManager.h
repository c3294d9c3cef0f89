#pragma once

#include <string>

#include "foundation/Singleton.h"

// The parts of the remote configuration that other features read later: the
// raw ad configurations and the remote switches. Empty, and the switches at
// their defaults, until a sign-in delivers a configuration.
class RemoteDataManager : public Singleton<RemoteDataManager> {
 public:
  std::string AdsConfig;
  std::string InterstitialAdsConfig;
  // "shake_sort_close": the shake does not sort the board.
  bool IsShakeSortClose = true;
  // "is_money_user": the player is offered the rate-us window.
  bool IsMoneyUser = false;
  // "rate_us_close": the rate-us window is switched off.
  bool IsRateUsClose = true;
  // The privacy switch text (JSON) the consent gate is made from.
  std::string PrivacyConfig;

 private:
  friend class foundation::BasicSingleton<RemoteDataManager, foundation::GameSingletonFamily>;
  RemoteDataManager() = default;
};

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

 private:
  friend class foundation::BasicSingleton<RemoteDataManager, foundation::GameSingletonFamily>;
  RemoteDataManager() = default;
};

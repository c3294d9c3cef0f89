#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "online/HighEcpmIdModel.h"

// The remote values no other owner keeps: the ad configurations as JSON
// text, the privacy switch, the money-user flag, the analytics weights, the
// high-eCPM placements and the rate-us and shake-sort switches. Nothing is
// kept across launches: every start begins from the defaults below, and only
// the sign-in's remote configuration (ParseRemoteDataHelper) writes here.
class RemoteDataManager : public Singleton<RemoteDataManager> {
 public:
  // JSON text of "open_privacy".
  std::string PrivacyConfig;
  // JSON text of "video_config"; none until a configuration brought one, so
  // that rewarded video starts from its saved copy (which "" would not).
  std::optional<std::string> AdsConfig;
  // JSON text of "interstitial_ads_config"; none until one arrived.
  std::optional<std::string> InterstitialAdsConfig;
  bool IsMoneyUser = false;
  // Behaviour events are sent only from devices whose sampling bucket
  // (0..99) is below this weight.
  int QoBehaiviorWeight = 0;
  // Percentage handed to the video mediation for its SDK-internal events.
  int QoAdsInternalWeight = 0;
  std::vector<HighEcpmIdModel> HighEcpmIdList;
  // "rate_us_close": the rate-us prompt is off.
  bool IsRateUsClose = true;
  // "shake_sort_close": the shake does not sort the board.
  bool IsShakeSortClose = true;

  // The flag is kept as received but reads false: no feature treats such
  // players apart any more.
  bool IsLadyUser() const { return false; }
  void SetIsLadyUser(bool value) { isLadyUser = value; }

  // Whether some high-eCPM entry has exactly this id (ordinal comparison).
  bool IsInHighEcpmList(const std::string& placementId) const;

 private:
  friend class foundation::BasicSingleton<RemoteDataManager, foundation::GameSingletonFamily>;
  RemoteDataManager() = default;

  bool isLadyUser = false;
};

#pragma once

#include <deque>
#include <string>

#include "online/AppLaunchSource.h"
#include "online/LoggedEvent.h"

// The behaviour events of the maker's analytics tracker. Until the tracker
// is wired in, each event is only kept (the oldest go first), as the tracker
// would have sent it.
class QoBehaviorEventHelper {
 public:
  static void TrackAppLaunch(AppLaunchSource from);
  static void TrackArponLaunchStatus(AppLaunchSource from);
  static void TrackBackState();
  static void TrackArponStatus();
  static void TrackUnlockNewPlane(int level);
  static void TrackFirstOperation(const std::string& name, int planeLevel);
  // "buy_plane_quick" with plane_level: the main screen's quick buy.
  static void TrackBuyPlaneFromMain(int planeLevel);
  // "open_plane_shop" or "open_equipment_shop": the shop shows that tab.
  static void TrackPlaneShopOpen(const std::string& eventName);
  static void TrackMergeTimes(int merges);
  static void TrackSpeedUpGetRewardCoins(int rewardId);
  static void TrackGemsChange(const std::string& eventName, int gemsCountChange, const std::string& changeReason);
  static void TrackLevelUp(int expLevel);
  // "enter_map" with "from" = "event_pop".
  static void TrackEnterMap();
  static void TrackOpenViews(const std::string& name);
  // "get_reward_rate_us" with reward_gems_count.
  static void TrackRateUsReward(int gems);
  // "exchange_booster": exchange_booster_type (kind text), exchange_booster_level.
  static void TrackExchangeBooster(int level, const std::string& kind);
  // "exchange_medal": exchange_medal_amount and exchange_medal_unit of the stars exchanged.
  static void TrackExchangeMedal(double amount, int unit);
  // "buy_equipment_airline" (airline_level) or "buy_equipment_discount" (discount_level).
  static void TrackBuyEquip(const std::string& eventName, int level);
  // One of the three card upgrade events, with card_level.
  static void TrackUpgradeCard(int level, const std::string& eventName);

  // "buy_plane_money" and "buy_plane_gems" with plane_level: a plane bought
  // in the shop with coins or diamonds.
  static void TrackBuyPlaneMoney(int level);
  static void TrackBuyPlaneGems(int level);
  // The free-plane video: tapped, started, finished, rewarded (type "plane").
  static void TrackClickFreePlane(const std::string& type, int level);
  static void TrackPlayVideoFreePlane(const std::string& network, const std::string& placementId,
                                      const std::string& type, int level);
  static void TrackCompleteFreePlaneVideo(const std::string& network, const std::string& placementId,
                                          double showSeconds, const std::string& type, int level);
  // method "ad" for a video.
  static void TrackGetFreePlaneReward(const std::string& method, const std::string& type, int level);

  static const std::deque<LoggedEvent>& Sent();

 private:
  static void Send(LoggedEvent event);
};

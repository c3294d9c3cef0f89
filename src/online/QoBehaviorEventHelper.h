#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "online/AppLaunchSource.h"
#include "online/GetRewardMethod.h"
#include "online/QoBehaviorEventCatalogue.h"

// The catalogue of behaviour events: one method per thing the player does or
// sees. Each method checks the sampling gate, builds the record with the
// player's state, fills the event's own fields (QoBehaviorEventTable.h) and
// hands it to the analytics tracker. Methods that take a name send the event
// of that name, from the names their row lists.
class QoBehaviorEventHelper {
 public:
  using Record = QoEventSystem::QoBehaviorEventModel;

  // Open when the device's sampling bucket is set and below the remote
  // behaviour weight.
  static bool CheckEventAvaiable();
  // The apron text of the board on screen, e.g. [{7:false},{5:true},{0:false}].
  static std::string GetArponStatus();
  // A dollar price text without its first character (the currency sign) as
  // a number: "$0.99" gives 0.99; none when the rest is not a number.
  static std::optional<double> SpiltDollar(const std::string& price);
  // The map name of the board on screen, and of a scene id.
  static std::string MapSceneName();
  static std::string GetMapStr(std::int32_t sceneId);

  // Sign-in ("origin") and returns from the background ("background").
  static void TrackAppLaunch(AppLaunchSource from);
  static void TrackArponLaunchStatus(AppLaunchSource from);
  static void TrackBackState();
  // The periodic state report.
  static void TrackArponStatus();

  static void TrackLevelUp(std::int32_t expLevel);
  static void TrackUnlockNewPlane(std::int32_t level);
  // Reported at every 20th merge above the last one reported.
  static void TrackMergeTimes(std::int32_t merges);
  // Once per name and board, after the intro guide, and only on an install
  // of the running version.
  static void TrackFirstOperation(const std::string& name, std::int32_t planeLevel);
  static void TrackBuyPlaneMoney(std::int32_t level);
  static void TrackBuyPlaneGems(std::int32_t level);
  // "buy_plane_quick": the main screen's quick buy.
  static void TrackBuyPlaneFromMain(std::int32_t planeLevel);

  // The flying free bonus.
  static void TrackUfoCome();
  static void TrackUfoLeave();
  static void TrackClickUFO(double useTime);
  static void TrackUfoPage(const std::string& name, const std::string& rewardType);
  static void TrackPlayUfoVideo(const std::string& adPlatform, const std::string& placementId,
                                const std::string& rewardType);
  static void TrackCompleteUfoVideo(const std::string& adPlatform, const std::string& placementId, double useTime,
                                    const std::string& rewardType);
  static void TrackGetUfoReward(GetRewardMethod method, const std::string& rewardType, double rewardPlaneLevelAvg,
                                std::int32_t rewardPlaneAmount);

  // The plane shop's free-plane video.
  static void TrackClickFreePlane(const std::string& rewardType, std::int32_t level);
  static void TrackPlayVideoFreePlane(const std::string& adPlatform, const std::string& placementId,
                                      const std::string& rewardType, std::int32_t level);
  static void TrackCompleteFreePlaneVideo(const std::string& adPlatform, const std::string& placementId,
                                          double useTime, const std::string& rewardType, std::int32_t level);
  static void TrackGetFreePlaneReward(const std::string& method, const std::string& rewardType, std::int32_t level);

  // The speed-up offer; use_time goes with "complete_video_speed" only.
  static void TrackSpeedUp(const std::string& name, const std::string& rewardType, std::int32_t speedRemainTime);
  static void TrackSpeedUpVideo(const std::string& name, const std::string& adPlatform,
                                const std::string& placementId, const std::string& rewardType,
                                std::int32_t speedRemainTime, double useTime = 0.0);
  static void TrackGetSpeedReward(GetRewardMethod method, const std::string& rewardType,
                                  std::int32_t speedRemainTime);
  static void TrackSpeedUpGetRewardCoins(std::int32_t rewardId);

  // The free-upgrade offer; use_time goes with "complete_video_freeupgrade"
  // only.
  static void TrackFreeUpgrade(const std::string& name, const std::string& rewardType,
                               const std::string& upgradePlane, std::int32_t upgradeLevels);
  static void TrackFreeUpgradeVideo(const std::string& name, const std::string& adPlatform,
                                    const std::string& placementId, const std::string& rewardType,
                                    const std::string& upgradePlane, std::int32_t upgradeLevels,
                                    double useTime = 0.0);
  static void TrackGetFreeUpgradeReward(GetRewardMethod method, const std::string& rewardType,
                                        const std::string& upgradePlane, std::int32_t upgradeLevels);

  // The offline earnings: the earnings and the top plane's coin price as
  // mantissa and unit count; use_time goes with "complete_video_offline"
  // only.
  static void TrackOffline(const std::string& name, const std::string& rewardType, std::int32_t offlineTime,
                           double earningsAmount, double earningsUnit, double priceAmount, double priceUnit);
  static void TrackOfflineVideo(const std::string& name, const std::string& adPlatform,
                                const std::string& placementId, const std::string& rewardType,
                                std::int32_t offlineTime, double earningsAmount, double earningsUnit,
                                double priceAmount, double priceUnit, double useTime = 0.0);
  static void TrackGetOfflineReward(GetRewardMethod method, const std::string& rewardType, std::int32_t offlineTime,
                                    double rewardAmount, double rewardUnit, double priceAmount, double priceUnit);

  // The spin wheel, with the free spins left today; a finished video
  // reports its show time.
  static void TrackSpin(const std::string& name);
  static void TrackSpinVideo(const std::string& name, const std::string& adPlatform, const std::string& placementId);
  // A "plane" reward also carries the mean level of its 4 planes.
  static void GetRewardSpin(GetRewardMethod method, const std::string& rewardType, double rewardPlaneLevelAvg = 0.0);

  // "open_plane_shop" or "open_equipment_shop".
  static void TrackPlaneShopOpen(const std::string& name);

  // The diamond shop and limited offers, with the shop's entrance; a price
  // text that is not a dollar price records nothing.
  static void TrackDiamondShopOpen();
  static void TrackBuyGems(const std::string& productId, const std::string& price);
  static void TrackBuyGemsSuccess(const std::string& productId, const std::string& price);
  static void TrackBuyLimitedOffler(const std::string& productId, const std::string& price);
  static void TrackBuyLimitedOfferSuccess(const std::string& productId, const std::string& price);
  // With the no-ads product; nothing without one.
  static void TrackRemoveAds(const std::string& name);
  // With the VIP subscription offered and the membership window's entrance.
  static void TrackSubPageOpen();
  static void TrackBuySub();
  static void TrackBuySubSuccess();

  // "obtain_gems" or "reduce_gems".
  static void TrackGemsChange(const std::string& name, std::int32_t gemsCountChange, const std::string& changeReason);
  // "4h_timewarp", "1d_timewarp" or "2d_timewarp".
  static void TrackBuyTimeWrap(const std::string& timewarpLevel);
  // "buy_equipment_airline" or "buy_equipment_discount" with the level.
  static void TrackBuyEquip(const std::string& name, std::int32_t level);
  static void TrackExchangeBooster(std::int32_t level, const std::string& kind);
  // The stars exchanged, as mantissa and unit count.
  static void TrackExchangeMedal(double amount, std::int32_t unit);

  // The supplies window and its airdrops, with the window's entrance and the
  // medals held.
  static void TrackOpenAirdrop();
  static void TrackOpenUpgrade();
  // Named after how the box was bought ("buy_rare_airdrop" or
  // "buy_epic_airdrop"), with the box's rewards as JSON.
  static void TrackBuyAirdrop(const std::string& airdropInfo);
  // A free or video box; the method is how it was opened.
  static void TrackGetRewardFreeAirdrop(const std::string& airdropInfo);
  static void TrackClickFreeAirdrop(const std::string& name);
  static void TrackAirdropVideo(const std::string& name, const std::string& adPlatform, const std::string& placementId);
  // One of the three card level-up events with the card's new level.
  static void TrackUpgradeCard(std::int32_t level, const std::string& name);

  // The quests: the legacy quest window, and the medal system's tasks.
  static void TrackOpenQuest();
  static void TrackQuestComplete(const std::string& questType, std::int32_t mapId, std::int32_t questId);
  // The count is diamonds for a "gems" reward, the trophy level for a
  // "rank_trophy" one.
  static void TrackGetQuestReward(const std::string& questType, std::int32_t mapId, std::int32_t questId,
                                  const std::string& rewardType, std::int32_t rewardCount, double useTime);
  static void TrackOpenNewDailyQuest();
  static void TrackGetRewardDailyQuest(std::int32_t subtype, std::int32_t taskId, const std::string& taskInfo,
                                       const std::string& rewardType);
  static void TrackOpenNewAchieveQuest();
  static void TrackGetRewardAchieveQuest(std::int32_t subtype, std::int32_t taskId, const std::string& taskInfo,
                                         const std::string& rewardType);

  // A window or tab shown, by its event name.
  static void TrackOpenViews(const std::string& name);
  static void OpenGlobalRank(std::int32_t rank);
  // "enter_map" with "from" = "event_pop".
  static void TrackEnterMap();
  // "show_event_reward" or "get_reward_event".
  static void TrackEventReward(const std::string& name, std::int32_t rank, std::int32_t gems);
  static void TrackRateUsReward(std::int32_t gems);
  static void TrackGDPROpen();
  static void TrackPlayInterstitial(const std::string& adPlatform, const std::string& placementId);

  // Every record handed to the tracker is also shown here (tests and the
  // developer tools watch what the catalogue reports).
  static engine::Delegate<void(const Record&)>& Recorded();

 private:
  // Gate, record, tracker.
  static void Send(QoBehaviorEvent event, std::string_view name, std::initializer_list<QoBehaviorValue> values);
  // Record and tracker, for callers that checked the gate.
  static void Deliver(QoBehaviorEvent event, std::string_view name, std::initializer_list<QoBehaviorValue> values);
  // The diamond shop's purchase events: with a dollar price the event goes
  // out, with the shop's entrance.
  static void SendShopPurchase(QoBehaviorEvent event, const std::string& productId, const std::string& price);
  // The membership events, with the subscription offered.
  static void SendMembership(QoBehaviorEvent event);
};

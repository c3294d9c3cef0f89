#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/BigNumber.h"
#include "board/RewardBadgeModel.h"
#include "progression/PropType.h"
#include "rewards/MSRewardInfoModel.h"
#include "rewards/RewardDiamondModel.h"

// The ways a reward reaches the player's balances, shared by the reward
// windows (at their moment) and by the pending-reward ledger (paying what a
// window left unpaid). Each adds to the board on screen through its manager
// and saves as that manager does; none flushes the store (the caller does,
// with the record's removal) and none opens a window. Without the board's
// manager (no board built) a grant is logged and dropped.
class RewardGrant {
 public:
  static void Coins(const BigNumber& coins, bool isAnim);
  static void Diamonds(const std::string& reason, std::int32_t count, const std::string& reasonQoTrack);
  // The badge level becomes the highest badge and the badge is collected.
  static void Badge(const RewardBadgeModel& badge);
  static void Stars(const BigNumber& stars);
  // The plane level joins the planes waiting to drop as gold present boxes;
  // the list in memory, or the saved one when the box logic has not loaded
  // it since the board was entered.
  static void WaitingPlane(std::int32_t planeLevel);
  // The board's saved list of planes waiting to drop; a text that is no list
  // of levels is logged and reads as none.
  static std::vector<int> SavedWaitingPlanes();
  // Cards of a kind, reported as "get_card_from" with `from`.
  static void Cards(PropType type, std::int32_t count, const std::string& from);
  // Medals, reported as "get_material_from" with `from`.
  static void Medals(std::int32_t count, const std::string& from);

  // One reward of a box, as its small card grants it: cards and medals
  // reported from "airdrop", coins as `rewardNum` seconds of boosted income
  // at the income of the moment, diamonds with the reason "MS reward" and
  // `diamondTrack` as their analytics tag. A reward of another type or
  // child type grants nothing (an unknown card kind is still reported).
  static void BoxReward(const MSRewardInfoModel& reward, const std::string& diamondTrack);

  // The analytics tag of a diamond reward of the reward-obtained window:
  // "get_reward_quest" for the achievement source, "get_reward_spin" for
  // the spin wheel's, "success_buy_limitedoffer" for a store product id (at
  // least 4 characters, beginning with "com"), else the reason's name.
  static std::string DiamondTrackReason(const RewardDiamondModel& reward);

  static constexpr const char* BOX_DIAMOND_REASON = "MS reward";
};

/*
 * Reward-kind names kept as plain C strings with no state or behaviour; compare them by content,
 * for instance through std::string, because == on two const char* values compares addresses.
 */
#pragma once

// The names of reward kinds in analytics events and the reward tables.
struct RewardType {
  static constexpr const char* REWARD_PLANE = "plane";
  static constexpr const char* REWARD_MONEY_MULTI = "money_multiple";
  static constexpr const char* REWARD_SPEED_MULTI = "speed_multiple";
  static constexpr const char* REWARD_MONEY = "money";
  static constexpr const char* REWARD_GEMS = "gems";
  static constexpr const char* REWARD_4H_TIME_WRAP = "4h_timewarp";
  static constexpr const char* REWARD_1D_TIME_WRAP = "1d_timewarp";
  static constexpr const char* REWARD_2D_TIME_WRAP = "2d_timewarp";
  static constexpr const char* REWARD_RANK_TROPHY = "rank_trophy";
  static constexpr const char* REWARD_OFFLINE_EARNINGS = "offline_earning";
  static constexpr const char* REWARD_EXCHANGE_RATE = "exchange_rate";
  static constexpr const char* REWARD_AIRDROP = "airdrop";
  static constexpr const char* REWARD_CHEST = "chest";
  // The text is spelled differently from the constant's name, and data matched against it must
  // carry exactly this spelling.
  static constexpr const char* REWARD_MEDAL = "meterial";
  static constexpr const char* REWARD_CARDS = "cards";
  // A separate name from REWARD_GEMS: "diamonds" and "gems" never match each other.
  static constexpr const char* REWARD_DIAMOND = "diamonds";
  static constexpr const char* REWARD_GLORY = "glory";
};

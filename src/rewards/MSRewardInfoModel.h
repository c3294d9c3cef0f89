#pragma once

#include <cstdint>

#include "engine/json/Json.h"

// One rolled task or airdrop reward: the RewardInfo row it came from, its
// type (1 currency, 2 card, 3 glory), its child type (currency: 1 coins,
// 2 diamonds, 3 medals; card: the PropType) and its amount (coins: seconds
// of income; glory: the badge number).
struct MSRewardInfoModel {
  std::int32_t id = 0;
  std::int32_t rewardType = 0;
  std::int32_t rewardChildType = 0;
  std::int32_t rewardNum = 0;

  static constexpr std::int32_t TYPE_CURRENCY = 1;
  static constexpr std::int32_t TYPE_CARD = 2;
  static constexpr std::int32_t TYPE_GLORY = 3;
  static constexpr std::int32_t CURRENCY_COINS = 1;
  static constexpr std::int32_t CURRENCY_DIAMONDS = 2;
  static constexpr std::int32_t CURRENCY_MEDALS = 3;

  bool IsDiamonds() const { return rewardType == TYPE_CURRENCY && rewardChildType == CURRENCY_DIAMONDS; }

  // {"id", "rewardType", "rewardChildType", "rewardNum"}, in that order.
  engine::Json ToJson() const;
  // Throws engine::JsonError when a field is missing or not an integer.
  static MSRewardInfoModel FromJson(const engine::Json& json);
};

#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"
#include "foundation/scene/InstanceManager.h"

// One reward that has been earned (its spend or claim is saved) but not yet
// added to the balances: what a reward window pays later than the tap that
// earned it. Saved in the pending-reward ledger until it is paid.
//
// `kind` says how to read `payload`:
//   "obtain"   a reward of the reward-obtained window: {"obtain": kind key,
//              "reward": the kind's record (ObtainRecordJson)}
//   "box"      the rewards of the reward box window not granted yet:
//              {"rewards": [MSRewardInfoModel...]}; coins are seconds of
//              income, paid at the income of the moment
//   "coins"    {"source": text, "coins": BigNumber}
//   "diamonds" {"reason": text, "count": int, "track": text}
struct PendingRewardRecord {
  static constexpr const char* KIND_OBTAIN = "obtain";
  static constexpr const char* KIND_BOX = "box";
  static constexpr const char* KIND_COINS = "coins";
  static constexpr const char* KIND_DIAMONDS = "diamonds";

  std::int64_t id = 0;
  // The board it was earned on: the level and the timed event ("none").
  InstanceManager::BoardKey board{1, InstanceManager::NO_EVENT};
  std::string kind;
  engine::Json payload = engine::Json::object();

  // {"id", "level", "event", "kind", "payload"}.
  engine::Json ToJson() const;
  // Throws engine::JsonError when a member is missing or of another type.
  static PendingRewardRecord FromJson(const engine::Json& json);
};

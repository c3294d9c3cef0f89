#pragma once

#include <cstdint>

#include "engine/json/Json.h"

// One free airdrop box of a board as saved: which one (0 daily, 1 video),
// whether it can be claimed, and when it was last claimed (corrected UTC
// seconds; only the daily box's time is used).
struct FreeAirdropSaveModel {
  std::int32_t freeBoxIndex = 0;
  bool enabled = true;
  std::int64_t lastGetRewardTime = 0;

  // {"freeBoxIndex", "enabled", "lastGetRewardTime"}, in that order.
  engine::Json ToJson() const;
  // Throws engine::JsonError when a field is missing or of another type.
  static FreeAirdropSaveModel FromJson(const engine::Json& json);
};

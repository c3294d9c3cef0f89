#pragma once

#include <memory>
#include <optional>

#include "engine/json/Json.h"
#include "rewards/ObtainModel.h"

// The saved form of a reward of the reward-obtained window, for the
// pending-reward ledger: {"obtain": kind key, "reward": the record's fields}.
// Only kinds that this window grants have one; equipment and spin rewards
// (granted by their openers) and unknown kinds have none.
class ObtainRecordJson {
 public:
  // None for a kind that grants nothing here, an unknown kind, or a record
  // of the wrong type for its kind (logged).
  static std::optional<engine::Json> ToJson(const ObtainModel& model);
  // Throws engine::JsonError for a text of an unknown kind or with a field
  // missing or of another type.
  static std::shared_ptr<ObtainModel> FromJson(const engine::Json& json);
};

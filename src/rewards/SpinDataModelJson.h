#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "foundation/tables/SpinDataModel.h"

// The saved form of won spin-wheel sectors: an object with the six fields
// under their names ("id", "reward_type", "reward_num", "weight_normal",
// "weight_special", "isRewardFromAd"), and the queue as a list of them.
class SpinDataModelJson {
 public:
  static engine::Json ToJson(const SpinDataModel& sector);
  // Throws engine::JsonError when a field is missing or of another type.
  static SpinDataModel FromJson(const engine::Json& json);
  // "" for an empty queue.
  static std::string QueueText(const std::vector<SpinDataModel>& queue);
  // None when the text is no such list (`problem` then says why); "" is an
  // empty queue.
  static std::optional<std::vector<SpinDataModel>> ReadQueue(const std::string& text, std::string* problem);
};

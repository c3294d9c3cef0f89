/*
 * Reads the answer to a reward claim: the rewards and the player's record. The two parts are
 * optional and independent, so a caller has to test each before using it.
 */
#include "social/Network_RewardOutputModel.h"

#include "social/WireJson.h"

using engine::JsonRead;

Network_RewardModel Network_RewardModel::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "reward");
  return {JsonRead::FieldOr<std::string>(json, "reward_type", ""),
          JsonRead::FieldOr<std::string>(json, "reward_detail", "")};
}

Network_RewardRecord Network_RewardRecord::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "\"user_record\"");
  Network_RewardRecord record;
  // A missing rank reads as 0, so 0 can also mean that none was sent.
  record.rank = JsonRead::FieldOr<int>(json, "rank", 0);
  record.score_number_part = JsonRead::FieldOr<std::string>(json, "score_number_part", "");
  record.score_unit_part = JsonRead::FieldOr<std::string>(json, "score_unit_part", "");
  record.event_id = JsonRead::FieldOr<std::string>(json, "event_id", "");
  record.has_got_reward = JsonRead::FieldOr<int>(json, "has_got_reward", 0);
  record.user_id = JsonRead::FieldOr<std::string>(json, "user_id", "");
  return record;
}

Network_RewardOutputModel Network_RewardOutputModel::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "claim");
  Network_RewardOutputModel claim;
  // A missing or null list stays absent rather than becoming empty, unlike the lists of the event
  // records.
  claim.reward = social_wire::ListOf<Network_RewardModel>(json, "reward");
  // The end test has to come first, as the iterator may not be dereferenced there.
  if (const auto record = json.find("user_record"); record != json.end() && !record->is_null()) {
    claim.user_record = Network_RewardRecord::FromJson(*record);
  }
  return claim;
}

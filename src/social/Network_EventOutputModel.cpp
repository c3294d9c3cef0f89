/*
 * Turns event JSON into records from the outside in: the event reads its reward_config, the config
 * its list of bands, and a band its rewards. The shape is checked at each level before any key is
 * read.
 */
#include "social/Network_EventOutputModel.h"

#include "social/WireJson.h"

using engine::JsonRead;

Network_EventRewardModel Network_EventRewardModel::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "reward");
  // Filled by position, so the order has to match the declaration; both fields are strings, and a
  // swap would still compile.
  return {JsonRead::FieldOr<std::string>(json, "reward_type", ""),
          JsonRead::FieldOr<std::string>(json, "reward_detail", "")};
}

Network_EventRewardConfigModel Network_EventRewardConfigModel::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "reward band");
  Network_EventRewardConfigModel band;
  band.floor_rank = JsonRead::FieldOr<int>(json, "floor_rank", 0);
  band.upper_rank = JsonRead::FieldOr<int>(json, "upper_rank", 0);
  band.reward = social_wire::ListOrEmpty<Network_EventRewardModel>(json, "reward");
  return band;
}

Network_EventRewardList Network_EventRewardList::FromJson(const engine::Json& json) {
  social_wire::RequireObject(json, "\"reward_config\"");
  return {social_wire::ListOrEmpty<Network_EventRewardConfigModel>(json, "reward_list")};
}

std::optional<Network_EventOutputModel> Network_EventOutputModel::FromJson(const engine::Json& json) {
  // Null stands for no event and is taken out before the object check.
  if (json.is_null()) return std::nullopt;
  social_wire::RequireObject(json, "event");
  Network_EventOutputModel event;
  event.event_id = JsonRead::FieldOr<std::string>(json, "event_id", "");
  event.start_timestamp = JsonRead::FieldOr<std::int64_t>(json, "start_timestamp", 0);
  event.deadline_timestamp = JsonRead::FieldOr<std::int64_t>(json, "deadline_timestamp", 0);
  // A missing or null config leaves the optional empty, which stays distinct from a config whose
  // list is empty.
  if (const auto config = json.find("reward_config"); config != json.end() && !config->is_null()) {
    event.reward_config = Network_EventRewardList::FromJson(*config);
  }
  event.title = JsonRead::FieldOr<std::string>(json, "title", "");
  event.desc = JsonRead::FieldOr<std::string>(json, "desc", "");
  event.status = JsonRead::FieldOr<std::string>(json, "status", "");
  return event;
}

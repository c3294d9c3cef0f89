/*
 * Moves an event between three forms: the backend's wire record, the model in memory and the JSON
 * the game saves. SetModel fills a model from the wire, while ToStoredJson and FromStoredJson
 * write and read the saved form under the same keys, so a key has to change in both. The status
 * enum is derived from the status text on each CurrentStatus call and is not read back from the
 * saved number.
 */
#include "social/EventOutputModel.h"

#include "engine/json/JsonRead.h"
#include "social/WireJson.h"

using engine::Json;
using engine::JsonRead;

// An unrecognized text matches no branch and leaves the cached value of the last call: a model
// that reported OnGoing for "ongoing" still reports OnGoing once its text is "Ongoing".
EventStatus EventOutputModel::CurrentStatus() const {
  if (Status == "ongoing") {
    currentStatus = EventStatus::OnGoing;
  } else if (Status == "waiting") {
    currentStatus = EventStatus::Waiting;
  } else if (Status == "finished") {
    currentStatus = EventStatus::Finished;
  }
  return currentStatus;
}

EventOutputModel& EventOutputModel::SetModel(const Network_EventOutputModel& wire) {
  EventId = wire.event_id;
  // Integer division drops the fraction of a second, so 1700000000999 becomes 1700000000.
  StartTimestamp = wire.start_timestamp / 1000;
  DeadlineTimestamp = wire.deadline_timestamp / 1000;
  if (wire.reward_config) {
    // Clearing first keeps a second call on the same model from appending its bands to the old
    // ones.
    RewardList.clear();
    for (const Network_EventRewardConfigModel& band : wire.reward_config->reward_list) {
      EventRewardConfigModel tier{band.floor_rank, band.upper_rank, {}};
      for (const Network_EventRewardModel& reward : band.reward) {
        tier.RewardList.push_back({reward.reward_type, reward.reward_detail});
      }
      RewardList.push_back(std::move(tier));
    }
  }
  Title = wire.title;
  Desc = wire.desc;
  Status = wire.status;
  return *this;
}

// The result points into RewardList, so it must not be used after the model is destroyed or
// SetModel has replaced the bands.
const std::vector<EventOutputModel::EventRewardModel>* EventOutputModel::RewardsOfRank(std::int32_t rank) const {
  for (const EventRewardConfigModel& tier : RewardList) {
    // Both ends count and the better rank is the smaller number: UpperRank 4 with FloorRank 10
    // covers 4, 7 and 10, but not 11.
    if (tier.UpperRank <= rank && rank <= tier.FloorRank) return &tier.RewardList;
  }
  return nullptr;
}

Json EventOutputModel::ToStoredJson() const {
  Json tiers = Json::array();
  for (const EventRewardConfigModel& tier : RewardList) {
    Json rewards = Json::array();
    for (const EventRewardModel& reward : tier.RewardList) {
      rewards.push_back({{"RewardType", reward.RewardType}, {"RewardDetail", reward.RewardDetail}});
    }
    tiers.push_back({{"FloorRank", tier.FloorRank}, {"UpperRank", tier.UpperRank}, {"RewardList", rewards}});
  }
  // The times are written in seconds, which is why FromStoredJson takes them as they are, without
  // the division in SetModel.
  return {{"EventId", EventId},
          {"StartTimestamp", StartTimestamp},
          {"DeadlineTimestamp", DeadlineTimestamp},
          {"RewardList", tiers},
          {"Title", Title},
          {"Desc", Desc},
          {"Status", Status},
          {"CurrentStatus", static_cast<std::int32_t>(CurrentStatus())}};
}

namespace {

struct StoredReward {
  EventOutputModel::EventRewardModel reward;
  static StoredReward FromJson(const Json& json) {
    social_wire::RequireObject(json, "stored reward");
    return {{JsonRead::FieldOr<std::string>(json, "RewardType", ""),
             JsonRead::FieldOr<std::string>(json, "RewardDetail", "")}};
  }
};

struct StoredTier {
  EventOutputModel::EventRewardConfigModel tier;
  static StoredTier FromJson(const Json& json) {
    social_wire::RequireObject(json, "stored reward band");
    StoredTier stored;
    stored.tier.FloorRank = JsonRead::FieldOr<int>(json, "FloorRank", 0);
    stored.tier.UpperRank = JsonRead::FieldOr<int>(json, "UpperRank", 0);
    for (StoredReward& reward : social_wire::ListOrEmpty<StoredReward>(json, "RewardList")) {
      stored.tier.RewardList.push_back(std::move(reward.reward));
    }
    return stored;
  }
};

}  // namespace

// The new model's cached status is Waiting, so the first CurrentStatus call on the result depends
// on the Status text alone.
EventOutputModel EventOutputModel::FromStoredJson(const Json& json) {
  social_wire::RequireObject(json, "stored event");
  EventOutputModel event;
  event.EventId = JsonRead::FieldOr<std::string>(json, "EventId", "");
  event.StartTimestamp = JsonRead::FieldOr<std::int64_t>(json, "StartTimestamp", 0);
  event.DeadlineTimestamp = JsonRead::FieldOr<std::int64_t>(json, "DeadlineTimestamp", 0);
  for (StoredTier& tier : social_wire::ListOrEmpty<StoredTier>(json, "RewardList")) {
    event.RewardList.push_back(std::move(tier.tier));
  }
  event.Title = JsonRead::FieldOr<std::string>(json, "Title", "");
  event.Desc = JsonRead::FieldOr<std::string>(json, "Desc", "");
  event.Status = JsonRead::FieldOr<std::string>(json, "Status", "");
  return event;
}

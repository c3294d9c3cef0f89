#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "social/EventStatus.h"
#include "social/Network_EventOutputModel.h"

// One event as the backend describes it. The per-scene save keys of a timed
// event's board are prefixed from EventId, so every new event starts a fresh
// board.
struct EventOutputModel {
  struct EventRewardModel {
    std::string RewardType;
    std::string RewardDetail;
  };
  // The ranks from UpperRank (the best) to FloorRank (the worst).
  struct EventRewardConfigModel {
    std::int32_t FloorRank = 0;
    std::int32_t UpperRank = 0;
    std::vector<EventRewardModel> RewardList;
  };

  // The backend's id of the event.
  std::string EventId;
  // The event's start and end, UTC seconds.
  std::int64_t StartTimestamp = 0;
  std::int64_t DeadlineTimestamp = 0;
  // The reward bands in the answer's order.
  std::vector<EventRewardConfigModel> RewardList;
  // Its first letter names the event scene of a timed event.
  std::string Title;
  std::string Desc;
  // "ongoing", "waiting" or "finished" as received.
  std::string Status;

  // The status the text names (exact, case-sensitive); any other text keeps
  // the status derived last, Waiting for a fresh record.
  EventStatus CurrentStatus() const;

  // Copies the backend's record (milliseconds become seconds); the bands are
  // replaced only when the record has "reward_config". Returns this model.
  EventOutputModel& SetModel(const Network_EventOutputModel& wire);

  // The rewards of a final rank: those of the first band, in list order,
  // that covers it; null when none does.
  const std::vector<EventRewardModel>* RewardsOfRank(std::int32_t rank) const;

  // The saved form of the event ("timed_cur_event"): one key per property,
  // named as the property ("EventId" ... "Status", the bands as "FloorRank",
  // "UpperRank", "RewardList" of "RewardType" and "RewardDetail"), plus the
  // derived "CurrentStatus" as its number.
  engine::Json ToStoredJson() const;
  // Reads the saved form back; "CurrentStatus" is skipped and the status
  // derived again from "Status". Throws engine::JsonError for a value of
  // another type than its property's.
  static EventOutputModel FromStoredJson(const engine::Json& json);

 private:
  mutable EventStatus currentStatus = EventStatus::Waiting;
};

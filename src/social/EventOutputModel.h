#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

 private:
  mutable EventStatus currentStatus = EventStatus::Waiting;
};

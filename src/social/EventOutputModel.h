#pragma once

#include <cstdint>
#include <string>

#include "social/EventStatus.h"

// One event as the backend describes it. The per-scene save keys of a timed
// event's board are prefixed from EventId, so every new event starts a fresh
// board.
struct EventOutputModel {
  // The backend's id of the event.
  std::string EventId;
  // The event's end, UTC seconds.
  std::int64_t DeadlineTimestamp = 0;
  // Its first letter names the event scene of a timed event.
  std::string Title;
  // "ongoing", "waiting" or "finished" as received.
  std::string Status;

  // The status the text names (exact, case-sensitive); any other text keeps
  // the status derived last, Waiting for a fresh record.
  EventStatus CurrentStatus() const;

 private:
  mutable EventStatus currentStatus = EventStatus::Waiting;
};

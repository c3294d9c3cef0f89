#pragma once

#include <cstdint>
#include <string>

// One event as the backend describes it. The per-scene save keys of a timed
// event's board are prefixed from EventId, so every new event starts a fresh
// board.
struct EventOutputModel {
  // The backend's id of the event.
  std::string EventId;
  // The event's end, UTC seconds.
  std::int64_t DeadlineTimestamp = 0;
};

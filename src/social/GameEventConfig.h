#pragma once

#include <optional>

#include "engine/json/Json.h"
#include "social/EventItem.h"

// The remote event configuration ("game_event_config"): the switches of the
// timed and of the permanent leaderboard.
struct GameEventConfig {
  std::optional<EventItem> timed_rank;
  std::optional<EventItem> permanent_rank;

  // Read by field name; a missing or null board stays none. Throws
  // engine::JsonError for a value that is not an object.
  static GameEventConfig FromJson(const engine::Json& json);
};

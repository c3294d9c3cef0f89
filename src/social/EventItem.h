#pragma once

#include <string>

#include "engine/json/Json.h"

// The remote switch of one leaderboard kind: closed for everybody, or for
// the "#"-separated user groups listed; and the board's event id.
struct EventItem {
  bool close_any_group = false;
  std::string event_close_group;
  std::string event_id;

  // Missing or null fields keep their defaults; a field of another JSON type
  // throws engine::JsonError.
  static EventItem FromJson(const engine::Json& json);
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

// The backend's records of an event, field names as its JSON keys. Reading
// one maps keys to fields: a missing or null key keeps the default, a value
// of another JSON type throws engine::JsonError.

struct Network_EventRewardModel {
  std::string reward_type;
  // For diamonds the count as decimal text.
  std::string reward_detail;

  static Network_EventRewardModel FromJson(const engine::Json& json);
};

// One reward band: the ranks from upper_rank (the best) to floor_rank (the
// worst).
struct Network_EventRewardConfigModel {
  std::int32_t floor_rank = 0;
  std::int32_t upper_rank = 0;
  std::vector<Network_EventRewardModel> reward;

  static Network_EventRewardConfigModel FromJson(const engine::Json& json);
};

struct Network_EventRewardList {
  std::vector<Network_EventRewardConfigModel> reward_list;

  static Network_EventRewardList FromJson(const engine::Json& json);
};

struct Network_EventOutputModel {
  std::string event_id;
  // Milliseconds since 1970 UTC.
  std::int64_t start_timestamp = 0;
  std::int64_t deadline_timestamp = 0;
  std::optional<Network_EventRewardList> reward_config;
  std::string title;
  std::string desc;
  // "ongoing", "waiting" or "finished".
  std::string status;

  // None for JSON null.
  static std::optional<Network_EventOutputModel> FromJson(const engine::Json& json);
};

#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

// The free bonus that is running on the board: since when (UTC seconds), for
// how long (seconds), how much it multiplies plane income, and which kind it
// is. The neutral record (rate 1, type -1) stands for "no bonus".
struct FreeBonusSaveModel {
  std::int64_t StartTime = 0;
  std::int32_t Time = 0;
  std::int32_t Rate = 1;
  std::int32_t Type = -1;

  // {"StartTime":…,"Time":…,"Rate":…,"Type":…}
  nlohmann::ordered_json ToJson() const;

  friend bool operator==(const FreeBonusSaveModel&, const FreeBonusSaveModel&) = default;
};

#pragma once

#include <cstdint>
#include <mutex>

#include "engine/json/Json.h"

// The speed-up timer of a board: when the last grant came (corrected UTC
// seconds; 0 while idle), how many seconds of speed-up count from then, and
// the seconds left at the last countdown step. Times are 64-bit here; the
// saved form is the same JSON either way.
//
// The time-left setter takes the record's own lock; nothing else is locked.
class SpeedUpModel {
 public:
  std::int64_t StartTime = 0;
  std::int64_t SpeedUpTime = 0;

  SpeedUpModel() = default;
  SpeedUpModel(const SpeedUpModel& other);
  SpeedUpModel& operator=(const SpeedUpModel& other);

  std::int64_t LeftTime() const { return leftTime; }
  void SetLeftTime(std::int64_t value);

  // Idle: all three members 0.
  void Clear();

  // {"LeftTime":…,"StartTime":…,"SpeedUpTime":…}
  engine::Json ToJson() const;
  // A missing member reads as 0; one of another type throws engine::JsonError.
  static SpeedUpModel FromJson(const engine::Json& json);

 private:
  std::int64_t leftTime = 0;
  std::mutex leftTimeLock;
};

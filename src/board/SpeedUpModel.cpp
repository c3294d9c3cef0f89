/*
 * Copies, clears and converts the timer record to and from JSON. After construction leftTime is
 * written only through SetLeftTime, which takes the lock, while reads of it take none.
 */
#include "board/SpeedUpModel.h"

#include "engine/json/JsonRead.h"

// Written by hand because std::mutex cannot be copied: the new record gets its own unlocked mutex
// and only the three values carry over.
SpeedUpModel::SpeedUpModel(const SpeedUpModel& other)
    : StartTime(other.StartTime), SpeedUpTime(other.SpeedUpTime), leftTime(other.leftTime) {}

// Each record keeps its own mutex here too, and only the target's is taken.
SpeedUpModel& SpeedUpModel::operator=(const SpeedUpModel& other) {
  if (this == &other) return *this;
  StartTime = other.StartTime;
  SpeedUpTime = other.SpeedUpTime;
  SetLeftTime(other.leftTime);
  return *this;
}

void SpeedUpModel::SetLeftTime(std::int64_t value) {
  std::lock_guard<std::mutex> hold(leftTimeLock);
  leftTime = value;
}

void SpeedUpModel::Clear() {
  SetLeftTime(0);
  StartTime = 0;
  SpeedUpTime = 0;
}

engine::Json SpeedUpModel::ToJson() const {
  engine::Json json;
  json["LeftTime"] = leftTime;
  json["StartTime"] = StartTime;
  json["SpeedUpTime"] = SpeedUpTime;
  return json;
}

SpeedUpModel SpeedUpModel::FromJson(const engine::Json& json) {
  SpeedUpModel model;
  model.SetLeftTime(engine::JsonRead::FieldOr<std::int64_t>(json, "LeftTime", 0));
  model.StartTime = engine::JsonRead::FieldOr<std::int64_t>(json, "StartTime", 0);
  model.SpeedUpTime = engine::JsonRead::FieldOr<std::int64_t>(json, "SpeedUpTime", 0);
  return model;
}

#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"

// The daily state of the subscription window: whether it was offered today
// and when the day was entered (server-corrected UTC seconds as text).
struct DailyEnterModel {
  bool HasShowDailyVIP = false;
  std::string DailyEnterTime;

  std::int64_t GetDailyEnterTime() const;
  engine::Json ToJson() const { return {{"HasShowDailyVIP", HasShowDailyVIP}, {"DailyEnterTime", DailyEnterTime}}; }
  static DailyEnterModel FromJson(const engine::Json& json);
};

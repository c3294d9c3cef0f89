/*
 * Turns a caught exception into its upload fields and stamps a BossLogInput as it is constructed,
 * so the time sent is that of construction, not of the upload.
 */
#include "online/LogUploadInputs.h"

#include <cstdio>

#include "engine/time/DeviceClock.h"

namespace OrvoNetwork {

std::string ExceptionModel::StampOf(std::int64_t utcMillis) {
  const engine::CivilTime time = engine::DeviceClock::ToCivil(utcMillis);
  // Hours 0 and 12 both become 12, and 13 becomes 1, so 00:05 and 12:05 on one day give the same
  // stamp.
  const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, hour12,
                time.minute, time.second);
  return text;
}

engine::Json ExceptionModel::ToJson() const {
  engine::Json json = engine::Json::object();
  json["log_type"] = log_type;
  json["app_timestamp"] = app_timestamp;
  json["log_string"] = log_string;
  json["stack_trace"] = stack_trace;
  json["catch_log_type"] = catch_log_type;
  return json;
}

BossLogInput::BossLogInput() {
  model.data.app_timestamp = ExceptionModel::StampOf(engine::DeviceClock::Current().UtcMillis());
}

}  // namespace OrvoNetwork

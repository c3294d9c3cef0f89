#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "engine/json/Json.h"

namespace QoEventSystem {

// What every analytics record starts with; the queue stamps the last three.
struct QoEventModel {
  std::string event_name;
  std::string time;
  std::int32_t custom_local_event_id = 0;
  std::int64_t milisecs_in_session = 0;

  template <typename Self, typename Visit>
  static void VisitCommon(Self& self, Visit visit) {
    visit("event_name", self.event_name);
    visit("time", self.time);
    visit("custom_local_event_id", self.custom_local_event_id);
    visit("milisecs_in_session", self.milisecs_in_session);
  }
};

// Writes and reads a record through its `Visit` member table, so the JSON
// order is the declaration order and the reader always matches the writer.
class QoEventRecordJson {
 public:
  // The double whose shortest text is the float's shortest text, so 0.1f is
  // written as 0.1 and reads back as the same float.
  static double ShortDouble(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
  }

  template <typename Record>
  static engine::Json Write(const Record& record) {
    engine::Json json = engine::Json::object();
    Record::Visit(record, [&json](const char* name, const auto& value) {
      if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
        json[name] = ShortDouble(value);
      } else {
        json[name] = value;
      }
    });
    return json;
  }

  template <typename Record>
  static Record Read(const engine::Json& json) {
    Record record;
    if (!json.is_object()) return record;
    Record::Visit(record, [&json](const char* name, auto& value) {
      const auto it = json.find(name);
      if (it == json.end()) return;
      using T = std::decay_t<decltype(value)>;
      if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) value = it->template get<std::string>();
      } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) value = it->template get<bool>();
      } else {
        if (it->is_number()) value = it->template get<T>();
      }
    });
    return record;
  }
};

}  // namespace QoEventSystem

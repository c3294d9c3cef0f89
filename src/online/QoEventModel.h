#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"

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
    // The member names are unique, so each is appended without the
    // ordered object's search for an existing one (a record has up to 70).
    auto& members = static_cast<engine::Json::object_t::Container&>(json.get_ref<engine::Json::object_t&>());
    Record::Visit(record, [&members](const char* name, const auto& value) {
      if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
        members.emplace_back(name, ShortDouble(value));
      } else {
        members.emplace_back(name, value);
      }
    });
    return json;
  }

  // Whether a member holds something: true, a non-empty text or a number
  // other than 0. Behaviour uploads leave out every other member.
  template <typename T>
  static bool HoldsSomething(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return !value.empty();
    } else if constexpr (std::is_same_v<T, bool>) {
      return value;
    } else {
      return value != 0;
    }
  }

  // Appends the record as JSON text, the same text JsonText::Write gives for
  // Write(record), without building the JSON value first; with
  // `holdingOnly` only the members that hold something.
  template <typename Record>
  static void AppendText(std::string& out, const Record& record, bool holdingOnly) {
    out += '{';
    bool first = true;
    Record::Visit(record, [&out, &first, holdingOnly](const char* name, const auto& value) {
      using T = std::decay_t<decltype(value)>;
      if (holdingOnly && !HoldsSomething(value)) return;
      if (!first) out += ',';
      first = false;
      // Member names are plain identifiers: nothing to escape.
      out += '"';
      out += name;
      out += "\":";
      if constexpr (std::is_same_v<T, std::string>) {
        engine::JsonText::AppendText(out, value);
      } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
      } else if constexpr (std::is_same_v<T, float>) {
        engine::JsonText::AppendReal(out, ShortDouble(value));
      } else if constexpr (std::is_floating_point_v<T>) {
        engine::JsonText::AppendReal(out, value);
      } else {
        engine::JsonText::AppendInteger(out, static_cast<std::int64_t>(value));
      }
    });
    out += '}';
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

/*
 * Expands the event table into rows and builds a record from a row and a list of values. Values
 * carry no names: Build pairs them with the row's fields by position, and SetField finds the
 * member through the model's Visit.
 */
#include "online/QoBehaviorEventCatalogue.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "online/QoBehaviorGameState.h"

namespace {

// Stores the value only if its kind suits the member; otherwise the member is left unchanged and
// the result is false. The bool case must come before the integral one, since bool counts as
// integral.
template <typename Member>
bool Assign(Member& member, const QoBehaviorValue::Value& value) {
  if constexpr (std::is_same_v<Member, std::string>) {
    const auto* text = std::get_if<std::string>(&value);
    if (text != nullptr) member = *text;
    return text != nullptr;
  } else if constexpr (std::is_same_v<Member, bool>) {
    const auto* flag = std::get_if<bool>(&value);
    if (flag != nullptr) member = *flag;
    return flag != nullptr;
  } else if constexpr (std::is_integral_v<Member>) {
    const auto* whole = std::get_if<std::int64_t>(&value);
    if (whole != nullptr) member = static_cast<Member>(*whole);
    return whole != nullptr;
  } else {
    // A decimal member also takes a whole number, so 5 becomes 5.0. The reverse is refused above:
    // a whole member does not take 5.0.
    if (const auto* decimal = std::get_if<double>(&value)) {
      member = static_cast<Member>(*decimal);
      return true;
    }
    const auto* whole = std::get_if<std::int64_t>(&value);
    if (whole != nullptr) member = static_cast<Member>(*whole);
    return whole != nullptr;
  }
}

}  // namespace

// The table gives names and fields as parenthesised lists; placed before one, this macro turns the
// parentheses into braces.
#define QO_BEHAVIOR_LIST(...) \
  { __VA_ARGS__ }
#define QO_BEHAVIOR_EVENT_ROW(method, names, fields, snapshot) \
  QoBehaviorEventRow{QoBehaviorEvent::method, #method, QO_BEHAVIOR_LIST names, QO_BEHAVIOR_LIST fields, snapshot},

const std::vector<QoBehaviorEventRow>& QoBehaviorEventCatalogue::Rows() {
  static const std::vector<QoBehaviorEventRow> rows = {QO_BEHAVIOR_EVENT_TABLE(QO_BEHAVIOR_EVENT_ROW)};
  return rows;
}

#undef QO_BEHAVIOR_EVENT_ROW
#undef QO_BEHAVIOR_LIST

// Indexing works because the enum and the rows expand from the same table in the same order. The
// index is not range-checked.
const QoBehaviorEventRow& QoBehaviorEventCatalogue::Row(QoBehaviorEvent event) {
  return Rows()[static_cast<std::size_t>(event)];
}

bool QoBehaviorEventCatalogue::SetField(QoEventSystem::QoBehaviorEventModel& record, std::string_view field,
                                        const QoBehaviorValue& value) {
  bool set = false;
  QoEventSystem::QoBehaviorEventModel::Visit(record, [&](const char* name, auto& member) {
    if (!set && field == name) set = Assign(member, value.Get());
  });
  return set;
}

QoEventSystem::QoBehaviorEventModel QoBehaviorEventCatalogue::Build(QoBehaviorEvent event, std::string_view name,
                                                                    std::initializer_list<QoBehaviorValue> values) {
  const QoBehaviorEventRow& row = Row(event);
  std::string eventName(name.empty() && row.names.size() == 1 ? row.names.front() : name);
  QoEventSystem::QoBehaviorEventModel record(std::move(eventName));
  auto field = row.fields.begin();
  for (const QoBehaviorValue& value : values) {
    // Surplus values are dropped, and fields without a value keep their defaults.
    if (field == row.fields.end()) break;
    if (!SetField(record, *field, value)) {
      engine::Log::Error("Behaviour event " + std::string(row.method) + ": field " + std::string(*field) +
                         " does not take the value given");
    }
    // Moves on even after a refused value, so the later values still meet their own fields.
    ++field;
  }
  if (row.snapshot) QoBehaviorGameState::FillSnapshot(record);
  return record;
}

#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "online/QoBehaviorEventModel.h"
#include "online/QoBehaviorEventTable.h"
#include "online/QoBehaviorValue.h"

// The behaviour events by catalogue method (QoBehaviorEventTable.h).
enum class QoBehaviorEvent {
#define QO_BEHAVIOR_EVENT_ENUM(method, names, fields, snapshot) method,
  QO_BEHAVIOR_EVENT_TABLE(QO_BEHAVIOR_EVENT_ENUM)
#undef QO_BEHAVIOR_EVENT_ENUM
};

// One row of the event table.
struct QoBehaviorEventRow {
  QoBehaviorEvent event;
  std::string_view method;
  // The event name, or the names the caller chooses from.
  std::vector<std::string_view> names;
  // The fields the call fills, in the order of its values.
  std::vector<std::string_view> fields;
  // The record carries the whole game-state picture.
  bool snapshot = false;
};

// Turns a call of a catalogue method into its record.
class QoBehaviorEventCatalogue {
 public:
  static const std::vector<QoBehaviorEventRow>& Rows();
  static const QoBehaviorEventRow& Row(QoBehaviorEvent event);

  // The record of the event: named `name`, or the row's only name when
  // `name` is empty; the player's state; the row's fields from `values`, in
  // order; and, for a state report, the game-state picture.
  static QoEventSystem::QoBehaviorEventModel Build(QoBehaviorEvent event, std::string_view name,
                                                   std::initializer_list<QoBehaviorValue> values);

  // Sets the record field of that name; false when the record has none or
  // the value is of another kind.
  static bool SetField(QoEventSystem::QoBehaviorEventModel& record, std::string_view field,
                       const QoBehaviorValue& value);
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "quests/MSTaskStatus.h"

// One medal-system task on a board's daily or achievement list as saved: the
// unique type of its row ("type|subtype"), the row's name, its progress and
// status, when it was built and reached (corrected UTC seconds; 0 before it
// is reached), and the `task_ID` of its current row.
struct MSTaskSaveModel {
  std::string unique_type;
  std::string task_name;
  std::int32_t task_current_progress = 0;
  std::int32_t task_status = static_cast<std::int32_t>(MSTaskStatus::onGoing);
  std::int64_t task_begin_time = 0;
  std::int32_t task_current_id = 0;
  std::int64_t task_complete_time = 0;

  MSTaskStatus Status() const { return static_cast<MSTaskStatus>(task_status); }
  void SetStatus(MSTaskStatus status) { task_status = static_cast<std::int32_t>(status); }

  // The display order: claimable, running, claimed; then by the row `ID` of
  // the current row (a row that is gone counts as 0). Negative, 0 or positive.
  int CompareTo(const MSTaskSaveModel& other) const;

  // The seven members under their names, in the order above.
  engine::Json ToJson() const;
  // Throws engine::JsonError when a member is missing or of another type.
  static MSTaskSaveModel FromJson(const engine::Json& json);

  // A saved list; none for text that is not a list of tasks (said, with the
  // save key `key`). Empty text is an empty list.
  static std::optional<std::vector<MSTaskSaveModel>> ListFromText(const std::string& text, const char* key);
  static std::string ListToText(const std::vector<MSTaskSaveModel>& list);
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace DataBase::SaveModel {

// One legacy quest as saved (the list is account-wide): the unique type of
// its row ("type|subtype"), its progress (planes, merges, videos; the best
// rank for the rank trophy), its status, the local date it was built or
// last restarted on (an ISO 8601 date, "2026-01-31"), the `task_id` of its
// current row and the device UTC seconds it became claimable (0 before).
struct TaskItem {
  static constexpr std::int32_t TASK_STATUS_FINISHED = 0;
  static constexpr std::int32_t TASK_STATUS_UNFINISHED = 1;
  static constexpr std::int32_t TASK_STATUS_GOT = 2;

  std::string unique_type;
  std::int32_t task_current_progress = 0;
  std::int32_t task_status = TASK_STATUS_UNFINISHED;
  std::string task_begin_time;
  std::int32_t current_task_id = 0;
  std::int64_t task_complete_time = 0;

  // The quest window's order: claimable, running, claimed; then by the row
  // `ID` of the current row (a row that is gone counts as 0).
  int CompareTo(const TaskItem& other) const;

  engine::Json ToJson() const;
  // Throws engine::JsonError when a member is missing or of another type.
  static TaskItem FromJson(const engine::Json& json);
  // A saved list; none for one that is not a list of quests (said, with the
  // save key `key`).
  static std::optional<std::vector<TaskItem>> ListFromJson(const engine::Json& json, const char* key);
  static engine::Json ListToJson(const std::vector<TaskItem>& list);
};

}  // namespace DataBase::SaveModel

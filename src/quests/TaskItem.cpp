/*
 * Orders saved quests for display and converts them to and from JSON. Reading is strict: a list
 * either loads completely or is reported as unreadable, so the caller never gets part of one.
 */
#include "quests/TaskItem.h"

#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "quests/TaskManager.h"

namespace DataBase::SaveModel {

namespace {

std::int32_t RowIdOf(std::int32_t taskId) {
  const auto row = TaskManager::Instance().GetTaskConfigByID(taskId);
  return row ? row->ID : 0;
}

}  // namespace

// Status decides first, and its numeric values give the order: 0 finished, 1 unfinished, 2 got.
// Among equals the row ID decides, so of two unfinished quests with row IDs 12 and 30 the first
// returns -1. Two quests whose rows are gone compare as equal.
int TaskItem::CompareTo(const TaskItem& other) const {
  if (task_status != other.task_status) return task_status < other.task_status ? -1 : 1;
  const std::int32_t mine = RowIdOf(current_task_id);
  const std::int32_t theirs = RowIdOf(other.current_task_id);
  return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

// The keys written here must stay the same as those in FromJson, or existing saves stop loading.
engine::Json TaskItem::ToJson() const {
  engine::Json json = engine::Json::object();
  json["unique_type"] = unique_type;
  json["task_current_progress"] = task_current_progress;
  json["task_status"] = task_status;
  json["task_begin_time"] = task_begin_time;
  json["current_task_id"] = current_task_id;
  json["task_complete_time"] = task_complete_time;
  return json;
}

TaskItem TaskItem::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  TaskItem task;
  task.unique_type = JsonRead::Field<std::string>(json, "unique_type");
  task.task_current_progress = JsonRead::Field<std::int32_t>(json, "task_current_progress");
  task.task_status = JsonRead::Field<std::int32_t>(json, "task_status");
  task.task_begin_time = JsonRead::Field<std::string>(json, "task_begin_time");
  task.current_task_id = JsonRead::Field<std::int32_t>(json, "current_task_id");
  task.task_complete_time = JsonRead::Field<std::int64_t>(json, "task_complete_time");
  return task;
}

std::optional<std::vector<TaskItem>> TaskItem::ListFromJson(const engine::Json& json, const char* key) {
  std::vector<TaskItem> list;
  try {
    if (!json.is_array()) throw engine::JsonError("not a list");
    // One bad entry throws out of the loop and discards those already read. An empty array is
    // valid and gives an empty list, which differs from nullopt.
    for (const engine::Json& entry : json) list.push_back(FromJson(entry));
  } catch (const engine::JsonError& error) {
    engine::Log::Error(std::string("The saved quests (\"") + key + "\") do not read (" + error.what() +
                       "); a new list is built");
    return std::nullopt;
  }
  return list;
}

engine::Json TaskItem::ListToJson(const std::vector<TaskItem>& list) {
  engine::Json json = engine::Json::array();
  for (const TaskItem& task : list) json.push_back(task.ToJson());
  return json;
}

}  // namespace DataBase::SaveModel

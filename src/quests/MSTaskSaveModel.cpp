/*
 * Orders saved tasks for display and turns task lists into JSON text and back. Ordering needs the
 * row tables, which it reaches through MSTaskManager, so its result depends on the controllers
 * being there; the JSON part stands alone.
 */
#include "quests/MSTaskSaveModel.h"

#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "quests/MSTaskManager.h"

namespace {

// Gives the row's ID, which is a different field from the task_ID used to find it. Before the
// controllers exist each lookup gives 0, and tasks of equal status then compare as equal.
std::int32_t RowIdOf(std::int32_t taskId) {
  const auto row = MSTaskManager::Instance().GetTaskConfigByID(taskId);
  return row ? row->ID : 0;
}

}  // namespace

// Relies on the enum's numbers: onRewarding 0 sorts before onGoing 1, and onFinished 2 comes last.
// Row IDs are looked up only on equal status and compared instead of subtracted, so no difference
// can overflow.
int MSTaskSaveModel::CompareTo(const MSTaskSaveModel& other) const {
  if (task_status != other.task_status) return task_status < other.task_status ? -1 : 1;
  const std::int32_t mine = RowIdOf(task_current_id);
  const std::int32_t theirs = RowIdOf(other.task_current_id);
  return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

// These keys are the save format. FromJson needs each of them, so a renamed key makes older saves
// unreadable.
engine::Json MSTaskSaveModel::ToJson() const {
  engine::Json json = engine::Json::object();
  json["unique_type"] = unique_type;
  json["task_name"] = task_name;
  json["task_current_progress"] = task_current_progress;
  json["task_status"] = task_status;
  json["task_begin_time"] = task_begin_time;
  json["task_current_id"] = task_current_id;
  json["task_complete_time"] = task_complete_time;
  return json;
}

MSTaskSaveModel MSTaskSaveModel::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  MSTaskSaveModel task;
  task.unique_type = JsonRead::Field<std::string>(json, "unique_type");
  task.task_name = JsonRead::Field<std::string>(json, "task_name");
  task.task_current_progress = JsonRead::Field<std::int32_t>(json, "task_current_progress");
  task.task_status = JsonRead::Field<std::int32_t>(json, "task_status");
  task.task_begin_time = JsonRead::Field<std::int64_t>(json, "task_begin_time");
  task.task_current_id = JsonRead::Field<std::int32_t>(json, "task_current_id");
  task.task_complete_time = JsonRead::Field<std::int64_t>(json, "task_complete_time");
  return task;
}

// An empty result and none differ: "" and "[]" give an empty list, while "{}" gives none. One
// unreadable entry discards the whole list, including the entries already read.
std::optional<std::vector<MSTaskSaveModel>> MSTaskSaveModel::ListFromText(const std::string& text, const char* key) {
  std::vector<MSTaskSaveModel> list;
  if (text.empty()) return list;
  try {
    const engine::Json json = engine::JsonText::Parse(text);
    // Thrown inside the try so that a wrong top-level type ends in the same log line and result as
    // a parse error.
    if (!json.is_array()) throw engine::JsonError("not a list");
    for (const engine::Json& entry : json) list.push_back(FromJson(entry));
  } catch (const engine::JsonError& error) {
    engine::Log::Error(std::string("The saved tasks (\"") + key + "\") do not read (" + error.what() +
                       "); they start over");
    return std::nullopt;
  }
  return list;
}

std::string MSTaskSaveModel::ListToText(const std::vector<MSTaskSaveModel>& list) {
  engine::Json json = engine::Json::array();
  for (const MSTaskSaveModel& task : list) json.push_back(task.ToJson());
  return engine::JsonText::Write(json);
}

/*
 * Gathers a board's task rows into lookups by id, by unique type and by plane level, and reads the
 * numbers packed into their text fields. The lookups are held by value and don't follow a later
 * board switch.
 */
#include "quests/MSTaskTables.h"

#include <charconv>

#include "foundation/SplitText.h"
#include "foundation/scene/InstanceManager.h"

namespace {

// The whole text must be a number that fits 64 bits: "12" reads, while "12a", " 12", "+12" and an
// overflowing number give none.
std::optional<std::int64_t> Whole(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

MSTaskTables MSTaskTables::OfBoard() {
  MSTaskTables tables;
  CSVModelManager* board = InstanceManager::Instance().CSVModelManager();
  if (board == nullptr) return tables;
  tables.infoDic = board->MSTaskInfoDic();
  tables.classifiedDic = board->MSTaskClassifiedInfoDic();
  tables.needPlaneDic = board->MSTaskNeedPlaneDic();
  return tables;
}

MSTaskTables MSTaskTables::FromRows(const CSVModelManager::RowList<MSTaskInfoModel>& rows, NeedPlaneDic needPlanes) {
  MSTaskTables tables;
  for (const auto& row : rows) {
    // TryAdd keeps the first row of a repeated id, but the grouping below still takes both rows.
    tables.infoDic.TryAdd(row->task_ID, row);
    tables.classifiedDic[UniqueTypeOf(*row)].push_back(row);
  }
  tables.needPlaneDic = std::move(needPlanes);
  return tables;
}

// The separator keeps pairs apart: types 1 and 11 with subtypes 12 and 2 give "1|12" and "11|2",
// where plain joining would give "112" twice.
std::string MSTaskTables::UniqueTypeOf(const MSTaskInfoModel& row) {
  return std::to_string(row.task_type) + UNIQUE_TYPE_SEPARATOR + std::to_string(row.task_subtype);
}

std::shared_ptr<const MSTaskInfoModel> MSTaskTables::Row(std::int32_t taskId) const {
  const auto* row = infoDic.Find(taskId);
  return row != nullptr ? *row : nullptr;
}

// Chains rely on consecutive ids. From task 104 of type "2|3", row 105 follows only if it is also
// "2|3"; a gap in the ids ends the chain.
std::shared_ptr<const MSTaskInfoModel> MSTaskTables::NextRow(std::int32_t taskId, const std::string& uniqueType) const {
  auto next = Row(taskId + 1);
  return next && UniqueTypeOf(*next) == uniqueType ? next : nullptr;
}

// "5#3" gives 5 and 3; "5", "5#3#1" and "5#x" give none.
std::optional<std::pair<std::int64_t, std::int64_t>> MSTaskTables::Pair(const std::string& text) {
  const auto parts = foundation::SplitText(text, '#');
  if (parts.size() != 2) return std::nullopt;
  const auto first = Whole(parts[0]);
  const auto second = Whole(parts[1]);
  if (!first || !second) return std::nullopt;
  return std::make_pair(*first, *second);
}

// Both "12#3" and "12" give 12.
std::optional<std::int64_t> MSTaskTables::Leading(const std::string& text) {
  return Whole(foundation::SplitText(text, '#').front());
}

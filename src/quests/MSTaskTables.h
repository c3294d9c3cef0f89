#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/OrderedMap.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/MSTaskInfoModel.h"
#include "foundation/tables/MSTaskNeedPlaneModel.h"

// The task rows a task controller works from, taken when it is made: by
// `task_ID` (the first row of an id), by unique type ("type|subtype", the
// rows of a chain in file order, the types in order of first appearance),
// and the daily get-plane goals by highest plane level. The rows are the
// tables' own, shared.
struct MSTaskTables {
  using InfoDic = engine::OrderedMap<std::int32_t, std::shared_ptr<const MSTaskInfoModel>>;
  using ClassifiedDic = engine::OrderedMap<std::string, CSVModelManager::RowList<MSTaskInfoModel>>;
  using NeedPlaneDic = engine::OrderedMap<std::int32_t, std::shared_ptr<const MSTaskNeedPlaneModel>>;

  static constexpr const char* UNIQUE_TYPE_SEPARATOR = "|";

  // The board on screen's tables; empty before a board is built.
  static MSTaskTables OfBoard();
  // Rows in file order, grouped as the tables group them.
  static MSTaskTables FromRows(const CSVModelManager::RowList<MSTaskInfoModel>& rows, NeedPlaneDic needPlanes = {});

  static std::string UniqueTypeOf(const MSTaskInfoModel& row);
  // The row of that task id; null when there is none.
  std::shared_ptr<const MSTaskInfoModel> Row(std::int32_t taskId) const;
  // The row of task id + 1 when it is of the same unique type (the chain's
  // next link); null at the end of a chain.
  std::shared_ptr<const MSTaskInfoModel> NextRow(std::int32_t taskId, const std::string& uniqueType) const;
  // "a#b" read as two whole numbers; none for any other text.
  static std::optional<std::pair<std::int64_t, std::int64_t>> Pair(const std::string& text);
  // A whole number at the start of the text (before any '#'); none when there is none.
  static std::optional<std::int64_t> Leading(const std::string& text);

  InfoDic infoDic;
  ClassifiedDic classifiedDic;
  NeedPlaneDic needPlaneDic;
};

#pragma once

#include <cstdint>
#include <string>

namespace DataBase::DataModel {

// One quest of the legacy quest system: a daily kind (task_type 1) or a link of
// an achievement chain, with its goal text and its "type|count" award.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct TaskConfig {
  std::int32_t ID = 0;
  std::int32_t task_id = 0;
  std::int32_t task_type = 0;
  std::int32_t task_subtype = 0;
  std::string task_desc;
  std::string task_name;
  std::int32_t accept_level = 0;
  std::string complete_condition;
  std::string comm_award;
};

}  // namespace DataBase::DataModel

#pragma once

#include <cstdint>
#include <string>

// One medal-system task: a daily kind (task_type 1) or a link of an achievement
// chain, with its goal text and the reward ids it pays.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct MSTaskInfoModel {
  std::int32_t ID = 0;
  std::int32_t task_ID = 0;
  std::int32_t task_type = 0;
  std::int32_t task_subtype = 0;
  std::int32_t task_lib = 0;
  std::int32_t task_accept_level = 0;
  std::int32_t task_weight = 0;
  std::string task_name;
  std::string task_info;
  std::string task_complete_condition;
  std::int32_t reward_type = 0;
  std::string reward_ID;
};

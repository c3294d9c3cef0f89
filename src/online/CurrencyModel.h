#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/CurrencyRecordAction.h"

// The diamond change log sent to the backend for review.
struct CurrencyModel {
  std::string log_type;
  std::string user_id;
  std::int64_t upload_timestamp = 0;
  std::int64_t record_count = 0;
  std::int32_t app_origin_diamond = 0;
  std::int32_t app_result_diamond = 0;
  std::string app_origin_version_code;
  std::vector<CurrencyRecordAction> record_list;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"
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

  // The members in declaration order; an empty log type or version code is
  // written as null, as the log keeps them until the upload sets them.
  engine::Json ToJson() const;
  // Null or missing texts read as empty; a member of another type throws
  // engine::JsonError.
  static CurrencyModel FromJson(const engine::Json& json);
};

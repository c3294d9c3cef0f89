#pragma once

#include <cstdint>
#include <string>

// One change of the diamond balance in the change log sent to the backend.
struct CurrencyRecordAction {
  std::string reason;
  std::int32_t diamond_count_change = 0;
  std::int64_t record_timestamp = 0;
};

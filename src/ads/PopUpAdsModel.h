#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Json.h"

// How often the remove-ads offer popped up on one local day. Saved as JSON
// {"show_frequency": n, "last_show_time": "YYYY-MM-DDT00:00:00"} (the local
// date at midnight).
struct PopUpAdsModel {
  std::int32_t show_frequency = 0;
  std::string last_show_time;

  // Today's local date at midnight, as last_show_time holds it.
  static std::string Today();
  engine::Json ToJson() const;
  // None for a text that is not such a record.
  static std::optional<PopUpAdsModel> FromJson(const std::string& text);
};

#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "foundation/ConvertUtil.h"

// A saved time in decimal UTC seconds; 0 (the epoch) when there is none. The
// save's getters hand on only text that reads as a whole number.
inline std::int64_t SavedSeconds(const std::string& text) {
  try {
    return text.empty() ? 0 : ConvertUtil::Str2Long(text);
  } catch (const std::exception&) {
    return 0;
  }
}

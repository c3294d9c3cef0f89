#pragma once

#include <cstdint>
#include <string>

// How the player took an offer's reward, sent by name with its analytics.
enum class GetRewardMethod : std::int32_t { ad = 0, gems = 1, just_close = 2 };

inline std::string GetRewardMethodName(GetRewardMethod method) {
  switch (method) {
    case GetRewardMethod::ad: return "ad";
    case GetRewardMethod::gems: return "gems";
    case GetRewardMethod::just_close: return "just_close";
  }
  return "ad";
}

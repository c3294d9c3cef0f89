#pragma once

#include <cstdint>

// What the loading window waits for; it decides which results close it.
enum class LoadingType : std::int32_t {
  Ad = 0,
  Purchase = 1,
  EventReward = 2,
  CommonNetworkRequest = 3,
  ChangeNameRequest = 4,
  FBLogin = 5,
};

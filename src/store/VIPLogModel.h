#pragma once

#include <cstdint>

#include "ui/BaseWindowContextData.h"

// The record the membership window is opened with: where the player came
// from (one of VIPLogController's LOGIN_FROM_ values), for the subscription
// analytics.
class VIPLogModel : public BaseWindowContextData {
 public:
  explicit VIPLogModel(std::uint32_t loginFrom) : LoginFrom(loginFrom) {}

  std::uint32_t LoginFrom;
};

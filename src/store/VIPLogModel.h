#pragma once

#include <cstdint>

#include "ui/BaseWindowContextData.h"

// The record the membership window is opened with: where the player came
// from, for the subscription analytics.
class VIPLogModel : public BaseWindowContextData {
 public:
  // The apron's membership-offer cell.
  static constexpr std::uint32_t FROM_APRON = 4;
  // The main screen's membership button.
  static constexpr std::uint32_t FROM_MAIN_BUTTON = 6;

  explicit VIPLogModel(std::uint32_t loginFrom) : LoginFrom(loginFrom) {}

  std::uint32_t LoginFrom;
};

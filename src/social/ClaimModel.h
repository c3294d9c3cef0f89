#pragma once

#include <cstdint>
#include <string>

#include "ui/BaseWindowContextData.h"

// What the end-of-event windows show: the final rank as text and the
// diamonds won (none in the no-reward window).
class ClaimModel : public BaseWindowContextData {
 public:
  std::string Rank = "--";
  std::int32_t DiamondNum = 0;
};

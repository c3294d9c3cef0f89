#pragma once

#include <cstdint>

// Where the membership window was opened from, sent by name with the
// subscription analytics.
enum class SubEntrance : std::int32_t {
  unkown = 0,
  offline = 1,
  icon = 2,
  add_arpon = 3,
  launch = 4,
  lady_user = 5,
  reactive = 6,
  first_launch = 7,
};

#pragma once

#include "progression/SubEntrance.h"

// Remembers where the player last went for the membership window, for the
// subscription analytics.
class EntranceHelper {
 public:
  static inline ::SubEntrance SubEntrance = ::SubEntrance::none;
};

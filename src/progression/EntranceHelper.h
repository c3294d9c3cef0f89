#pragma once

#include "progression/GemsEntrance.h"
#include "progression/SubEntrance.h"

// Remembers where the player last went for the membership window and the
// diamond shop, for their analytics. Each opener sets its entrance just
// before it opens the window.
class EntranceHelper {
 public:
  static inline ::SubEntrance SubEntrance = ::SubEntrance::none;
  static inline GemsEntrance DiamondEntrance = GemsEntrance::unkonwn;
};

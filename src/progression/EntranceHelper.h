#pragma once

#include <string>

#include "progression/AirdropEntrance.h"
#include "progression/GemsEntrance.h"
#include "progression/OpenAirdropEntrance.h"
#include "progression/SubEntrance.h"

// Remembers where the player last went for the membership window, the
// diamond shop and the supplies window, and how the last airdrop box was
// opened, for their analytics. Each opener sets its entrance just before it
// opens the window; the value lasts for the process.
class EntranceHelper {
 public:
  static inline ::SubEntrance SubEntrance = ::SubEntrance::unkown;
  static inline GemsEntrance DiamondEntrance = GemsEntrance::unkonwn;
  static inline ::AirdropEntrance AirdropEntrance = ::AirdropEntrance::unkown;
  static inline ::OpenAirdropEntrance OpenAirdropEntrance = ::OpenAirdropEntrance::unknown;

  // The enumerator names, as the analytics send them.
  static std::string NameOf(::SubEntrance entrance);
  static std::string NameOf(GemsEntrance entrance);
  static std::string NameOf(::AirdropEntrance entrance);
  static std::string NameOf(::OpenAirdropEntrance entrance);
};

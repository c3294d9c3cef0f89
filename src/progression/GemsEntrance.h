#pragma once

// Where the diamond shop was opened from, sent by name with the shop's
// analytics.
enum class GemsEntrance {
  unkonwn = 0,
  icon = 1,
  spin = 2,
  timewarp = 3,
  speed = 4,
  ufo = 5,
  offline = 6,
  planeshop = 7,
  skip = 8,
  freeupgrade = 9,
  airdrop = 10,
};

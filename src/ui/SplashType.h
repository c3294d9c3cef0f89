#pragma once

#include <cstdint>

// Which loading screen the splash window shows: the game's start or the
// entry into one of the boards.
enum class SplashType : std::int32_t {
  LoadingGame = 0,
  EnterMain = 1,
  EnterSpaceEvent = 2,
  EnterWarEvent = 3,
  EnterRevoEvent = 4,
};

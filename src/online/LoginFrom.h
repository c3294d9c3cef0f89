#pragma once

#include <cstdint>

// Where a social log-in was started from.
enum class LoginFrom : std::int32_t { None = 0, Setting = 1, Leaderboard = 2, ShareContent = 3 };

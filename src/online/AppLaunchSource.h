#pragma once

#include <cstdint>

// How the app came to the front: a fresh start or back from the background.
enum class AppLaunchSource : std::int32_t { origin = 0, background = 1 };

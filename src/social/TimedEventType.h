#pragma once

#include <cstdint>

// Which event scene a timed event is played in.
enum class TimedEventType : std::int32_t { Invalid = 22, Space = 66, War = 77, Revolution = 88 };

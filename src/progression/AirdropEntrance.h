#pragma once

#include <cstdint>

// Where the supplies window was opened from, sent by name with its analytics.
enum class AirdropEntrance : std::int32_t { unkown = 0, material = 1, cards = 2 };

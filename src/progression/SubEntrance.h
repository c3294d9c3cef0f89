#pragma once

#include <cstdint>

// Where the membership window was opened from, for the subscription analytics.
enum class SubEntrance : std::int32_t { none = 0, add_arpon = 3 };

#pragma once

#include <cstdint>

// The three kinds of prop card.
enum class PropType : std::int32_t { TrackProfitUp = 1, PlaneDiscount = 2, OfflineTimeUp = 3 };

#pragma once

#include <cstdint>

// The airdrop boxes: the free box (offered daily, then for a video) and the
// two boxes sold for diamonds. A box's row in AirDropInfo is row id - 1.
enum class AirdropId : std::int32_t { free_box = 1, diamond_box_1 = 2, diamond_box_2 = 3 };

// The two free boxes of a board, in the order they are offered.
enum class FreeAirDropIndex : std::int32_t { daily_box_index = 0, video_box_index = 1 };

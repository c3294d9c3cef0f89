#pragma once

#include <cstdint>

// What the player did that a tutorial step may take over.
enum class SourceOperate : std::int32_t { BuyPlane = 0, DragPlane = 1, OpenBox = 2, RetrunPlane = 3 };

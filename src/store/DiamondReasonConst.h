#pragma once

// The diamond spend reason of a plane bought with diamonds.
struct DiamondReasonConst {
  static constexpr const char* BUY_PLANE = "buy plane";
};

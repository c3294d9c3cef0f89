#pragma once

#include <cstdint>

#include "foundation/BigNumber.h"
#include "engine/json/Json.h"

// The price-book entry of one plane level of a board: the coin price of the
// next plane of that level, whether it can be bought with coins and whether
// the level has been reached (shown in the shop). The plane inventory creates,
// prices and saves the entries; the shop rows share them and set the unlock
// flag of the top levels.
struct BoughtPlaneModel {
  std::int32_t PlaneLevel = 0;
  BigNumber CurrentPrice;
  bool IsUnlock = false;
  bool IsEverShow = false;
  // The level whose first appearance makes this one buyable; filled in by
  // the plane shop for its display.
  std::int32_t UnlockLevel = 0;

  // {"PlaneLevel", "CurrentPrice": {"number", "units"}, "IsUnlock",
  // "IsEverShow", "UnlockLevel"}.
  engine::Json ToJson() const;
  // A missing member keeps its default; a member of another type throws
  // engine::JsonError.
  static BoughtPlaneModel FromJson(const engine::Json& json);
};

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/tables/EquipmentModel.h"

// The order the equipment shop shows: the next buyable track row and plane
// card row first, then the owned levels below them, then the levels above.
class EquipListOrder {
 public:
  using Rows = std::vector<std::shared_ptr<const EquipmentModel>>;

  // With t the next buyable track level and p the next plane-card level:
  // the first type-1 row at t, the first type-2 row at p, type-1 rows below t,
  // type-2 rows below p, type-1 rows above t, type-2 rows above p, each group
  // in the list's order. Other types, and further rows at t or p, drop out.
  static Rows Sorted(const Rows& rows, std::int32_t trackLevel, std::int32_t planeLevel);
};

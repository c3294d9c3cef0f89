/*
 * Builds the display order in six passes over the same input, each appending shared pointers to
 * one result, so the order of the calls is the order of the list.
 */
#include "foundation/tables/EquipListOrder.h"

#include <functional>

namespace {

constexpr std::int32_t kTrackEquipment = 1;
constexpr std::int32_t kPlaneCard = 2;

}  // namespace

EquipListOrder::Rows EquipListOrder::Sorted(const Rows& rows, std::int32_t trackLevel, std::int32_t planeLevel) {
  Rows sorted;
  const auto firstAt = [&](std::int32_t type, std::int32_t level) {
    for (const auto& row : rows) {
      if (row->EquipType == type && row->EquipLevel == level) {
        sorted.push_back(row);
        return;
      }
    }
  };
  const auto every = [&](std::int32_t type, const std::function<bool(std::int32_t)>& levelMatches) {
    for (const auto& row : rows) {
      if (row->EquipType == type && levelMatches(row->EquipLevel)) sorted.push_back(row);
    }
  };
  // With trackLevel 3 and planeLevel 2, track levels 1 to 4 and card levels 1 to 3 come out as T3,
  // C2, T1, T2, C1, T4, C3.
  firstAt(kTrackEquipment, trackLevel);
  firstAt(kPlaneCard, planeLevel);
  every(kTrackEquipment, [&](std::int32_t level) { return level < trackLevel; });
  every(kPlaneCard, [&](std::int32_t level) { return level < planeLevel; });
  every(kTrackEquipment, [&](std::int32_t level) { return level > trackLevel; });
  every(kPlaneCard, [&](std::int32_t level) { return level > planeLevel; });
  return sorted;
}

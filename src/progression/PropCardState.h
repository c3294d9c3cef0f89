#pragma once

#include <cstdint>

// The saved state of one card kind of a board: its level (0 = none yet) and
// the cards of the kind held. Kept by the board's card models and written to
// the saves after every change.
class PropCardState {
 public:
  PropCardState() = default;
  PropCardState(std::int32_t level, std::int32_t count) : propLevel(level), propCount(count) {}

  std::int32_t PropLevel() const { return propLevel; }
  void SetPropLevel(std::int32_t level) { propLevel = level; }
  std::int32_t PropCount() const { return propCount; }
  void SetPropCount(std::int32_t count) { propCount = count; }

 private:
  std::int32_t propLevel = 0;
  std::int32_t propCount = 0;
};

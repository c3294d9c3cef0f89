#pragma once

#include "foundation/tables/CSVModelContext.h"

// The table catalogue's view of the running game: the scene identity, the
// account-wide A/B flags and group, the medal-system switch of the game state
// and the scene's saved next equipment levels, each read when asked.
class GameCSVModelContext : public CSVModelContext {
 public:
  std::int32_t CurrentLevel() const override;
  bool NewNumerical176() const override;
  bool NewNumerical177() const override;
  std::int32_t UserGroup() const override;
  bool UseNewOffline() const override;
  bool UseMedalSystem() const override;
  std::int32_t CanBuyTrackEquipLevel() const override;
  std::int32_t CanBuyPlaneEquipLevel() const override;
};

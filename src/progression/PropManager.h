#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "foundation/tables/PropModel.h"
#include "progression/PropType.h"

// The prop cards of a board and their levels. One per board, in the board's
// container. Until the card feature is built every card stays at level 0,
// whose built-in row adds nothing.
class PropManager {
 public:
  using PropCardLevelUpHandler = void(PropType type);

  // The card's row at its current level: the built-in level-0 row here.
  std::shared_ptr<const PropModel> GetCurrentCardModelByType(PropType type) const;
  // The current level of the player's card of that type.
  std::int32_t GetCurrentMaxCardLevel(std::int32_t type) const;

  // Raised after a card levels up, with the card's type.
  engine::Delegate<PropCardLevelUpHandler> propCardLevelUpEvent;
};

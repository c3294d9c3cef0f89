#pragma once

#include "foundation/Singleton.h"
#include "social/RankType.h"

// The event rules the rest of the game asks about.
class GameEventHelper : public Singleton<GameEventHelper> {
 public:
  static constexpr int kTimedEventEntryLevel = 14;

  // Timed events: the main board's top plane level is above 14. Permanent
  // events are not entered from here.
  bool IsShouldEnterEvent(RankType type) const;

 private:
  friend class foundation::BasicSingleton<GameEventHelper, foundation::GameSingletonFamily>;
  GameEventHelper() = default;
};

#pragma once

#include <optional>

#include "foundation/Singleton.h"
#include "social/GameEventConfig.h"
#include "social/RankType.h"

// The event rules the rest of the game asks about.
class GameEventHelper : public Singleton<GameEventHelper> {
 public:
  static constexpr int kTimedEventEntryLevel = 14;

  // Timed events: the main board's top plane level is above 14. Permanent
  // events are not entered from here.
  bool IsShouldEnterEvent(RankType type) const;

  // The remote event configuration of the last sign-in; none before one.
  const std::optional<::GameEventConfig>& GameEventConfig() const { return gameEventConfig; }
  void SetGameEventConfig(::GameEventConfig config) { gameEventConfig = std::move(config); }

 private:
  friend class foundation::BasicSingleton<GameEventHelper, foundation::GameSingletonFamily>;
  GameEventHelper() = default;

  std::optional<::GameEventConfig> gameEventConfig;
};

#pragma once

#include <optional>
#include <string>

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
  // Also names the permanent leaderboard event (PermanentEventId).
  void SetGameEventConfig(::GameEventConfig config);

  // The main-scene plane level that opens the permanent leaderboard: the
  // saved setting (7 unless the remote configuration changed it), read once
  // per process.
  int LevelUnlockMainRank();
  // The permanent leaderboard event of the remote configuration; none until
  // a configuration names one.
  std::optional<std::string> PermanentEventId;

 private:
  friend class foundation::BasicSingleton<GameEventHelper, foundation::GameSingletonFamily>;
  GameEventHelper() = default;

  std::optional<::GameEventConfig> gameEventConfig;
  std::optional<int> levelUnlockMainRank;
};

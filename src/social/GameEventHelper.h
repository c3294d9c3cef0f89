#pragma once

#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "social/EventItem.h"
#include "social/GameEventConfig.h"
#include "social/RankType.h"

// Who may take part in the leaderboard events, the remote event
// configuration with the permanent board's event id, and the two board
// refresh countdowns the event manager runs.
class GameEventHelper : public Singleton<GameEventHelper> {
 public:
  // The first main-scene plane level at which timed events open.
  static constexpr int LEVEL_UNLOCK_EVENT_RANK = 15;
  // A countdown that is off.
  static constexpr float INTERVAL_OFF = -999.0f;

  // Timed: the main board's top plane level is above 14. Permanent: it is at
  // least LevelUnlockMainRank and the remote configuration (when there is
  // one) does not close the board for the player's group. Anything else:
  // true.
  bool IsShouldEnterEvent(RankType type);
  bool CanEnterTimeTypeEvent() const;
  // False when the item closes its board for everybody or lists the
  // player's group in its "#"-separated groups; true for no item. A part
  // that is not a number names no group.
  static bool IsRankItemAvailable(const std::optional<EventItem>& item);

  // The remote event configuration of the last sign-in; none before one.
  const std::optional<::GameEventConfig>& GameEventConfig() const { return _gameEventConfig; }
  void SetGameEventConfig(::GameEventConfig config) { _gameEventConfig = std::move(config); }
  // The permanent board's event id; none without a configuration or its
  // permanent item.
  std::optional<std::string> PermanentEventId() const;

  // The main-scene plane level that opens the permanent board: the saved
  // setting (7 unless the remote configuration changed it), read once per
  // process.
  int LevelUnlockMainRank();

  // Seconds to the next board refresh; INTERVAL_OFF until the first event of
  // the kind arrived.
  float UpdatePermanentInterval() const { return updatePermanentInterval; }
  void SetUpdatePermanentInterval(float seconds) { updatePermanentInterval = seconds; }
  float UpdateTimedInterval() const { return updateTimedInterval; }
  void SetUpdateTimedInterval(float seconds) { updateTimedInterval = seconds; }
  void SetPermanetIntervalToDefault() { updatePermanentInterval = DefaultInterval; }
  void SetTimedIntervalToDefault() { updateTimedInterval = DefaultInterval; }

 private:
  friend class foundation::BasicSingleton<GameEventHelper, foundation::GameSingletonFamily>;
  GameEventHelper() = default;

  // Seconds between two refreshes of a board.
  float DefaultInterval = 120.0f;
  float updatePermanentInterval = INTERVAL_OFF;
  float updateTimedInterval = INTERVAL_OFF;
  int levelUnlockMainRank = -1;
  std::optional<::GameEventConfig> _gameEventConfig;
};

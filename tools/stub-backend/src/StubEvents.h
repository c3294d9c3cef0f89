#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "StubState.h"

namespace stub_backend {

// One event of the calendar.
struct StubEvent {
  std::string id;
  std::string title;
  std::string desc;
  std::int64_t startMs = 0;
  std::int64_t deadlineMs = 0;
  bool permanent = false;
};

// A scored row of a board: a fixture player or an account.
struct BoardRow {
  std::string userId;
  std::string userName;
  std::string snsId;
  std::int32_t vip = 0;
  double number = 0.0;
  std::int64_t units = 0;
  std::int32_t rank = 0;
};

// The stub's events: timed events in rotation derived from the clock (each
// waiting for kWaitingHours, ongoing for three days, then shown as the
// finished event for a day), so that a restart keeps the same events and
// ids, and the permanent season of the remote configuration. Around 200
// fixture players score in every event.
class StubEvents {
 public:
  static constexpr std::int64_t kHourMs = 3600 * 1000;
  static constexpr std::int64_t kWaitingHours = 6;
  static constexpr std::int64_t kOngoingHours = 72;
  static constexpr std::int64_t kFinishedHours = 24;
  static constexpr std::int64_t kPeriodMs = (kWaitingHours + kOngoingHours + kFinishedHours) * kHourMs;
  // The calendar's first period begins 2026-01-01 00:00 UTC.
  static constexpr std::int64_t kEpochMs = 1767225600000;
  static constexpr int kFixturePlayers = 200;
  static constexpr const char* kPermanentEventId = "skyport_season_1";

  explicit StubEvents(std::vector<std::string> socialIds) : socialIds_(std::move(socialIds)) {}

  // The timed event of the period holding `nowMs`, with the control's moves.
  StubEvent TimedEventAt(std::int64_t nowMs);
  std::optional<StubEvent> Find(const std::string& eventId, std::int64_t nowMs);
  static std::string StatusAt(const StubEvent& event, std::int64_t nowMs);
  // From the deadline's second on, as the game counts it (it keeps the
  // deadline in whole seconds).
  static bool HasEnded(const StubEvent& event, std::int64_t nowMs) { return nowMs / 1000 >= event.deadlineMs / 1000; }
  // {"current_event": ..., "finished_event": ...} as the feed answers.
  engine::Json Feed(std::int64_t nowMs);
  engine::Json EventJson(const StubEvent& event, std::int64_t nowMs);

  // Every scored row of the event, best first, ranks from 1.
  std::vector<BoardRow> Board(const StubEvent& event, StubState& state);
  // The reward list of a final rank; empty beyond the last band.
  static engine::Json RewardOfRank(const StubEvent& event, std::int32_t rank);
  // The fixture player of that id, as a row without a rank.
  std::optional<BoardRow> FixturePlayer(const std::string& userId, const StubEvent& event);
  // The fixture player whose social id is this one.
  std::optional<std::string> FixtureOfSocialId(const std::string& socialId);
  // The player-of-one-event record of a fixture player: every value as text.
  engine::Json FixtureRecord(const std::string& userId, const StubEvent& event);

  // The uploaded player record of a fixture player (its main board), as the
  // user-data route answers; none for another id.
  std::optional<engine::Json> FixturePlayerData(const std::string& userId, const std::string& host,
                                                std::int64_t nowMs);

  // Control: the timed event of this period starts `startsInMs` from now
  // (waiting until then) and ends `endsInMs` from now (three days by
  // default), or ends now.
  void StartNow(std::int64_t nowMs, std::int64_t startsInMs = 0, std::optional<std::int64_t> endsInMs = std::nullopt);
  void EndNow(std::int64_t nowMs);
  // The current period's start and deadline as moved (to be kept), and the
  // moves kept by an earlier run.
  EventMove MoveAt(std::int64_t nowMs);
  void LoadMoves(const std::vector<EventMove>& moves);
  // Control: scores that replace a fixture player's own in one event.
  void Seed(const std::string& eventId, const std::string& userId, double number, std::int64_t units);

 private:
  StubEvent TimedEvent(std::int64_t index);
  static std::uint64_t Hash(const std::string& text);

  std::vector<std::string> socialIds_;
  std::mutex mutex_;
  // Moves of the control routes, by timed event index.
  std::map<std::int64_t, std::int64_t> startMoves_;
  std::map<std::int64_t, std::int64_t> deadlineMoves_;
  std::map<std::pair<std::string, std::string>, std::pair<double, std::int64_t>> seeds_;
};

}  // namespace stub_backend

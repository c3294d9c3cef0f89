#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

struct sqlite3;

namespace stub_backend {

// An account of the stub backend.
struct Account {
  std::string userId;
  std::string userName;
  std::int32_t level = 1;
  std::int32_t vip = 0;
  bool moneyUser = false;
  std::string snsId;
  std::string snsName;
  std::int32_t checkInDays = 0;
  std::int32_t coins = 0;
  std::int32_t diamond = 0;
  std::string country = "US";
  std::int32_t timezone = 0;
};

struct Mail {
  std::int64_t timestamp = 0;
  // "diamond", "coin", or "" for a message without reward.
  std::string rewardType;
  double count = 0.0;
  std::string title;
};

// A player's best score in one event, with the body that posted it.
struct Score {
  std::string userId;
  std::string eventId;
  double number = 0.0;
  std::int64_t units = 0;
  // The posted body's JSON text.
  std::string body;
  bool claimed = false;
};

// A timed event's start and deadline as the control routes moved them, by
// the calendar period it belongs to.
struct EventMove {
  std::int64_t period = 0;
  std::int64_t startMs = 0;
  std::int64_t deadlineMs = 0;
};

// One record of an accepted analytics batch.
struct AnalyticsRecord {
  // "monetization", "behavior" or "ad_sdk".
  std::string kind;
  std::string session;
  std::string userId;
  std::string eventName;
  std::int64_t localId = 0;
  std::string time;
  // The record's JSON text as it arrived.
  std::string json;
  // The accepted batch it came in, counted from 1 across kinds.
  std::int64_t batch = 0;
};

// The stub's state in one SQLite database (in memory without a file), with
// a schema version: an older file is migrated, an unreadable one is moved
// aside (the warning names it) and a fresh one is made. Every call takes the
// one lock, so request threads never interleave inside it.
class StubState {
 public:
  static constexpr int kSchemaVersion = 3;

  // Opens or creates; `warnings` gets what was repaired. Throws
  // std::runtime_error when even a fresh database cannot be made.
  StubState(const std::string& file, std::vector<std::string>& warnings);
  ~StubState();
  StubState(const StubState&) = delete;
  StubState& operator=(const StubState&) = delete;

  // The clock may run at most about a century either side of the system's.
  static constexpr std::int64_t kMaxClockOffsetSeconds = 100LL * 366 * 86400;

  // The system clock plus the offset the control routes shift.
  std::int64_t NowMillis();
  // False (and the clock as it was) when the shift would take the offset
  // beyond kMaxClockOffsetSeconds.
  [[nodiscard]] bool ShiftClock(std::int64_t seconds);

  // A new account "skyport_<serial>" named "Captain_<serial>", or one under a
  // given id (a player whose account the stub no longer knows).
  Account CreateAccount(const std::optional<std::string>& userId);
  std::optional<Account> FindAccount(const std::string& userId);
  void SaveAccount(const Account& account);
  // The account that has bound this social id, if any.
  std::optional<std::string> OwnerOfSocialId(const std::string& snsId);
  std::vector<Account> Accounts();

  void QueueMail(const std::string& userId, Mail mail);
  std::vector<Mail> Mails(const std::string& userId);
  bool RemoveMail(const std::string& userId, std::int64_t timestamp);

  void SaveUpload(const std::string& userId, const std::string& data);
  std::optional<std::string> Upload(const std::string& userId);
  engine::Json Uploads();
  // The attribution updates of an account: its user category and its
  // conversion data (JSON text), each kept as last sent.
  void SaveAttributionCategory(const std::string& userId, const std::string& category);
  void SaveAttributionInfo(const std::string& userId, const std::string& info);
  engine::Json Attributions();

  void AddLog(const std::string& userId, const std::string& logType, const std::string& data);
  engine::Json Logs();
  // Whether the user checked in on the UTC day of the stub's clock now.
  bool CheckedInToday(const std::string& userId);
  void AddCheckIn(const std::string& userId);
  engine::Json CheckIns();
  // What a route received: method and body, the newest last.
  void AddReceived(const std::string& route, const std::string& method, const std::string& body);
  engine::Json Received(const std::string& route);

  std::optional<Score> FindScore(const std::string& userId, const std::string& eventId);
  void SaveScore(const Score& score);
  std::vector<Score> ScoresOfEvent(const std::string& eventId);
  std::vector<Score> ScoresOfUser(const std::string& userId);
  void MarkClaimed(const std::string& userId, const std::string& eventId);

  // The moved events, kept so that a restart (scripts/play restarts the stub
  // with every game) neither revives an ended event nor forgets a start.
  void SaveEventMove(const EventMove& move);
  std::vector<EventMove> EventMoves();

  // Keeps the records of one accepted batch together (under a new batch
  // number, the `batch` fields are ignored), except those already held from
  // the same device (same kind, local id, time and text): a batch sent again
  // adds nothing twice. Returns how many were dropped so.
  std::size_t AddAnalyticsBatch(const std::vector<AnalyticsRecord>& records);
  // One kind's records (every kind's when empty), in arrival order.
  std::vector<AnalyticsRecord> AnalyticsRecords(const std::string& kind);

  // Forgets every account, mail, upload, log and record; the clock offset
  // returns to 0.
  void Reset();

 private:
  void Exec(const std::string& sql);
  void CreateSchema();
  // Tables a database of any schema version may lack.
  void CreateLaterTables();
  void Migrate(int fromVersion);
  std::int64_t NextSerial();

  std::recursive_mutex mutex_;
  sqlite3* db_ = nullptr;
  std::int64_t lastMailTimestamp_ = 0;
};

}  // namespace stub_backend

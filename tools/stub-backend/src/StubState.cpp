/*
 * Keeps the whole state of the stub in one SQLite connection, so the methods here are mostly short
 * SQL statements run under one lock. The constructor opens the database, judges its schema
 * version, then creates, migrates or replaces it before other methods may use it. After that a
 * call takes the lock, prepares a local Statement, binds, steps and copies the rows out into plain
 * structs or JSON. The lock is recursive because some methods call others that lock again, such as
 * NowMillis and SaveAccount. The clock offset and the account serial live in the meta table, while
 * the last mail timestamp is held in memory and read back at start.
 */
#include "StubState.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "engine/json/JsonText.h"

namespace stub_backend {
namespace {

// One prepared statement, bound by position, finalised on scope exit.
class Statement {
 public:
  // A failed prepare leaves the statement null, so nothing leaks although the destructor does not
  // run when a constructor throws.
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("stub database: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, while the columns read below count from 0. SQLITE_TRANSIENT makes
  // SQLite take its own copy, so a temporary string may be bound.
  Statement& Bind(int index, const std::string& text) {
    sqlite3_bind_text(statement_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  Statement& Bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
  }
  // True while there is a row.
  bool Step() {
    // Preparing and binding change nothing in the database; an INSERT, UPDATE or DELETE runs only
    // here. Such a statement returns no rows, so it ends with SQLITE_DONE and gives false, which
    // for a write means success. Errors throw.
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("stub database: ") + sqlite3_errmsg(sqlite3_db_handle(statement_)));
  }
  // SQL NULL reads as an empty string. A caller that must tell the two apart asks for the column
  // type through Raw(), as Attributions() does. The text is copied because SQLite's pointer is
  // good only until the next step.
  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  double Real(int column) const { return sqlite3_column_double(statement_, column); }
  sqlite3_stmt* Raw() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// The order here is a contract with ReadAccount, which reads by position, and with the binds in
// SaveAccount. Naming the columns also matters because a migrated database has money_user as its
// last column, not its fifth as in a new one.
constexpr const char* kAccountColumns =
    "user_id, user_name, level, vip, money_user, sns_id, sns_name, check_in_days, coins, diamond, country, timezone";

Account ReadAccount(const Statement& row) {
  Account account;
  account.userId = row.Text(0);
  account.userName = row.Text(1);
  account.level = static_cast<std::int32_t>(row.Int(2));
  account.vip = static_cast<std::int32_t>(row.Int(3));
  account.moneyUser = row.Int(4) != 0;
  account.snsId = row.Text(5);
  account.snsName = row.Text(6);
  account.checkInDays = static_cast<std::int32_t>(row.Int(7));
  account.coins = static_cast<std::int32_t>(row.Int(8));
  account.diamond = static_cast<std::int32_t>(row.Int(9));
  account.country = row.Text(10);
  account.timezone = static_cast<std::int32_t>(row.Int(11));
  return account;
}

// Returns 0 for an empty database, -1 for one that holds other things, and otherwise the stored
// version. A stored value that is no number makes std::stoi throw, which the constructor treats
// like -1.
int SchemaVersionOf(sqlite3* db) {
  // A database without our meta table is not one of ours.
  Statement table(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
  // An aggregate count(*) gives one row even for no matches, so the result of Step needs no check.
  table.Step();
  if (table.Int(0) == 0) {
    Statement any(db, "SELECT count(*) FROM sqlite_master");
    any.Step();
    return any.Int(0) == 0 ? 0 : -1;
  }
  Statement version(db, "SELECT value FROM meta WHERE key = 'schema_version'");
  return version.Step() ? std::stoi(version.Text(0)) : -1;
}

}  // namespace

StubState::StubState(const std::string& file, std::vector<std::string>& warnings) {
  // An in-memory database belongs to its connection and is gone when the destructor closes it.
  const std::string location = file.empty() ? ":memory:" : file;
  auto open = [&] {
    if (sqlite3_open(location.c_str(), &db_) != SQLITE_OK) {
      // SQLite normally hands back a handle even when opening fails. The message must be read from
      // it before it is closed, and it is null only when memory ran out.
      const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      db_ = nullptr;
      throw std::runtime_error("cannot open the stub database " + location + ": " + why);
    }
    // Waits up to two seconds for a lock held by another connection to the file before a statement
    // fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // A stand-in need not survive a power cut; it must answer fast.
    sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", nullptr, nullptr, nullptr);
  };
  open();
  int version = -1;
  try {
    // Opening does not prove that the file is a database, since SQLite reads it lazily. A file of
    // another format shows itself by an exception from these first queries.
    version = SchemaVersionOf(db_);
  } catch (const std::exception&) {
    version = -1;
  }
  // A version above kSchemaVersion is set aside too: with 3 as the newest known, a file marked 4
  // has a layout this code cannot judge.
  if (version < 0 || version > kSchemaVersion) {
    // The connection is closed before the rename, since an open one would stay with the old file.
    // The suffix is the time in whole seconds since the epoch.
    sqlite3_close(db_);
    db_ = nullptr;
    const std::string aside = file + ".unreadable-" + std::to_string(std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1));
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    warnings.push_back("the stub database " + file + " does not read as one of ours; it was moved to " + aside +
                       " and a new one is made");
    open();
    version = 0;
  }
  // 0 means empty and gets the full schema, 1 and 2 are migrated, and 3 needs neither.
  if (version == 0) {
    CreateSchema();
  } else if (version < kSchemaVersion) {
    Migrate(version);
    warnings.push_back("the stub database " + file + " was migrated from schema " + std::to_string(version) + " to " +
                       std::to_string(kSchemaVersion));
  }
  // Runs on each path, after creation or migration, because the version number does not tell
  // whether these tables exist.
  CreateLaterTables();
  // Carries the mail counter over a restart, so that new mails stay above the stored ones. An
  // empty table gives 0 through coalesce.
  Statement last(db_, "SELECT coalesce(max(timestamp), 0) FROM mails");
  last.Step();
  lastMailTimestamp_ = last.Int(0);
}

// Statements are local to the methods and finalised there, so none is left to keep the connection
// from closing.
StubState::~StubState() { sqlite3_close(db_); }

// Runs one or more statements separated by semicolons and stops at the first that fails. The
// message is allocated by SQLite, so it is copied and freed before the throw.
void StubState::Exec(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("stub database: " + why);
  }
}

// One transaction holds the tables and the version row, so a start that is cut short leaves an
// empty database, not one with half a schema. NextSerial adds before it reads, so a serial of 1000
// makes 1001 the first one given out.
void StubState::CreateSchema() {
  Exec("BEGIN;"
       "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
       "CREATE TABLE accounts (user_id TEXT PRIMARY KEY, user_name TEXT NOT NULL, level INTEGER NOT NULL,"
       " vip INTEGER NOT NULL, money_user INTEGER NOT NULL DEFAULT 0, sns_id TEXT NOT NULL, sns_name TEXT NOT NULL,"
       " check_in_days INTEGER NOT NULL, coins INTEGER NOT NULL, diamond INTEGER NOT NULL, country TEXT NOT NULL,"
       " timezone INTEGER NOT NULL);"
       "CREATE TABLE mails (user_id TEXT NOT NULL, timestamp INTEGER NOT NULL UNIQUE, reward_type TEXT NOT NULL,"
       " count REAL NOT NULL, title TEXT NOT NULL);"
       "CREATE TABLE uploads (user_id TEXT PRIMARY KEY, data TEXT NOT NULL);"
       "CREATE TABLE logs (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, log_type TEXT NOT NULL, data TEXT NOT NULL,"
       " received_ms INTEGER NOT NULL);"
       "CREATE TABLE check_ins (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, received_ms INTEGER NOT NULL);"
       "CREATE TABLE received (id INTEGER PRIMARY KEY, route TEXT NOT NULL, method TEXT NOT NULL, body TEXT NOT NULL);"
       "CREATE TABLE scores (user_id TEXT NOT NULL, event_id TEXT NOT NULL, number REAL NOT NULL,"
       " units INTEGER NOT NULL, body TEXT NOT NULL, claimed INTEGER NOT NULL, PRIMARY KEY (user_id, event_id));"
       "INSERT INTO meta VALUES ('schema_version', '3'), ('clock_offset_ms', '0'), ('serial', '1000');"
       "COMMIT;");
}

// The analytics records came without a schema bump: the table is made
// wherever it is missing, so databases of every version gain it alike.
void StubState::CreateLaterTables() {
  Exec("CREATE TABLE IF NOT EXISTS analytics_records (id INTEGER PRIMARY KEY, batch INTEGER NOT NULL,"
       " kind TEXT NOT NULL, session TEXT NOT NULL, user_id TEXT NOT NULL, event_name TEXT NOT NULL,"
       " local_id INTEGER NOT NULL, time TEXT NOT NULL, record TEXT NOT NULL, received_ms INTEGER NOT NULL);");
  // Category and info may be NULL, because the two arrive in separate calls and either may come
  // first.
  Exec("CREATE TABLE IF NOT EXISTS attributions (user_id TEXT PRIMARY KEY, category TEXT, appsflyer_info TEXT);");
  Exec("CREATE TABLE IF NOT EXISTS event_moves (period INTEGER PRIMARY KEY, start_ms INTEGER NOT NULL,"
       " deadline_ms INTEGER NOT NULL);");
}

// The steps run in ascending order, so version 1 passes through both and version 2 only through
// the second. Each commits its change together with its new version number; if the second step
// fails, the file stands at 2 and the next start goes on from there.
void StubState::Migrate(int fromVersion) {
  // Schema 1 knew neither money users nor the record of what routes received.
  if (fromVersion == 1) {
    Exec("BEGIN;"
         "ALTER TABLE accounts ADD COLUMN money_user INTEGER NOT NULL DEFAULT 0;"
         "CREATE TABLE IF NOT EXISTS received (id INTEGER PRIMARY KEY, route TEXT NOT NULL, method TEXT NOT NULL,"
         " body TEXT NOT NULL);"
         "UPDATE meta SET value = '2' WHERE key = 'schema_version';"
         "COMMIT;");
  }
  // Schema 2 had no event scores.
  if (fromVersion <= 2) {
    Exec("BEGIN;"
         "CREATE TABLE IF NOT EXISTS scores (user_id TEXT NOT NULL, event_id TEXT NOT NULL, number REAL NOT NULL,"
         " units INTEGER NOT NULL, body TEXT NOT NULL, claimed INTEGER NOT NULL, PRIMARY KEY (user_id, event_id));"
         "UPDATE meta SET value = '3' WHERE key = 'schema_version';"
         "COMMIT;");
  }
}

// The offset is read from the database on each call, so a shift takes effect at once and, with a
// file, outlives a restart. Methods that already hold the lock may call this.
std::int64_t StubState::NowMillis() {
  std::lock_guard lock(mutex_);
  Statement offset(db_, "SELECT value FROM meta WHERE key = 'clock_offset_ms'");
  const std::int64_t shift = offset.Step() ? std::stoll(offset.Text(0)) : 0;
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return now.count() + shift;
}

// Shifts add up: two calls with 3600 leave an offset of 7,200,000 ms. Negative seconds turn the
// clock back.
bool StubState::ShiftClock(std::int64_t seconds) {
  std::lock_guard lock(mutex_);
  Statement read(db_, "SELECT value FROM meta WHERE key = 'clock_offset_ms'");
  const std::int64_t current = read.Step() ? std::stoll(read.Text(0)) : 0;
  // Both bounds are far inside the 64-bit range, so nothing below overflows.
  constexpr std::int64_t kMaxMs = kMaxClockOffsetSeconds * 1000;
  // Must come before the multiplication below, which relies on the argument being in range. The
  // limit is 3,162,240,000 seconds, and at that offset even one more second is refused.
  if (seconds < -kMaxClockOffsetSeconds || seconds > kMaxClockOffsetSeconds) return false;
  // The stored offset comes from a file, so it is checked as well before it is added to.
  if (current < -kMaxMs || current > kMaxMs) return false;
  const std::int64_t shifted = current + seconds * 1000;
  if (shifted < -kMaxMs || shifted > kMaxMs) return false;
  Statement offset(db_, "UPDATE meta SET value = CAST(? AS TEXT) WHERE key = 'clock_offset_ms'");
  offset.Bind(1, shifted).Step();
  return true;
}

// Takes no lock itself: the caller must hold mutex_ over both statements, as CreateAccount does,
// or two callers could read the same number.
std::int64_t StubState::NextSerial() {
  Statement bump(db_, "UPDATE meta SET value = CAST(CAST(value AS INTEGER) + 1 AS TEXT) WHERE key = 'serial'");
  bump.Step();
  Statement read(db_, "SELECT value FROM meta WHERE key = 'serial'");
  read.Step();
  return std::stoll(read.Text(0));
}

Account StubState::CreateAccount(const std::optional<std::string>& userId) {
  std::lock_guard lock(mutex_);
  // A serial is used up even when the caller gives an id, so generated numbers may have gaps.
  const std::int64_t serial = NextSerial();
  Account account;
  account.userId = userId.value_or("skyport_" + std::to_string(serial));
  // The name takes what follows the first underscore: "skyport_1001" gives "Captain_1001". An id
  // without one, such as "abc", falls back to the serial.
  const std::size_t separator = account.userId.find('_');
  account.userName = "Captain_" + (separator == std::string::npos ? std::to_string(serial)
                                                                  : account.userId.substr(separator + 1));
  // This replaces an account already held under the same id with the default values.
  SaveAccount(account);
  return account;
}

std::optional<Account> StubState::FindAccount(const std::string& userId) {
  std::lock_guard lock(mutex_);
  Statement find(db_, (std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE user_id = ?").c_str());
  find.Bind(1, userId);
  if (!find.Step()) return std::nullopt;
  return ReadAccount(find);
}

// Writes the whole row, so a caller that changes one field should start from a complete Account,
// such as FindAccount returns. A replaced row is deleted and inserted anew, which gives it a new
// rowid.
void StubState::SaveAccount(const Account& account) {
  std::lock_guard lock(mutex_);
  Statement save(db_, (std::string("INSERT OR REPLACE INTO accounts (") + kAccountColumns +
                       ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").c_str());
  save.Bind(1, account.userId).Bind(2, account.userName).Bind(3, std::int64_t{account.level});
  save.Bind(4, std::int64_t{account.vip}).Bind(5, std::int64_t{account.moneyUser ? 1 : 0}).Bind(6, account.snsId);
  save.Bind(7, account.snsName).Bind(8, std::int64_t{account.checkInDays}).Bind(9, std::int64_t{account.coins});
  save.Bind(10, std::int64_t{account.diamond}).Bind(11, account.country).Bind(12, std::int64_t{account.timezone});
  save.Step();
}

std::optional<std::string> StubState::OwnerOfSocialId(const std::string& snsId) {
  std::lock_guard lock(mutex_);
  // An empty sns_id stands for an account with no social id bound. The second condition keeps an
  // empty argument from matching those.
  Statement find(db_, "SELECT user_id FROM accounts WHERE sns_id = ? AND sns_id != ''");
  find.Bind(1, snsId);
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

// Rowid order is the order of the last save, not of creation, because SaveAccount replaces rows:
// saving the first account again moves it to the end.
std::vector<Account> StubState::Accounts() {
  std::lock_guard lock(mutex_);
  Statement all(db_, (std::string("SELECT ") + kAccountColumns + " FROM accounts ORDER BY rowid").c_str());
  std::vector<Account> accounts;
  while (all.Step()) accounts.push_back(ReadAccount(all));
  return accounts;
}

// The timestamp passed in is overwritten. With the clock at 5000 and the last mail at 5000, the
// new one gets 5001; if the clock is then turned back to 3000, the next gets 5002.
void StubState::QueueMail(const std::string& userId, Mail mail) {
  std::lock_guard lock(mutex_);
  // Every mail's timestamp is unique: it names the mail when it is taken.
  mail.timestamp = std::max(NowMillis(), lastMailTimestamp_ + 1);
  lastMailTimestamp_ = mail.timestamp;
  Statement add(db_, "INSERT INTO mails VALUES (?, ?, ?, ?, ?)");
  add.Bind(1, userId).Bind(2, mail.timestamp).Bind(3, mail.rewardType).Bind(4, mail.count).Bind(5, mail.title);
  add.Step();
}

std::vector<Mail> StubState::Mails(const std::string& userId) {
  std::lock_guard lock(mutex_);
  Statement all(db_, "SELECT timestamp, reward_type, count, title FROM mails WHERE user_id = ? ORDER BY timestamp");
  all.Bind(1, userId);
  std::vector<Mail> mails;
  while (all.Step()) mails.push_back({all.Int(0), all.Text(1), all.Real(2), all.Text(3)});
  return mails;
}

// Both the user and the timestamp must match, so a user cannot remove another's mail.
bool StubState::RemoveMail(const std::string& userId, std::int64_t timestamp) {
  std::lock_guard lock(mutex_);
  Statement remove(db_, "DELETE FROM mails WHERE user_id = ? AND timestamp = ?");
  remove.Bind(1, userId).Bind(2, timestamp).Step();
  // The count belongs to the latest write on the connection. The lock is still held, so no other
  // method can have written in between.
  return sqlite3_changes(db_) > 0;
}

// Each user has one upload, and a new one replaces it.
void StubState::SaveUpload(const std::string& userId, const std::string& data) {
  std::lock_guard lock(mutex_);
  Statement save(db_, "INSERT OR REPLACE INTO uploads VALUES (?, ?)");
  save.Bind(1, userId).Bind(2, data).Step();
}

std::optional<std::string> StubState::Upload(const std::string& userId) {
  std::lock_guard lock(mutex_);
  Statement find(db_, "SELECT data FROM uploads WHERE user_id = ?");
  find.Bind(1, userId);
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

// The stored text is parsed, so each upload appears as nested JSON and not as a quoted string.
engine::Json StubState::Uploads() {
  std::lock_guard lock(mutex_);
  Statement all(db_, "SELECT user_id, data FROM uploads ORDER BY rowid");
  engine::Json list = engine::Json::array();
  while (all.Step()) list.push_back({{"user_id", all.Text(0)}, {"data", engine::JsonText::Parse(all.Text(1))}});
  return list;
}

// Updates only its own column on a conflict. INSERT OR REPLACE would delete the row and lose the
// conversion data saved earlier.
void StubState::SaveAttributionCategory(const std::string& userId, const std::string& category) {
  std::lock_guard lock(mutex_);
  Statement save(db_,
                 "INSERT INTO attributions (user_id, category) VALUES (?, ?)"
                 " ON CONFLICT(user_id) DO UPDATE SET category = excluded.category");
  save.Bind(1, userId).Bind(2, category).Step();
}

// The counterpart of SaveAttributionCategory: it leaves the category as it was, whichever of the
// two came first.
void StubState::SaveAttributionInfo(const std::string& userId, const std::string& info) {
  std::lock_guard lock(mutex_);
  Statement save(db_,
                 "INSERT INTO attributions (user_id, appsflyer_info) VALUES (?, ?)"
                 " ON CONFLICT(user_id) DO UPDATE SET appsflyer_info = excluded.appsflyer_info");
  save.Bind(1, userId).Bind(2, info).Step();
}

engine::Json StubState::Attributions() {
  std::lock_guard lock(mutex_);
  Statement all(db_, "SELECT user_id, category, appsflyer_info FROM attributions ORDER BY rowid");
  engine::Json list = engine::Json::array();
  while (all.Step()) {
    engine::Json entry = {{"user_id", all.Text(0)}, {"category", nullptr}, {"appsflyer_info", nullptr}};
    // Checks for NULL first because Text() would turn it into an empty string. A part never sent
    // stays null in the answer, and info is parsed only when it is there.
    if (sqlite3_column_type(all.Raw(), 1) != SQLITE_NULL) entry["category"] = all.Text(1);
    if (sqlite3_column_type(all.Raw(), 2) != SQLITE_NULL) entry["appsflyer_info"] = engine::JsonText::Parse(all.Text(2));
    list.push_back(std::move(entry));
  }
  return list;
}

void StubState::AddLog(const std::string& userId, const std::string& logType, const std::string& data) {
  std::lock_guard lock(mutex_);
  Statement add(db_, "INSERT INTO logs (user_id, log_type, data, received_ms) VALUES (?, ?, ?, ?)");
  // The time comes from the stub's clock, so a log written after ShiftClock bears the shifted
  // time.
  add.Bind(1, userId).Bind(2, logType).Bind(3, data).Bind(4, NowMillis()).Step();
}

engine::Json StubState::Logs() {
  std::lock_guard lock(mutex_);
  Statement all(db_, "SELECT user_id, log_type, data, received_ms FROM logs ORDER BY id");
  engine::Json list = engine::Json::array();
  while (all.Step()) {
    list.push_back({{"user_id", all.Text(0)}, {"log_type", all.Text(1)},
                    {"data", engine::JsonText::Parse(all.Text(2))}, {"received_ms", all.Int(3)}});
  }
  return list;
}

void StubState::AddCheckIn(const std::string& userId) {
  std::lock_guard lock(mutex_);
  Statement add(db_, "INSERT INTO check_ins (user_id, received_ms) VALUES (?, ?)");
  add.Bind(1, userId).Bind(2, NowMillis()).Step();
}

// Divides the time into whole days since the epoch, which start at midnight UTC. For a time of
// 172,800,005 ms the day is 2, and the window runs from 172,800,000 up to but not including
// 259,200,000. Shifting the clock by a day therefore opens a new check-in.
bool StubState::CheckedInToday(const std::string& userId) {
  constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
  const std::int64_t today = NowMillis() / kDayMs;
  std::lock_guard lock(mutex_);
  Statement same(db_, "SELECT COUNT(*) FROM check_ins WHERE user_id = ? AND received_ms >= ? AND received_ms < ?");
  same.Bind(1, userId).Bind(2, today * kDayMs).Bind(3, (today + 1) * kDayMs);
  return same.Step() && same.Int(0) > 0;
}

engine::Json StubState::CheckIns() {
  std::lock_guard lock(mutex_);
  Statement all(db_, "SELECT user_id, received_ms FROM check_ins ORDER BY id");
  engine::Json list = engine::Json::array();
  while (all.Step()) list.push_back({{"user_id", all.Text(0)}, {"received_ms", all.Int(1)}});
  return list;
}

void StubState::AddReceived(const std::string& route, const std::string& method, const std::string& body) {
  std::lock_guard lock(mutex_);
  Statement add(db_, "INSERT INTO received (route, method, body) VALUES (?, ?, ?)");
  add.Bind(1, route).Bind(2, method).Bind(3, body).Step();
}

// The body is returned as the text that was stored, unparsed, so it need not be JSON, unlike the
// data in Logs().
engine::Json StubState::Received(const std::string& route) {
  std::lock_guard lock(mutex_);
  Statement all(db_, "SELECT method, body FROM received WHERE route = ? ORDER BY id");
  all.Bind(1, route);
  engine::Json list = engine::Json::array();
  while (all.Step()) list.push_back({{"method", all.Text(0)}, {"body", all.Text(1)}});
  return list;
}

namespace {

// ReadScore fills a Score by position, so this order must match both its indexes and the member
// order of the struct. SaveScore names no columns and relies on the same order in the table.
constexpr const char* kScoreColumns = "user_id, event_id, number, units, body, claimed";

Score ReadScore(const Statement& row) {
  return {row.Text(0), row.Text(1), row.Real(2), row.Int(3), row.Text(4), row.Int(5) != 0};
}

}  // namespace

std::optional<Score> StubState::FindScore(const std::string& userId, const std::string& eventId) {
  std::lock_guard lock(mutex_);
  Statement find(db_, (std::string("SELECT ") + kScoreColumns + " FROM scores WHERE user_id = ? AND event_id = ?").c_str());
  find.Bind(1, userId).Bind(2, eventId);
  if (!find.Step()) return std::nullopt;
  return ReadScore(find);
}

// Overwrites the row of this user and event without comparing numbers; whether a score is better
// is for the caller to decide. The claimed flag is written too, so saving with false undoes an
// earlier MarkClaimed.
void StubState::SaveScore(const Score& score) {
  std::lock_guard lock(mutex_);
  Statement save(db_, "INSERT OR REPLACE INTO scores VALUES (?, ?, ?, ?, ?, ?)");
  save.Bind(1, score.userId).Bind(2, score.eventId).Bind(3, score.number).Bind(4, score.units).Bind(5, score.body);
  save.Bind(6, std::int64_t{score.claimed ? 1 : 0}).Step();
}

std::vector<Score> StubState::ScoresOfEvent(const std::string& eventId) {
  std::lock_guard lock(mutex_);
  Statement all(db_, (std::string("SELECT ") + kScoreColumns + " FROM scores WHERE event_id = ? ORDER BY rowid").c_str());
  all.Bind(1, eventId);
  std::vector<Score> scores;
  while (all.Step()) scores.push_back(ReadScore(all));
  return scores;
}

// There is one row for each period, so moving the same event again replaces its earlier times.
void StubState::SaveEventMove(const EventMove& move) {
  std::lock_guard lock(mutex_);
  Statement save(db_, "INSERT OR REPLACE INTO event_moves (period, start_ms, deadline_ms) VALUES (?, ?, ?)");
  save.Bind(1, move.period).Bind(2, move.startMs).Bind(3, move.deadlineMs).Step();
}

std::vector<EventMove> StubState::EventMoves() {
  std::lock_guard lock(mutex_);
  Statement all(db_, "SELECT period, start_ms, deadline_ms FROM event_moves ORDER BY period");
  std::vector<EventMove> moves;
  while (all.Step()) moves.push_back({all.Int(0), all.Int(1), all.Int(2)});
  return moves;
}

std::vector<Score> StubState::ScoresOfUser(const std::string& userId) {
  std::lock_guard lock(mutex_);
  Statement all(db_, (std::string("SELECT ") + kScoreColumns + " FROM scores WHERE user_id = ? ORDER BY rowid").c_str());
  all.Bind(1, userId);
  std::vector<Score> scores;
  while (all.Step()) scores.push_back(ReadScore(all));
  return scores;
}

// Touches only the flag. Without a score for this user and event it changes nothing and reports
// nothing.
void StubState::MarkClaimed(const std::string& userId, const std::string& eventId) {
  std::lock_guard lock(mutex_);
  Statement mark(db_, "UPDATE scores SET claimed = 1 WHERE user_id = ? AND event_id = ?");
  mark.Bind(1, userId).Bind(2, eventId).Step();
}

// The batch is stored as a whole or not at all. If the highest batch held is 4 and one of three
// records is already there, two are stored under batch 5 and 1 is returned. When every record is
// dropped nothing is inserted, so the next call gets the same number.
std::size_t StubState::AddAnalyticsBatch(const std::vector<AnalyticsRecord>& records) {
  std::lock_guard lock(mutex_);
  std::size_t dropped = 0;
  // Read once, so that the records of a batch share one received time.
  const std::int64_t now = NowMillis();
  Exec("BEGIN;");
  try {
    Statement next(db_, "SELECT coalesce(max(batch), 0) + 1 FROM analytics_records");
    next.Step();
    const std::int64_t batch = next.Int(0);
    for (const AnalyticsRecord& record : records) {
      // A batch the game sent again, its answer having never reached it,
      // carries records already held: the same kind, local id, time stamp
      // and text from the same device (its sessions are the device's id,
      // "_" and the launch second).
      const std::size_t cut = record.session.rfind('_');
      // The underscore stays in the prefix so that one device id cannot match a longer one:
      // "dev7_1700000000" gives "dev7_", which does not fit "dev71_1700000000". A session without
      // an underscore is used whole.
      const std::string device = cut == std::string::npos ? record.session : record.session.substr(0, cut + 1);
      // The query also sees rows inserted earlier in this transaction, so a record repeated within
      // the batch is dropped as well. The prefix is compared with substr because "_" is a wildcard
      // in LIKE.
      Statement held(db_,
                     "SELECT count(*) FROM analytics_records WHERE kind = ? AND local_id = ? AND time = ?"
                     " AND record = ? AND substr(session, 1, ?) = ?");
      held.Bind(1, record.kind).Bind(2, record.localId).Bind(3, record.time).Bind(4, record.json);
      held.Bind(5, static_cast<std::int64_t>(device.size())).Bind(6, device);
      held.Step();
      if (held.Int(0) > 0) {
        ++dropped;
        continue;
      }
      Statement add(db_,
                    "INSERT INTO analytics_records (batch, kind, session, user_id, event_name, local_id, time, record,"
                    " received_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
      add.Bind(1, batch).Bind(2, record.kind).Bind(3, record.session).Bind(4, record.userId).Bind(5, record.eventName);
      add.Bind(6, record.localId).Bind(7, record.time).Bind(8, record.json).Bind(9, now).Step();
    }
  } catch (...) {
    // Unwinding has finalised the statements of the try block by now. The rollback removes the
    // records inserted so far and ends the transaction, so that a later BEGIN can succeed.
    Exec("ROLLBACK;");
    throw;
  }
  Exec("COMMIT;");
  return dropped;
}

// ?1 stands twice in the query but is one parameter, so a single Bind serves both the test for
// empty and the comparison.
std::vector<AnalyticsRecord> StubState::AnalyticsRecords(const std::string& kind) {
  std::lock_guard lock(mutex_);
  Statement all(db_,
                "SELECT kind, session, user_id, event_name, local_id, time, record, batch FROM analytics_records"
                " WHERE ?1 = '' OR kind = ?1 ORDER BY id");
  all.Bind(1, kind);
  std::vector<AnalyticsRecord> records;
  while (all.Step()) {
    records.push_back({all.Text(0), all.Text(1), all.Text(2), all.Text(3), all.Int(4), all.Text(5), all.Text(6),
                       all.Int(7)});
  }
  return records;
}

// The deletions share one transaction, so they take effect together. The serial is not reset, so
// generated ids go on from the last one, and lastMailTimestamp_ keeps its value, so new mails in
// this run stay above the deleted ones.
void StubState::Reset() {
  std::lock_guard lock(mutex_);
  Exec("BEGIN; DELETE FROM accounts; DELETE FROM analytics_records; DELETE FROM mails; DELETE FROM uploads; DELETE FROM logs;"
       " DELETE FROM check_ins; DELETE FROM received; DELETE FROM scores; DELETE FROM attributions; UPDATE meta SET value = '0' WHERE key = 'clock_offset_ms';"
       " COMMIT;");
}

}  // namespace stub_backend

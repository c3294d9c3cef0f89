/*
 * Loads a preference map from one SQLite table and writes batches of changes back. Load first
 * tries to open the file for writing and read it; when that fails, the kind of failure in
 * openFailure_ decides whether the file is left alone, read without writing, or moved aside for a
 * new one. Write and KeepCopy then use the connection Load left in db_ and fail when it is null,
 * except that reopenForWriting_ lets Write open it again. Public calls that touch the connection
 * take the lock; the private steps rely on their caller holding it.
 */
#include "engine/prefs/SqlitePrefBackend.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteDatabase.h"

namespace engine {
namespace {

// These numbers are stored in the kind column, so changing one would make rows already on disk
// read as another type.
enum Kind : std::int32_t { kInt = 0, kFloat = 1, kText = 2 };

// The value column has no declared type, so SQLite keeps each integer, real or text as it was
// bound, without converting it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// Resolution is one second, so two side files made within the same second get the same stamp;
// FreeSideName's counter tells them apart.
std::string Timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// The suffix goes after the extension: "a.db" becomes "a.db-wal", the name SQLite itself uses for
// the log.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return file.string() + suffix;
}

// file + "." + tag + "-" + the time, with "-2", "-3", ... when that exists.
std::filesystem::path FreeSideName(const std::filesystem::path& file, const std::string& tag) {
  const std::string stem = "." + tag + "-" + Timestamp();
  std::filesystem::path target = WithSuffix(file, stem);
  for (int n = 2; std::filesystem::exists(target); ++n) target = WithSuffix(file, stem + "-" + std::to_string(n));
  return target;
}

}  // namespace

SqlitePrefBackend::SqlitePrefBackend(std::filesystem::path file) : file_(std::move(file)) {}

SqlitePrefBackend::~SqlitePrefBackend() = default;

// A failure after the open leaves db_ set, since its error text is read from there; callers must
// reset it before they go on.
bool SqlitePrefBackend::OpenForWriting(std::string& error) {
  SqliteDatabase::Failure failure = SqliteDatabase::Failure::None;
  db_ = SqliteDatabase::Open(file_, &error, &failure);
  openFailure_ = failure;
  if (!db_) return false;
  const auto fail = [&] {
    error = db_->LastError();
    openFailure_ = db_->LastFailure();
    return false;
  };
  if (db_->QueryText("PRAGMA journal_mode=WAL") != "wal") return fail();
  // The synchronous setting belongs to the connection, not the file, so every open sets it again.
  if (!db_->Exec("PRAGMA synchronous=FULL") || !db_->Exec(kSchema)) return fail();
  return true;
}

// Serves both the writing connection and the read-only one. A failure partway leaves the rows read
// so far in values, so Load clears the map before it tries another way.
bool SqlitePrefBackend::Read(SqliteDatabase& db, std::unordered_map<std::string, PrefValue>& values,
                             std::string& error) {
  // A sound file answers "ok"; other text describes damage. No answer means the query itself
  // failed, and then the connection knows the kind of failure.
  const auto check = db.QueryText("PRAGMA quick_check");
  if (check != "ok") {
    error = check ? *check : db.LastError();
    openFailure_ = check ? SqliteDatabase::Failure::Corrupt : db.LastFailure();
    return false;
  }
  auto rows = db.Prepare("SELECT key, kind, value FROM prefs");
  while (rows.Step()) {
    std::string key = rows.Text(0);
    switch (rows.Int(1)) {
      case kInt: values.insert_or_assign(std::move(key), rows.Int(2)); break;
      // SQLite keeps a NaN as NULL.
      case kFloat:
        values.insert_or_assign(std::move(key),
                                rows.IsNull(2) ? std::numeric_limits<float>::quiet_NaN()
                                               : static_cast<float>(rows.Real(2)));
        break;
      case kText: values.insert_or_assign(std::move(key), rows.Text(2)); break;
      // The row stays in the table until its key is written or removed, or everything is cleared.
      default: Log::Warning("Preference \"" + key + "\" in " + file_.string() + " has an unknown kind; skipped"); break;
    }
  }
  // Step returns false at the end and on an error alike. Without this test a half-read store would
  // pass for a complete one.
  if (!rows.Done()) {
    error = db.LastError();
    openFailure_ = db.LastFailure();
    return false;
  }
  return true;
}

bool SqlitePrefBackend::OpenAndRead(std::unordered_map<std::string, PrefValue>& values, std::string& error) {
  return OpenForWriting(error) && Read(*db_, values, error);
}

// The file system refuses to write (a full disk, a folder made read-only):
// the file is read as it stands, without the lock and shared-memory files a
// writer needs, and flushes open it for writing again until the disk lets
// them.
bool SqlitePrefBackend::ReadUnwritable(std::unordered_map<std::string, PrefValue>& values, std::string& error) {
  // The reader takes no lock, so the writing connection is closed first. The reader itself closes
  // on return, which leaves db_ null for Write to reopen.
  db_.reset();
  std::unique_ptr<SqliteDatabase> reader = SqliteDatabase::OpenAsItStands(file_, &error);
  if (!reader) return false;
  return Read(*reader, values, error);
}

// Sets movedAside_ only when the rename worked; Load takes an empty one as the sign to stop.
void SqlitePrefBackend::MoveAside(const std::string& reason) {
  db_.reset();
  const std::filesystem::path target = FreeSideName(file_, "corrupt");
  std::error_code ec;
  std::filesystem::rename(file_, target, ec);
  if (ec) {
    Log::Error("Preference store " + file_.string() + " is unreadable (" + reason + ") and could not be moved aside (" +
               ec.message() + "); this run's preferences will not be saved");
    return;
  }
  movedAside_ = target;
  // SQLite finds the log by the file's name, so it must follow its database: left behind, it would
  // lie next to the new one.
  for (const char* side : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (std::filesystem::exists(WithSuffix(file_, side), ignored)) {
      std::filesystem::rename(WithSuffix(file_, side), WithSuffix(target, side), ignored);
    }
  }
  Log::Error("Preference store " + file_.string() + " is unreadable (" + reason + "); moved aside to " +
             target.string() + ", starting with empty preferences");
}

std::unordered_map<std::string, PrefValue> SqlitePrefBackend::Load() {
  std::lock_guard lock(connection_);
  std::unordered_map<std::string, PrefValue> values;
  std::string error;
  if (OpenAndRead(values, error)) return values;
  values.clear();
  if (openFailure_ == SqliteDatabase::Failure::Busy || !std::filesystem::exists(file_)) {
    // Locked by another copy of the game, or a folder we cannot create in:
    // the file itself may be fine, so it stays where it is.
    db_.reset();
    Log::Error("Preference store " + file_.string() + " cannot be opened (" + error +
               "); this run's preferences will not be saved");
    return values;
  }
  if (openFailure_ == SqliteDatabase::Failure::Disk) {
    // ReadUnwritable writes its own reason into error, so the first one is kept for the log.
    const std::string writeError = error;
    if (ReadUnwritable(values, error)) {
      reopenForWriting_ = true;
      Log::Error("Preference store " + file_.string() + " cannot be written now (" + writeError +
                 "); its saved values are read, and changes wait until it can be written");
      return values;
    }
    values.clear();
    // A reader that cannot even open leaves openFailure_ at Disk, so the file stays; only damage
    // found while reading goes on to MoveAside.
    if (openFailure_ != SqliteDatabase::Failure::Corrupt) {
      Log::Error("Preference store " + file_.string() + " cannot be read (" + error +
                 "); it stays as it is and this run's preferences will not be saved");
      return values;
    }
  }
  MoveAside(error);
  if (!movedAside_) return values;
  // The rename freed the name, so this open creates an empty database and the read finds no rows.
  if (!OpenAndRead(values, error)) {
    db_.reset();
    Log::Error("Preference store " + file_.string() + " cannot be created (" + error +
               "); this run's preferences will not be saved");
  }
  return values;
}

// Also true while the disk refuses writes, because a later Write may still succeed.
bool SqlitePrefBackend::CanWrite() const {
  std::lock_guard lock(connection_);
  return db_ != nullptr || reopenForWriting_;
}

bool SqlitePrefBackend::Write(const PrefChanges& changes) {
  std::lock_guard lock(connection_);
  if (!db_ && reopenForWriting_) {
    std::string error;
    if (!OpenForWriting(error)) {
      db_.reset();
      Log::Error("Preference store " + file_.string() + " still cannot be written (" + error + ")");
      return false;
    }
    // Cleared only after a complete open, so each failed flush leaves the next one to try again.
    reopenForWriting_ = false;
    Log::Info("Preference store " + file_.string() + " can be written again");
  }
  if (!db_) return false;
  // IMMEDIATE takes the write lock here, so a locked database is noticed before any change is
  // made.
  if (!db_->Exec("BEGIN IMMEDIATE")) {
    const std::string error = db_->LastError();
    Log::Error("Preference store " + file_.string() + ": the flush cannot start (" + error + ")");
    return false;
  }
  // Clearing comes before the entries, so a batch that clears and then sets "a" leaves just "a".
  bool ok = !changes.clearAll || db_->Exec("DELETE FROM prefs");
  auto upsert = db_->Prepare(
      "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  auto remove = db_->Prepare("DELETE FROM prefs WHERE key = ?1");
  ok = ok && upsert.Valid() && remove.Valid();
  for (const auto& [key, value] : changes.entries) {
    if (!ok) break;
    auto& statement = value ? upsert : remove;
    // SQLite accepts new bindings only on a statement that was reset after its last step.
    statement.Reset();
    statement.Bind(1, key);
    if (value) {
      if (const auto* i = std::get_if<std::int32_t>(&*value)) {
        statement.Bind(2, std::int32_t{kInt});
        statement.Bind(3, *i);
      } else if (const auto* f = std::get_if<float>(&*value)) {
        statement.Bind(2, std::int32_t{kFloat});
        // A double holds every float exactly, so the cast back in Read restores the same number.
        statement.Bind(3, static_cast<double>(*f));
      } else {
        statement.Bind(2, std::int32_t{kText});
        statement.Bind(3, std::get<std::string>(*value));
      }
    }
    // Neither statement returns rows, so Step is false even on success; Done tells the two apart.
    statement.Step();
    ok = statement.Done();
  }
  if (ok && db_->Exec("COMMIT")) {
    Checkpoint();
    return true;
  }
  // The transaction ends before anything is logged: a listener of the log
  // may flush again, and that flush must find the store as it was.
  const std::string error = db_->LastError();
  db_->Exec("ROLLBACK");
  Log::Error("Preference store " + file_.string() + ": the flush failed (" + error + "); nothing of it was written");
  return false;
}

// The committed flush is safe in the log already; copying it into the main
// file and emptying the log means a log file that is later damaged or lost
// takes nothing with it. A checkpoint that cannot finish leaves the flush
// in the log, where SQLite still reads it.
void SqlitePrefBackend::Checkpoint() {
  auto checkpoint = db_->Prepare("PRAGMA wal_checkpoint(TRUNCATE)");
  const bool ran = checkpoint.Valid() && checkpoint.Step();
  // The first column is 0 when the checkpoint completed and 1 when something blocked it.
  if (ran && checkpoint.Int(0) == 0) return;
  Log::Error("Preference store " + file_.string() + ": the flush is saved, but its log could not be copied into the file (" +
             (ran ? std::string("the file is busy") : db_->LastError()) + ")");
}

std::optional<std::filesystem::path> SqlitePrefBackend::KeepCopy(const std::string& tag) {
  std::lock_guard lock(connection_);
  if (!db_) return std::nullopt;
  const std::filesystem::path target = FreeSideName(file_, tag);
  // VACUUM INTO refuses a target that already has content, hence the free name.
  auto copy = db_->Prepare("VACUUM INTO ?1");
  if (copy.Valid()) {
    copy.Bind(1, target.string());
    copy.Step();
  }
  if (!copy.Valid() || !copy.Done()) {
    Log::Error("Preference store " + file_.string() + " could not be copied to " + target.string() + " (" +
               db_->LastError() + ")");
    return std::nullopt;
  }
  return target;
}

}  // namespace engine

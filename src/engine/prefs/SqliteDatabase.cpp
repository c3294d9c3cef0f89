/*
 * Wraps an SQLite connection and its prepared statements in owning objects. Result codes from
 * opening, Exec, Prepare and Step are sorted into a few Failure kinds by Classify; on an open
 * database Check also stores the kind and the message. A Statement is prepared, bound, stepped
 * through its rows and perhaps reset for another run. It reports through its database, so it must
 * not outlive it.
 */
#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <cstdio>

namespace engine {

namespace {

std::unique_ptr<sqlite3, int (*)(sqlite3*)> OpenConnection(const std::string& name, int flags, std::string* error,
                                                            int* code) {
  sqlite3* db = nullptr;
  *code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (*code != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. The message belongs to that
    // handle, so it is copied before the close; with no handle, the code's general text is used.
    if (error) *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(*code);
    sqlite3_close(db);
    db = nullptr;
  }
  return {db, sqlite3_close};
}

// A file name as an SQLite URI path: the bytes that URIs give a meaning
// percent-encoded.
std::string UriPath(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      // For example, "a#1.db" becomes "a%231.db". The buffer holds the percent sign, two hex
      // digits and the terminator.
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& file, std::string* error,
                                                     Failure* failure) {
  int code = SQLITE_OK;
  auto db = OpenConnection(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error, &code);
  if (failure) *failure = Classify(code);
  if (!db) return nullptr;
  // A locked database is retried for up to 1000 ms before a call reports busy.
  sqlite3_busy_timeout(db.get(), 1000);
  return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db.release()));
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::OpenAsItStands(const std::filesystem::path& file,
                                                               std::string* error) {
  int code = SQLITE_OK;
  // The immutable parameter tells SQLite that the file will not change, so it neither locks it nor
  // looks for changes. It is honoured only with the URI flag.
  auto db = OpenConnection(UriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error, &code);
  if (!db) return nullptr;
  return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db.release()));
}

// sqlite3_close refuses while statements are unfinalized, so they have to be destroyed first.
SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

SqliteDatabase::Failure SqliteDatabase::Classify(int code) {
  // The low byte is the primary code; extended codes add detail above it. SQLITE_IOERR_READ, 266,
  // gives 10, which is SQLITE_IOERR.
  switch (code & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return Failure::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Failure::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Failure::Corrupt;
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return Failure::Disk;
    default: return Failure::Other;
  }
}

// Success resets lastFailure_ but leaves lastError_ with the text of the last failure.
bool SqliteDatabase::Check(int code) {
  lastFailure_ = Classify(code);
  if (lastFailure_ == Failure::None) return true;
  lastError_ = sqlite3_errmsg(db_);
  return false;
}

bool SqliteDatabase::Exec(std::string_view sql) {
  return Check(sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr));
}

std::optional<std::string> SqliteDatabase::QueryText(std::string_view sql) {
  Statement statement = Prepare(sql);
  // No row and a failure both give nullopt, while a NULL in the first column gives an empty
  // string.
  if (!statement.Valid() || !statement.Step()) return std::nullopt;
  return statement.Text(0);
}

SqliteDatabase::Statement SqliteDatabase::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // Only the first statement in the text is compiled. On an error the handle stays null, which
  // Step and Reset check for.
  Check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  return Statement(*this, statement);
}

SqliteDatabase::Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), statement_(other.statement_), done_(other.done_) {
  // Leaves the moved-from statement nothing to finalize; finalizing null does nothing.
  other.statement_ = nullptr;
}

SqliteDatabase::Statement::~Statement() { sqlite3_finalize(statement_); }

void SqliteDatabase::Statement::Bind(int index, std::int32_t value) { sqlite3_bind_int(statement_, index, value); }

void SqliteDatabase::Statement::Bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }

void SqliteDatabase::Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not live until Step. Parameter
  // indexes start at 1, column indexes at 0.
  sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool SqliteDatabase::Statement::Step() {
  if (!statement_) return false;
  const int code = sqlite3_step(statement_);
  // False from Step means either the end of the rows or a failure; done_ tells them apart.
  done_ = code == SQLITE_DONE;
  database_->Check(code);
  return code == SQLITE_ROW;
}

void SqliteDatabase::Statement::Reset() {
  if (!statement_) return;
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the bound values, so they are cleared separately and an unbound parameter
  // reads as NULL in the next run.
  sqlite3_clear_bindings(statement_);
  done_ = false;
}

bool SqliteDatabase::Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int32_t SqliteDatabase::Statement::Int(int column) const { return sqlite3_column_int(statement_, column); }

double SqliteDatabase::Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteDatabase::Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The byte count is asked for after the text, so it measures the UTF-8 form, and it keeps
  // embedded zero bytes. NULL becomes an empty string; IsNull tells the two apart.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A thin owner of one SQLite connection, so that nothing outside the engine
// needs SQLite's header. Statements take their values through Bind, never by
// splicing text into SQL.
class SqliteDatabase {
 public:
  // Disk: the file system refused (full, read-only, no permission, an I/O
  // error); the file itself may be whole.
  enum class Failure { None, Busy, Corrupt, Disk, Other };

  class Statement {
   public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    ~Statement();

    bool Valid() const { return statement_ != nullptr; }
    // Parameters are numbered from 1.
    void Bind(int index, std::int32_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);
    // True while a row is available; false when done or on an error (see
    // the database's LastError).
    bool Step();
    bool Done() const { return done_; }
    void Reset();

    bool IsNull(int column) const;
    std::int32_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

   private:
    friend class SqliteDatabase;
    Statement(SqliteDatabase& database, sqlite3_stmt* statement) : database_(&database), statement_(statement) {}
    SqliteDatabase* database_;
    sqlite3_stmt* statement_;
    bool done_ = false;
  };

  // Opens (creating when missing) the file; null on failure, with the reason
  // and its kind.
  static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file, std::string* error = nullptr,
                                              Failure* failure = nullptr);
  // Opens an existing file for reading only, as it stands on disk: no lock,
  // no shared-memory file, nothing created, so it works on a full or
  // read-only file system. Only for reading while nothing else writes it.
  static std::unique_ptr<SqliteDatabase> OpenAsItStands(const std::filesystem::path& file,
                                                        std::string* error = nullptr);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs statements without parameters (pragmas, schema, BEGIN/COMMIT).
  bool Exec(std::string_view sql);
  // The first column of the first row of a query without parameters.
  std::optional<std::string> QueryText(std::string_view sql);
  Statement Prepare(std::string_view sql);

  const std::string& LastError() const { return lastError_; }
  Failure LastFailure() const { return lastFailure_; }

 private:
  explicit SqliteDatabase(sqlite3* db) : db_(db) {}
  static Failure Classify(int code);
  bool Check(int code);

  sqlite3* db_;
  std::string lastError_;
  Failure lastFailure_ = Failure::None;
};

}  // namespace engine

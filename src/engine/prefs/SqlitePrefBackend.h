#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/prefs/PrefBackend.h"
#include "engine/prefs/SqliteDatabase.h"

namespace engine {

// The preference store's file: one SQLite database (WAL journal, full sync),
// one row per key. A flush is one transaction, so a crash at any moment
// leaves the last committed flush readable; after each flush the log is
// copied into the main file and emptied, so a damaged or missing log file
// loses nothing that was flushed. A file that is corrupt or cannot
// be read is reported with its name, moved aside (never overwritten) and
// replaced by a fresh, empty database. A file the disk will not let us
// write (full, read-only) is read as it stands and kept; flushes fail, keep
// their changes pending and try again, until the disk takes them. Writes
// may come from the store's writer thread: the connection is used by one
// thread at a time (Write, KeepCopy and CanWrite wait for each other).
class SqlitePrefBackend : public PrefBackend {
 public:
  explicit SqlitePrefBackend(std::filesystem::path file);
  ~SqlitePrefBackend() override;

  std::unordered_map<std::string, PrefValue> Load() override;
  bool Write(const PrefChanges& changes) override;
  std::string Describe() const override { return file_.string(); }

  const std::filesystem::path& File() const { return file_; }
  // Where an unreadable file was moved when Load found one.
  std::optional<std::filesystem::path> MovedAside() const override { return movedAside_; }
  bool CanWrite() const override;
  // A consistent copy of the committed database (its write-ahead log
  // included) in one file.
  std::optional<std::filesystem::path> KeepCopy(const std::string& tag) override;
  // The open connection (null when the file could not be opened at all).
  SqliteDatabase* Database() const { return db_.get(); }

 private:
  bool OpenForWriting(std::string& error);
  bool Read(SqliteDatabase& db, std::unordered_map<std::string, PrefValue>& values, std::string& error);
  bool OpenAndRead(std::unordered_map<std::string, PrefValue>& values, std::string& error);
  bool ReadUnwritable(std::unordered_map<std::string, PrefValue>& values, std::string& error);
  void MoveAside(const std::string& reason);
  void Checkpoint();

  std::filesystem::path file_;
  // Recursive: a flush on the main thread logs while it holds the
  // connection, and a listener of the log may flush again.
  mutable std::recursive_mutex connection_;
  std::unique_ptr<SqliteDatabase> db_;
  std::optional<std::filesystem::path> movedAside_;
  // Why the last open or read failed.
  SqliteDatabase::Failure openFailure_ = SqliteDatabase::Failure::None;
  // Loaded from a file the disk would not let us write: the next flush
  // opens it for writing first.
  bool reopenForWriting_ = false;
};

}  // namespace engine

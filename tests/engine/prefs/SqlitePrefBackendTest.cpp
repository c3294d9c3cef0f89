#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqlitePrefBackend.h"
#include "support/TempDir.h"

using engine::PrefStore;
using engine::SqlitePrefBackend;

namespace {

class SqlitePrefBackendTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  std::filesystem::path file = dir.Path() / "prefs.sqlite";

  std::unique_ptr<PrefStore> Open() { return std::make_unique<PrefStore>(std::make_shared<SqlitePrefBackend>(file)); }

  // Runs `child` in a forked process, which reports through the write end of
  // a pipe and ends when `child` returns; the parent gets the read end.
  static pid_t Fork(int& readEnd, const std::function<void(int writeEnd)>& child) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeFds[0]);
      child(pipeFds[1]);
      ::_exit(0);
    }
    ::close(pipeFds[1]);
    readEnd = pipeFds[0];
    return pid;
  }

  struct Killed {
    bool bySignal = false;
    int exitStatus = 0;
    // The last generation the child reported through the pipe.
    std::int32_t reported = 0;
  };
  // Reads the generations the child reports until it reached `enough` (or
  // 10 s passed), kills it with SIGKILL in the middle of its work and
  // reads what it reported before it died.
  static Killed KillAfterReports(pid_t child, int report, std::int32_t enough) {
    Killed killed;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (killed.reported < enough && std::chrono::steady_clock::now() < deadline) {
      std::int32_t generation = 0;
      if (::read(report, &generation, sizeof generation) != sizeof generation) break;
      killed.reported = generation;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child may have run ahead of our reading: the last report in the
    // pipe is the last flush it finished.
    for (std::int32_t generation = 0; ::read(report, &generation, sizeof generation) == sizeof generation;) {
      killed.reported = generation;
    }
    ::close(report);
    killed.bySignal = WIFSIGNALED(status);
    killed.exitStatus = WEXITSTATUS(status);
    return killed;
  }
};

TEST_F(SqlitePrefBackendTest, EverySlotKindSurvivesAReopen) {
  const std::string awkward = std::string("nul\0inside ", 11) + "\xE6\x97\xA5 ' \"; DROP TABLE prefs; --";
  {
    auto store = Open();
    store->SetInt("int", -2147483647 - 1);
    store->SetFloat("float", 0.1f);
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetString("text", awkward);
    store->SetString(awkward, "key with odd bytes");
    store->SetInt("deleted", 1);
    ASSERT_TRUE(store->Save());
    store->DeleteKey("deleted");
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("int"), -2147483647 - 1);
  EXPECT_EQ(store->GetFloat("float"), 0.1f);
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 0.0f)));
  EXPECT_EQ(store->GetString("text"), awkward);
  EXPECT_EQ(store->GetString(awkward), "key with odd bytes");
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_EQ(store->Count(), 5u);
}

TEST_F(SqlitePrefBackendTest, TheFileUsesAWriteAheadLogWithFullSync) {
  auto backend = std::make_shared<SqlitePrefBackend>(file);
  PrefStore store(backend);
  ASSERT_NE(backend->Database(), nullptr);
  EXPECT_EQ(backend->Database()->QueryText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(backend->Database()->QueryText("PRAGMA synchronous"), "2");  // FULL
}

TEST_F(SqlitePrefBackendTest, ACorruptFileIsReportedAndMovedAside) {
  const std::string garbage(8192, 'x');
  std::ofstream(file, std::ios::binary) << garbage;

  engine::LogCapture capture;
  auto backend = std::make_shared<SqlitePrefBackend>(file);
  auto store = std::make_unique<PrefStore>(backend);
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, file.string()));
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "moved aside"));
  EXPECT_EQ(store->Count(), 0u);

  ASSERT_TRUE(backend->MovedAside().has_value());
  std::ifstream moved(*backend->MovedAside(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), garbage);

  store->SetInt("fresh", 1);
  ASSERT_TRUE(store->Save());
  store.reset();
  backend.reset();
  EXPECT_EQ(Open()->GetInt("fresh"), 1);
}

TEST_F(SqlitePrefBackendTest, AFolderThatCannotHoldTheFileLosesNothingElse) {
  file = dir.Path() / "no-such-folder" / "prefs.sqlite";
  engine::LogCapture capture;
  auto store = Open();
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "cannot be opened"));
  store->SetInt("a", 1);
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_FALSE(store->Save());
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "no-such-folder"));
}

// A child process flushes generation after generation of the same keys and
// is killed with SIGKILL in the middle. Every key must then hold the same
// generation, at least the last one the child reported as flushed. The
// flushes either wait for the disk or are written by the store's writer
// thread, as the game's timed flush is (the kill may land inside one).
enum class FlushKind { WaitsForTheDisk, InTheBackground };

class AKillDuringFlushes : public SqlitePrefBackendTest, public testing::WithParamInterface<FlushKind> {
 protected:
  // One generation: true when a flush finished, which `flushed` then names.
  static bool Flush(PrefStore& store, std::int32_t generation, std::int32_t& started, std::int32_t& flushed) {
    if (GetParam() == FlushKind::WaitsForTheDisk) {
      if (!store.Save()) ::_exit(3);
      flushed = generation;
      return true;
    }
    if (store.BackgroundSaveInFlight()) return false;
    const std::optional<bool> written = store.FinishBackgroundSave();
    if (written == false) ::_exit(3);
    flushed = started;
    if (!store.SaveInBackground()) ::_exit(5);
    started = generation;
    return written.has_value();
  }
};

TEST_P(AKillDuringFlushes, LeavesTheLastFlushWhole) {
  constexpr int kKeys = 40;
  int report = -1;
  const pid_t child = Fork(report, [&](int writeEnd) {
    PrefStore store(std::make_shared<SqlitePrefBackend>(file));
    std::int32_t started = 0;
    for (std::int32_t generation = 1;; ++generation) {
      for (int k = 0; k < kKeys; ++k) store.SetInt("key" + std::to_string(k), generation);
      store.SetString("generation", std::to_string(generation));
      std::int32_t flushed = 0;
      if (!Flush(store, generation, started, flushed)) continue;
      if (::write(writeEnd, &flushed, sizeof flushed) != sizeof flushed) ::_exit(4);
    }
  });
  ASSERT_GE(child, 0);
  const Killed killed = KillAfterReports(child, report, 40);
  ASSERT_TRUE(killed.bySignal) << "the child stopped on its own with " << killed.exitStatus;
  const std::int32_t reported = killed.reported;
  ASSERT_GT(reported, 0) << "the child never flushed";

  auto store = Open();
  const std::int32_t generation = std::stoi(store->GetString("generation", "0"));
  EXPECT_GE(generation, reported);
  if (GetParam() == FlushKind::WaitsForTheDisk) {
    EXPECT_LE(generation, reported + 1);
  }
  for (int k = 0; k < kKeys; ++k) EXPECT_EQ(store->GetInt("key" + std::to_string(k), -1), generation) << k;
}

INSTANTIATE_TEST_SUITE_P(Kinds, AKillDuringFlushes,
                         testing::Values(FlushKind::WaitsForTheDisk, FlushKind::InTheBackground),
                         [](const testing::TestParamInfo<FlushKind>& param) {
                           return std::string(param.param == FlushKind::WaitsForTheDisk ? "WaitingForTheDisk"
                                                                                        : "InTheBackground");
                         });

// What can happen to the log file after the game was killed: a disk that
// damaged it, or a copy of the save folder that left it (and its index)
// behind.
struct DamagedLogCase {
  const char* name;
  bool garbageLog;
  bool keepIndex;

  friend void PrintTo(const DamagedLogCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedLogAfterAKill : public SqlitePrefBackendTest, public testing::WithParamInterface<DamagedLogCase> {
 protected:
  // A child process flushes the values and is killed with SIGKILL before it
  // could close the file.
  void FlushInAChildAndKillIt() {
    int report = -1;
    const pid_t child = Fork(report, [&](int writeEnd) {
      PrefStore store(std::make_shared<SqlitePrefBackend>(file));
      store.SetString("coins", "19000");
      store.SetInt("planes", 7);
      if (!store.Save()) ::_exit(3);
      const char done = 1;
      if (::write(writeEnd, &done, 1) != 1) ::_exit(4);
      for (;;) ::pause();
    });
    ASSERT_GE(child, 0);
    char done = 0;
    const bool flushed = ::read(report, &done, 1) == 1;
    ::close(report);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(flushed) << "the child never flushed";
  }
  std::filesystem::path Side(const char* suffix) const { return file.string() + suffix; }
};

TEST_P(DamagedLogAfterAKill, LosesNothingThatWasFlushed) {
  FlushInAChildAndKillIt();
  std::filesystem::remove(Side("-wal"));
  if (!GetParam().keepIndex) std::filesystem::remove(Side("-shm"));
  if (GetParam().garbageLog) std::ofstream(Side("-wal"), std::ios::binary) << std::string(4096, 'x');

  engine::LogCapture capture;
  auto store = Open();

  EXPECT_EQ(store->GetString("coins"), "19000");
  EXPECT_EQ(store->GetInt("planes"), 7);
  EXPECT_FALSE(capture.Contains(engine::LogType::Error, "moved aside"));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedLogAfterAKill,
                         testing::Values(DamagedLogCase{"GarbageLog", true, true},
                                         DamagedLogCase{"GarbageLogWithoutItsIndex", true, false},
                                         DamagedLogCase{"MissingLog", false, false}),
                         [](const testing::TestParamInfo<DamagedLogCase>& param) { return param.param.name; });

// Another reader holding an old snapshot keeps the log from being emptied:
// the flush is still saved (in the log), and the failure is only logged.
TEST_F(SqlitePrefBackendTest, AFlushWhoseLogCannotBeCopiedStillCounts) {
  auto store = Open();
  auto reader = engine::SqliteDatabase::Open(file);
  ASSERT_NE(reader, nullptr);
  ASSERT_TRUE(reader->Exec("BEGIN"));
  ASSERT_TRUE(reader->QueryText("SELECT count(*) FROM prefs").has_value());

  engine::LogCapture capture;
  store->SetInt("kept", 5);
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "could not be copied"));

  reader->Exec("COMMIT");
  reader.reset();
  store.reset();
  EXPECT_EQ(Open()->GetInt("kept"), 5);
}

}  // namespace

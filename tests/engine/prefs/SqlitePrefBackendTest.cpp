#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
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
// generation, at least the last one the child reported as flushed.
TEST_F(SqlitePrefBackendTest, AKillDuringFlushesLeavesTheLastFlushWhole) {
  constexpr int kKeys = 40;
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    PrefStore store(std::make_shared<SqlitePrefBackend>(file));
    for (std::int32_t generation = 1;; ++generation) {
      for (int k = 0; k < kKeys; ++k) store.SetInt("key" + std::to_string(k), generation);
      store.SetString("generation", std::to_string(generation));
      if (!store.Save()) ::_exit(3);
      if (::write(pipeFds[1], &generation, sizeof generation) != sizeof generation) ::_exit(4);
    }
  }
  ::close(pipeFds[1]);
  std::int32_t reported = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (reported < 40 && std::chrono::steady_clock::now() < deadline) {
    std::int32_t generation = 0;
    if (::read(pipeFds[0], &generation, sizeof generation) != sizeof generation) break;
    reported = generation;
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child may have run ahead of our reading: the last report in the pipe
  // is the last flush it finished.
  for (std::int32_t generation = 0; ::read(pipeFds[0], &generation, sizeof generation) == sizeof generation;) {
    reported = generation;
  }
  ::close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with " << WEXITSTATUS(status);
  ASSERT_GT(reported, 0) << "the child never flushed";

  auto store = Open();
  const std::int32_t generation = std::stoi(store->GetString("generation", "0"));
  EXPECT_GE(generation, reported);
  EXPECT_LE(generation, reported + 1);
  for (int k = 0; k < kKeys; ++k) EXPECT_EQ(store->GetInt("key" + std::to_string(k), -1), generation) << k;
}

}  // namespace

/*
 * Covers the process-wide store behind Prefs and its link to the runtime's life: quitting a host
 * flushes it, while a simulated kill drops what was not flushed.
 */
#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefBackend.h"
#include "engine/resource/DataFolder.h"
#include "support/TempDir.h"

using engine::Prefs;

namespace {

TEST(Prefs, QuitFlushesTheStoreInTheDataFolder) {
  // Declared outside the host's block so that the folder is still there when the file is checked
  // and read again.
  testing_support::TempDir dir;
  {
    engine::HeadlessHost host({.dataDir = dir.Path()});
    Prefs::Instance().SetString("leave_time", "1700000000");
    host.Step();
    host.Quit();
  }
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / Prefs::kFileName));
  EXPECT_EQ(Prefs::UseDataFolder().GetString("leave_time"), "1700000000");
}

TEST(Prefs, EveryRuntimeFlushesOnceAtItsQuit) {
  auto disk = Prefs::UseMemory();
  for (int run = 1; run <= 2; ++run) {
    engine::HeadlessHost host;
    Prefs::Instance().SetInt("runs", run);
    host.Quit();
    // The count runs on across both hosts: 1 after the first quit, 2 after the second, so neither
    // quit wrote twice or skipped its flush.
    EXPECT_EQ(disk->WriteCount(), run);
  }
  EXPECT_EQ(std::get<std::int32_t>(disk->Flushed().at("runs")), 2);
}

TEST(Prefs, KillAndRestartKeepOnlyTheFlushedState) {
  auto disk = Prefs::UseMemory();
  Prefs::Instance().SetInt("coins", 10);
  ASSERT_TRUE(Prefs::Flush());
  Prefs::Instance().SetInt("coins", 20);
  Prefs::Instance().SetInt("gems", 1);

  engine::PrefStore& restarted = Prefs::SimulateKillAndRestart();
  EXPECT_EQ(&restarted, &Prefs::Instance());
  EXPECT_EQ(restarted.GetInt("coins"), 10);
  EXPECT_FALSE(restarted.HasKey("gems"));
}

}  // namespace

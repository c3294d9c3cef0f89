#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefBackend.h"
#include "engine/prefs/PrefStore.h"
#include "engine/routine/MainThread.h"

using engine::MemoryPrefBackend;
using engine::PrefStore;
using engine::PrefValue;

namespace {

// A store over a disk that holds every write until the test lets it go,
// so that the test can act while a background write is in flight.
class BackgroundSaveTest : public testing::Test {
 protected:
  BackgroundSaveTest() { engine::MainThread::Clear(); }
  ~BackgroundSaveTest() override {
    disk->HoldWrites(false);
    store.reset();
    engine::MainThread::Clear();
  }

  // Starts a background save of what is pending and leaves it waiting on
  // the disk.
  void StartHeldSave() {
    disk->HoldWrites(true);
    ASSERT_TRUE(store->SaveInBackground());
    ASSERT_TRUE(store->BackgroundSaveInFlight());
  }
  void LetTheDiskFinish() {
    disk->HoldWrites(false);
    store->WaitForBackgroundSave();
  }
  std::optional<PrefValue> OnDisk(const std::string& key) const {
    const auto flushed = disk->Flushed();
    const auto it = flushed.find(key);
    return it == flushed.end() ? std::nullopt : std::optional<PrefValue>(it->second);
  }
  // The old store goes first, as the process does: a write in flight lands.
  void KillAndRestart() {
    store.reset();
    store = std::make_unique<PrefStore>(disk);
  }

  std::shared_ptr<MemoryPrefBackend> disk = std::make_shared<MemoryPrefBackend>();
  std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>(disk);
};

TEST_F(BackgroundSaveTest, TheCallerGoesOnWhileTheDiskWritesAndLaterChangesWaitForTheNextFlush) {
  store->SetInt("coins", 100);
  store->SetString("planes", "L1");
  StartHeldSave();

  // The write waits on the disk; the store reads and writes on in memory.
  EXPECT_EQ(store->GetInt("coins"), 100);
  store->SetInt("coins", 150);
  store->SetInt("level", 2);
  EXPECT_FALSE(store->SaveInBackground()) << "one write at a time";
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_EQ(disk->WriteCount(), 0);

  LetTheDiskFinish();
  EXPECT_EQ(store->FinishBackgroundSave(), true);
  EXPECT_EQ(OnDisk("coins"), PrefValue(100)) << "what was taken when the flush started";
  EXPECT_EQ(OnDisk("planes"), PrefValue(std::string("L1")));
  EXPECT_FALSE(OnDisk("level"));
  EXPECT_TRUE(store->HasUnsavedChanges()) << "the later changes are still pending";
  EXPECT_EQ(store->FinishBackgroundSave(), std::nullopt) << "folded in once";

  ASSERT_TRUE(store->SaveInBackground());
  store->WaitForBackgroundSave();
  EXPECT_EQ(OnDisk("coins"), PrefValue(150));
  EXPECT_EQ(OnDisk("level"), PrefValue(2));
  KillAndRestart();
  EXPECT_EQ(store->GetInt("coins"), 150);
  EXPECT_EQ(store->GetString("planes"), "L1");
}

TEST_F(BackgroundSaveTest, AFlushThatWaitsForTheDiskLandsAfterTheBackgroundWriteInFlight) {
  store->SetInt("coins", 1);
  StartHeldSave();
  store->SetInt("coins", 2);
  store->DeleteKey("never_saved");

  // The disk lets go only once the background write waits on it; the
  // flush below must still land after it.
  std::thread disk([this] {
    while (!this->disk->WriteWaiting()) std::this_thread::yield();
    this->disk->HoldWrites(false);
  });
  const bool saved = store->Save();
  disk.join();

  EXPECT_TRUE(saved);
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_FALSE(store->BackgroundSaveInFlight());
  EXPECT_EQ(this->disk->WriteCount(), 2);
  EXPECT_EQ(OnDisk("coins"), PrefValue(2));
  KillAndRestart();
  EXPECT_EQ(store->GetInt("coins"), 2);
}

TEST_F(BackgroundSaveTest, AFailedWriteKeepsItsChangesPendingUnderNewerOnes) {
  store->SetInt("kept", 1);
  store->SetInt("changed", 1);
  store->SetInt("deleted", 1);
  disk->SetFailWrites(true);
  StartHeldSave();
  store->SetInt("changed", 2);
  store->DeleteKey("deleted");
  store->SetInt("new", 3);

  LetTheDiskFinish();
  {
    engine::LogCapture log;
    EXPECT_EQ(store->FinishBackgroundSave(), false);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "in the background; they stay pending"));
  }
  EXPECT_TRUE(store->HasUnsavedChanges());

  disk->SetFailWrites(false);
  ASSERT_TRUE(store->Save());
  KillAndRestart();
  EXPECT_EQ(store->GetInt("kept"), 1);
  EXPECT_EQ(store->GetInt("changed"), 2);
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_EQ(store->GetInt("new"), 3);
}

// A failed write and a DeleteAll on either side of it: what the disk holds
// afterwards is what the store held in memory.
struct ClearCase {
  const char* name;
  bool clearBeforeTheFailedWrite;
  bool clearWhileItIsInFlight;
};

class FailedWriteAndDeleteAll : public BackgroundSaveTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(FailedWriteAndDeleteAll, LeaveTheDiskAsTheStoreIsInMemory) {
  store->SetInt("saved_long_ago", 1);
  ASSERT_TRUE(store->Save());
  if (GetParam().clearBeforeTheFailedWrite) store->DeleteAll();
  store->SetInt("in_the_failed_write", 2);
  disk->SetFailWrites(true);
  StartHeldSave();
  if (GetParam().clearWhileItIsInFlight) store->DeleteAll();
  store->SetInt("after", 3);

  LetTheDiskFinish();
  engine::LogCapture log;
  EXPECT_EQ(store->FinishBackgroundSave(), false);
  disk->SetFailWrites(false);
  ASSERT_TRUE(store->Save());

  const auto flushed = disk->Flushed();
  EXPECT_EQ(flushed.size(), store->Count());
  for (const char* key : {"saved_long_ago", "in_the_failed_write", "after"}) {
    EXPECT_EQ(flushed.contains(key), store->HasKey(key)) << key;
  }
  EXPECT_EQ(store->HasKey("saved_long_ago"), !GetParam().clearBeforeTheFailedWrite && !GetParam().clearWhileItIsInFlight);
  EXPECT_EQ(store->HasKey("in_the_failed_write"), !GetParam().clearWhileItIsInFlight);
}

INSTANTIATE_TEST_SUITE_P(Orders, FailedWriteAndDeleteAll,
                         testing::Values(ClearCase{"NoClear", false, false}, ClearCase{"ClearedBefore", true, false},
                                         ClearCase{"ClearedWhileInFlight", false, true}),
                         [](const testing::TestParamInfo<ClearCase>& param) { return param.param.name; });

TEST_F(BackgroundSaveTest, TheFinishedWriteIsToldOnTheMainThreadWhileTheStoreLives) {
  int told = 0;
  store->SetInt("a", 1);
  ASSERT_TRUE(store->SaveInBackground([&] {
    ++told;
    EXPECT_EQ(store->FinishBackgroundSave(), true);
  }));
  store->WaitForBackgroundSave();
  EXPECT_EQ(told, 0) << "not from the writer thread";
  engine::MainThread::Drain();
  EXPECT_EQ(told, 1);

  // A store dropped with its write in flight (a kill): the write lands and
  // nothing is told to a store that is gone.
  store->SetInt("a", 2);
  ASSERT_TRUE(store->SaveInBackground([&] { ++told; }));
  KillAndRestart();
  engine::MainThread::Drain();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(store->GetInt("a"), 2);
}

TEST_F(BackgroundSaveTest, WithoutAnOwnerTheStoreFoldsTheFailedWriteInOnTheMainThread) {
  store->SetInt("a", 1);
  disk->SetFailWrites(true);
  ASSERT_TRUE(store->SaveInBackground());
  store->WaitForBackgroundSave();
  engine::LogCapture log;
  engine::MainThread::Drain();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "they stay pending"));
  EXPECT_EQ(store->FinishBackgroundSave(), std::nullopt);
  EXPECT_TRUE(store->HasUnsavedChanges());
}

// A backend that complains while it writes, as the file's does on a full disk.
class ComplainingBackend : public MemoryPrefBackend {
 public:
  bool Write(const engine::PrefChanges& changes) override {
    engine::Log::Error("the disk is full");
    writer = std::this_thread::get_id();
    return MemoryPrefBackend::Write(changes);
  }
  std::thread::id writer;
};

TEST_F(BackgroundSaveTest, WhatTheWriteLogsIsLoggedOnTheMainThreadWithItsOutcome) {
  auto complaining = std::make_shared<ComplainingBackend>();
  store = std::make_unique<PrefStore>(complaining);
  engine::LogCapture log;
  store->SetInt("a", 1);
  ASSERT_TRUE(store->SaveInBackground());
  store->WaitForBackgroundSave();
  EXPECT_NE(complaining->writer, std::this_thread::get_id());
  EXPECT_FALSE(log.Contains(engine::LogType::Error, "the disk is full")) << "held back until it is folded in";

  EXPECT_EQ(store->FinishBackgroundSave(), true);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "the disk is full"));
}

// A backend that gives up with an exception, as a file system error may.
class ThrowingBackend : public MemoryPrefBackend {
 public:
  bool Write(const engine::PrefChanges&) override { throw std::runtime_error("the device went away"); }
};

TEST_F(BackgroundSaveTest, AWriteThatThrowsFailsAndKeepsItsChangesPending) {
  store = std::make_unique<PrefStore>(std::make_shared<ThrowingBackend>());
  store->SetInt("a", 1);
  ASSERT_TRUE(store->SaveInBackground());
  engine::LogCapture log;
  EXPECT_EQ(store->FinishBackgroundSave(), false);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "the device went away"));
  EXPECT_TRUE(store->HasUnsavedChanges());
}

TEST_F(BackgroundSaveTest, AStoppedWriterStartsAgainWithTheNextBackgroundSave) {
  store->SetInt("a", 1);
  ASSERT_TRUE(store->SaveInBackground());
  store->StopWriter();
  EXPECT_FALSE(store->BackgroundSaveInFlight());
  EXPECT_EQ(OnDisk("a"), PrefValue(1));
  store->SetInt("a", 2);
  ASSERT_TRUE(store->SaveInBackground());
  store->WaitForBackgroundSave();
  EXPECT_EQ(OnDisk("a"), PrefValue(2));
}

}  // namespace

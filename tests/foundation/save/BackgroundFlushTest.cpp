// The save store's timed flush is written and synced off the frame; the
// forced ones (a buy, a claim, a purchase) still return only once on disk.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/prefs/MemoryPrefBackend.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "support/SaveStoreFixture.h"
#include "support/ToldMessages.h"

namespace {

constexpr bool kCommon = true;
constexpr bool kScrambled = true;

class BackgroundFlushTest : public testing_support::SaveStoreFixture {
 protected:
  BackgroundFlushTest() { (void)CustomPlayerPrefs::Instance(); }
  ~BackgroundFlushTest() override { Disk().HoldWrites(false); }

  static engine::MemoryPrefBackend& Disk() {
    return dynamic_cast<engine::MemoryPrefBackend&>(engine::Prefs::Instance().Backend());
  }
  static engine::PrefStore& Store() { return engine::Prefs::Instance(); }
  static void Save(const std::string& key, std::int32_t value) {
    CustomPlayerPrefs::Instance().Save(key, value, kCommon, kScrambled);
  }
  static std::int32_t Saved(const std::string& key) {
    return CustomPlayerPrefs::Instance().GetValue(key, std::int32_t{0}, kCommon, kScrambled);
  }
  // The background write finishes and the next frame hears of it.
  void FinishTheWriteAndStepAFrame() {
    Store().WaitForBackgroundSave();
    Host().Step();
  }
  std::size_t ToldNotSaved() const {
    std::size_t count = 0;
    for (const std::string& text : messages.texts) count += text.find("cannot be saved") != std::string::npos;
    return count;
  }

  testing_support::ToldMessages messages;
};

TEST_F(BackgroundFlushTest, TheTimedFlushLeavesTheDiskToTheWriterAndKeepsLaterValuesPending) {
  Disk().HoldWrites(true);
  const int writesBefore = Disk().WriteCount();
  SetGameTime(25.0);
  Save("coins", 1);  // due: the flush starts, and the call returns while the disk holds it

  EXPECT_TRUE(Store().BackgroundSaveInFlight());
  EXPECT_EQ(Disk().WriteCount(), writesBefore);
  Save("coins", 2);
  EXPECT_EQ(Saved("coins"), 2) << "reads come from memory while the disk writes";

  Disk().HoldWrites(false);
  FinishTheWriteAndStepAFrame();
  EXPECT_EQ(Disk().WriteCount(), writesBefore + 1);
  EXPECT_TRUE(messages.texts.empty());
  KillAndRestart();
  EXPECT_EQ(Saved("coins"), 1) << "the value changed during the write waited for the next flush";
}

TEST_F(BackgroundFlushTest, AForcedFlushDuringASlowTimedOneReturnsOnlyOnceBothAreOnDiskInOrder) {
  Disk().HoldWrites(true);
  const int writesBefore = Disk().WriteCount();
  SetGameTime(25.0);
  Save("price", 100);
  Save("price", 110);  // the buy's new price, after the timed flush took the old one
  std::thread disk([] {
    while (!Disk().WriteWaiting()) std::this_thread::yield();
    Disk().HoldWrites(false);
  });
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  disk.join();

  EXPECT_EQ(Disk().WriteCount(), writesBefore + 2);
  EXPECT_FALSE(Store().HasUnsavedChanges());
  KillAndRestart();
  EXPECT_EQ(Saved("price"), 110);
}

TEST_F(BackgroundFlushTest, AFailingTimedFlushIsToldOnceAndItsValuesReachTheDiskWhenItMends) {
  Disk().SetFailWrites(true);
  SetGameTime(25.0);
  Save("first", 1);
  FinishTheWriteAndStepAFrame();
  EXPECT_EQ(ToldNotSaved(), 1u) << "told at the frame after the write failed";
  EXPECT_TRUE(Store().HasUnsavedChanges());

  SetGameTime(50.0);
  Save("second", 2);
  FinishTheWriteAndStepAFrame();
  EXPECT_EQ(ToldNotSaved(), 1u) << "told once, not per failed flush";

  Disk().SetFailWrites(false);
  SetGameTime(75.0);
  Save("third", 3);
  FinishTheWriteAndStepAFrame();
  EXPECT_FALSE(Store().HasUnsavedChanges());
  KillAndRestart();
  EXPECT_EQ(Saved("first"), 1);
  EXPECT_EQ(Saved("second"), 2);
  EXPECT_EQ(Saved("third"), 3);
}

TEST_F(BackgroundFlushTest, ARequestThatFindsTheDiskStillBusyLetsTheNextOneFlush) {
  Disk().HoldWrites(true);
  SetGameTime(25.0);
  Save("a", 1);
  SetGameTime(46.0);
  Save("b", 2);  // due, but the disk still writes "a"
  Disk().HoldWrites(false);
  FinishTheWriteAndStepAFrame();

  SetGameTime(47.0);
  Save("c", 3);  // still more than 20 s after the last flush that started
  Store().WaitForBackgroundSave();
  KillAndRestart();
  EXPECT_EQ(Saved("a"), 1);
  EXPECT_EQ(Saved("b"), 2);
  EXPECT_EQ(Saved("c"), 3);
}

}  // namespace

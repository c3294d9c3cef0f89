#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardViewFixture.h"
#include "board/MoneyManager.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "support/SmallDisk.h"
#include "support/ToldMessages.h"

namespace {

using board_view_testing::BoardViewFixture;
using testing_support::SmallDisk;

// A save of planes, a user level and coins on a disk that fills up or turns
// read-only before the next start: the game starts with the whole save,
// plays on, tells the player once that progress cannot be saved, and the
// first flush after the disk mends writes everything played meanwhile.
class FullDiskPlay : public BoardViewFixture, public testing::WithParamInterface<SmallDisk::Fault> {
 protected:
  FullDiskPlay() { engine::Prefs::Use(disk.Backend()); }

  static MoneyManager& Money() { return *InstanceManager::Instance().MoneyDataManager(); }
  static double SavedCoins() {
    const std::string text = NativeDataManager::Instance().CurrentUserMoney();
    return BigNumber::FromJson(engine::JsonText::Parse(text)).FixNumber();
  }
  std::vector<std::string> ToldNotSaved() const {
    std::vector<std::string> found;
    for (const std::string& text : messages.texts) {
      if (text.find("cannot be saved") != std::string::npos) found.push_back(text);
    }
    return found;
  }

  SmallDisk disk;
  testing_support::ToldMessages messages;
};

TEST_P(FullDiskPlay, PlaysOnTellsOnceAndSavesEverythingOnceTheDiskMends) {
  SavePlanes({{3, 0}, {2, 1}});
  SaveUserLevel(2);
  NativeDataManager::Instance().SetCurrentUserMoney(R"({"number":54321.0,"units":0})");
  ASSERT_TRUE(engine::Prefs::Flush());
  // The process that saved ends before the disk breaks.
  engine::Prefs::UseMemory();
  disk.Break(GetParam());
  engine::Prefs::Use(disk.Backend());

  StartGame();

  EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L3@0", "L2@1"}));
  EXPECT_EQ(NativeDataManager::Instance().UserLevel(), 2);
  EXPECT_DOUBLE_EQ(Money().CurrentUserMoney().FixNumber(), 54321.0);
  EXPECT_FALSE(log.Contains(engine::LogType::Exception, "")) << "nothing escapes the frame";

  // Every logged error asks for a flush; each fails and stays pending.
  Money().AddUserMoney(BigNumber(1000.0, 0), false);
  engine::Log::Error("an error that asks the save store to flush");
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  EXPECT_FALSE(engine::Prefs::Flush());
  host.RunFor(30.0);
  EXPECT_EQ(ToldNotSaved().size(), 1u) << "told once, not per failed flush";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, disk.StoreFile().string()));

  disk.Mend();
  EXPECT_TRUE(engine::Prefs::Flush());

  engine::Prefs::Use(disk.Backend());
  EXPECT_DOUBLE_EQ(SavedCoins(), 55321.0);
  EXPECT_EQ(NativeDataManager::Instance().UserLevel(), 2);
  EXPECT_EQ(ToldNotSaved().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, FullDiskPlay, testing::Values(SmallDisk::Fault::Full, SmallDisk::Fault::ReadOnly),
                         [](const testing::TestParamInfo<SmallDisk::Fault>& param) {
                           return std::string(param.param == SmallDisk::Fault::Full ? "Full" : "ReadOnly");
                         });

}  // namespace

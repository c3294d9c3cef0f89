/*
 * Checks how saved flags and the active scene decide which CSV folder a table is read from, and
 * that the live context passes on saved values. The path test builds a new CSVModelManager after
 * each change of state, so its expectations see a manager made under the flags and scene then in
 * force. The second test keeps one context throughout and shows that its answers follow later
 * changes to the singletons.
 */
#include <gtest/gtest.h>

#include "board/GameStateManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/GameCSVModelContext.h"
#include "support/SaveStoreFixture.h"

namespace {

class GameCSVModelContextTest : public testing_support::SaveStoreFixture {};

TEST_F(GameCSVModelContextTest, PathRulesReadTheSavedFlagsAndTheSceneOnScreen) {
  CSVModelManager fresh;
  EXPECT_EQ(fresh.CsvPath(), "CsvData/Main/");
  EXPECT_EQ(fresh.GetNewNumericalCSVPathValue("PlaneLevelData"), "CsvData/Main/PlaneLevelData");
  EXPECT_EQ(fresh.GetMedalSystemCsvPath("TaskInfo", false), "");

  CommonDataManager::Instance().SetAbTestNewNumericalValue177(true);
  CommonDataManager::Instance().SetUserGroup(2);
  GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(true);
  CSVModelManager main;
  EXPECT_EQ(main.GetNewNumericalCSVPathValue("QuickBuyPlane"), "CsvData/AbTest/v1.7.7/2/QuickBuyPlane");
  EXPECT_EQ(main.GetMedalSystemCsvPath("TaskInfo", false), "CsvData/AbTest/MedalSystem1.12.0/Main/TaskInfo");

  // The event folder wins over the 1.7.7 folder for QuickBuyPlane although the flag and group 2
  // are still set, while the medal-system path just swaps Main for Event.
  EnterScene("WarEventScene");
  CSVModelManager war;
  EXPECT_EQ(war.CsvPath(), "CsvData/EventWar/");
  EXPECT_EQ(war.GetNewNumericalCSVPathValue("QuickBuyPlane"), "CsvData/EventWar/QuickBuyPlane");
  EXPECT_EQ(war.GetMedalSystemCsvPath("TaskInfo", false), "CsvData/AbTest/MedalSystem1.12.0/Event/TaskInfo");
}

TEST_F(GameCSVModelContextTest, ReadsTheOfflineTestAndTheBoardsEquipmentLevels) {
  GameCSVModelContext context;
  EXPECT_FALSE(context.UseNewOffline());
  EXPECT_EQ(context.CanBuyTrackEquipLevel(), 1);
  CommonDataManager::Instance().SetIsUseNewOffline(true);
  CommonDataManager::Instance().SetAbTestNewNumericalValue176(true);
  NativeDataManager::Instance().SetCurCanBuyTrackEquipLevel(3);
  NativeDataManager::Instance().SetCurCanBuyPlaneEquipLevel(5);
  EXPECT_TRUE(context.UseNewOffline());
  EXPECT_TRUE(context.NewNumerical176());
  EXPECT_EQ(context.CanBuyTrackEquipLevel(), 3);
  EXPECT_EQ(context.CanBuyPlaneEquipLevel(), 5);

  // The 3 and 5 were stored while the main board was current, so the same getter is back at 1 once
  // the scene changes.
  EnterScene("SpaceEventScene");
  EXPECT_EQ(context.CurrentLevel(), 2);
  EXPECT_EQ(context.CanBuyTrackEquipLevel(), 1) << "each board keeps its own equipment";
}

}  // namespace

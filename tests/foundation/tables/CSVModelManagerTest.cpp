/*
 * Pins how CSVModelManager picks, reads, caches and rejects its tables, using small files written
 * for the case at hand. The fixture points the asset root at a scratch folder, Write puts tables
 * there, and Manager() creates the catalogue on first use from a context that the test can change.
 * Paths follow the context's level and flags, a loaded table is kept, and a faulty one raises once
 * and then returns the rows read before the fault. LoadedAssets and LogCapture are the evidence
 * for what was read and reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "board/GameStateManager.h"
#include "engine/resource/Resources.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/ConfigTableError.h"
#include "foundation/tables/ConfigTableHooks.h"
#include "support/TempDir.h"
#include "TestCSVModelContext.h"

using testing::ElementsAre;

namespace {

// A scratch asset folder with the tables a case writes, and a catalogue over it.
class CSVModelManagerTest : public testing::Test {
 protected:
  // Replaces the process-wide asset root before a test body runs, so the shipped tables are out of
  // reach and a table a test did not write counts as missing.
  void SetUp() override { engine::Resources::SetRoot(assets.Path()); }

  // `path` like "CsvData/Main/Units"; `rows` are the data lines.
  void Write(const std::string& path, const std::string& headers, const std::vector<std::string>& rows) {
    const std::filesystem::path file = assets.Path() / (path + ".csv");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << headers << "\n" << "skipped line\n";
    for (const std::string& row : rows) out << row << "\n";
  }

  CSVModelManager& Manager() {
    // Created on first use, so a test can write files and set the context beforehand. Later calls
    // return the same manager with its cached tables; a test that needs a new read builds its own.
    if (!manager) manager = std::make_unique<CSVModelManager>(context);
    return *manager;
  }

  testing_support::TempDir assets;
  // Shared with the manager, so a flag changed here later is visible to it as well.
  std::shared_ptr<TestCSVModelContext> context = std::make_shared<TestCSVModelContext>();
  std::unique_ptr<CSVModelManager> manager;
};

// Expected paths of four tables that follow different rules for one combination of level and
// flags.
struct PathCase {
  const char* name;
  std::int32_t level;
  bool numerical176;
  bool numerical177;
  std::int32_t group;
  bool medal;
  const char* planeLevelData;  // numerical, then the medal folder when on
  const char* quickBuy;        // numerical only
  const char* planeInfo;       // the scene's folder
  const char* cardInfo;        // always a medal folder
};

TEST_F(CSVModelManagerTest, PathRulesFollowTheSceneAndTheFlags) {
  const PathCase cases[] = {
      {"main, no flags", 1, false, false, 0, false, "CsvData/Main/PlaneLevelData", "CsvData/Main/QuickBuyPlane",
       "CsvData/Main/PlaneInfo", "CsvData/AbTest/MedalSystem1.12.0/Main/CardInfo"},
      {"main, 1.7.7 group 2", 1, false, true, 2, false, "CsvData/AbTest/v1.7.7/2/PlaneLevelData",
       "CsvData/AbTest/v1.7.7/2/QuickBuyPlane", "CsvData/Main/PlaneInfo",
       "CsvData/AbTest/MedalSystem1.12.0/Main/CardInfo"},
      {"main, 1.7.6 wins over 1.7.7", 1, true, true, 3, false, "CsvData/AbTest/v1.7.6/PlaneLevelData",
       "CsvData/AbTest/v1.7.6/QuickBuyPlane", "CsvData/Main/PlaneInfo",
       "CsvData/AbTest/MedalSystem1.12.0/Main/CardInfo"},
      {"main, 1.7.7 group 2 and medal", 1, false, true, 2, true,
       "CsvData/AbTest/MedalSystem1.12.0/Main/PlaneLevelData", "CsvData/AbTest/v1.7.7/2/QuickBuyPlane",
       "CsvData/Main/PlaneInfo", "CsvData/AbTest/MedalSystem1.12.0/Main/CardInfo"},
      {"war event ignores the A/B flags", 3, true, true, 1, false, "CsvData/EventWar/PlaneLevelData",
       "CsvData/EventWar/QuickBuyPlane", "CsvData/EventWar/PlaneInfo",
       "CsvData/AbTest/MedalSystem1.12.0/Event/CardInfo"},
      {"space event with medal", 2, false, false, 0, true, "CsvData/AbTest/MedalSystem1.12.0/Event/PlaneLevelData",
       "CsvData/EventSpace/QuickBuyPlane", "CsvData/EventSpace/PlaneInfo",
       "CsvData/AbTest/MedalSystem1.12.0/Event/CardInfo"},
      {"revolution event", 4, false, false, 0, false, "CsvData/EventRevolution/PlaneLevelData",
       "CsvData/EventRevolution/QuickBuyPlane", "CsvData/EventRevolution/PlaneInfo",
       "CsvData/AbTest/MedalSystem1.12.0/Event/CardInfo"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The same small content goes to all four paths, because only the choice of path is tested.
    // The folder is kept between cases, so files for other paths may exist too.
    for (const char* path : {c.planeLevelData, c.quickBuy, c.planeInfo, c.cardInfo}) Write(path, "ID,plane_level", {"1,1"});
    CSVModelManager tables(TestCSVModelContext::Make(c.level, c.numerical176, c.numerical177, c.group, c.medal, false));
    tables.PlanesDataList();
    tables.QuickBuyPlaneDic();
    tables.PlaneInfoList();
    tables.PropCardModels();
    // ElementsAre also checks the order, so the four expected paths must stand in the order of the
    // four calls above.
    EXPECT_THAT(tables.LoadedAssets(), ElementsAre(c.planeLevelData, c.quickBuy, c.planeInfo, c.cardInfo));
  }
}

TEST_F(CSVModelManagerTest, TheMedalPathIsEmptyWhenTheSystemIsOffUnlessForced) {
  EXPECT_EQ(Manager().GetMedalSystemCsvPath("RewardInfo", false), "");
  EXPECT_EQ(Manager().GetMedalSystemCsvPath("CardInfo", true), "CsvData/AbTest/MedalSystem1.12.0/Main/CardInfo");
  // The manager already exists at this point, which shows that a path is worked out from the
  // context on each call and not fixed at construction.
  context->medalSystem = true;
  context->level = 2;
  EXPECT_EQ(Manager().GetMedalSystemCsvPath("RewardInfo", false), "CsvData/AbTest/MedalSystem1.12.0/Event/RewardInfo");
}

TEST_F(CSVModelManagerTest, TablesLoadOnceButColourTablesLoadOnEveryCall) {
  Write("CsvData/Main/UserLevelData", "user_level,max_plane", {"1,6", "2,6"});
  Write("CsvData/Main/PlaneTrails", "Level,R,G,B", {"1,255,0,0"});
  const auto& first = Manager().UserLevelDataList();
  const auto& second = Manager().UserLevelDataList();
  // The same address shows that the second call returned the stored list and did not read the file
  // again.
  EXPECT_EQ(&first, &second);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1]->UserLevel, 2);

  std::vector<ColorModel> trails = Manager().GetPlaneTrailModels();
  // Changes the caller's own copy; the next call reads the file again and gives red as 1.0, the
  // table's 255 scaled to the range 0 to 1.
  trails[0].R = 0.0f;
  EXPECT_FLOAT_EQ(Manager().GetPlaneTrailModels()[0].R, 1.0f);
  EXPECT_THAT(Manager().LoadedAssets(), ElementsAre("CsvData/Main/UserLevelData", "CsvData/Main/PlaneTrails",
                                                    "CsvData/Main/PlaneTrails"));
}

TEST_F(CSVModelManagerTest, AFlagChangedAfterTheLoadChangesNothing) {
  Write("CsvData/Main/OfflineRevenue", "min_time,max_time,revenue_multiple", {"0,2,100"});
  Write("CsvData/AbTest/OfflineOptimize/OfflineRevenue", "min_time,max_time,revenue_multiple", {"0,4,100", "4,8,50"});
  EXPECT_EQ(Manager().OfflineRevenueModels().size(), 1u);
  // The table is already loaded, so the manager keeps its single row. Only a new manager on the
  // same context takes the other file with two rows.
  context->newOffline = true;
  EXPECT_EQ(Manager().OfflineRevenueModels().size(), 1u);
  CSVModelManager fresh(context);
  EXPECT_EQ(fresh.OfflineRevenueModels().size(), 2u);
}

TEST_F(CSVModelManagerTest, WeightedLevelsPairTheTwoCells) {
  // The first text holds the levels and the second the weights, paired by position: level 3 gets
  // weight 60 and level 5 gets weight 10.
  const auto list = Manager().GetRandomList("3#4#5", "60#30#10");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].weight, 60);
  EXPECT_EQ(list[0].number, 3);
  EXPECT_EQ(list[2].weight, 10);
  EXPECT_EQ(list[2].number, 5);
  // The number of levels decides the length: a surplus weight is dropped, while a missing one
  // raises an error.
  EXPECT_EQ(Manager().GetRandomList("3#4", "60#30#10").size(), 2u);
  EXPECT_THROW(Manager().GetRandomList("3#4#5", "60#30"), ConfigTableError);
  // Empty parts fail as well; only std::exception is expected, so the exact type is left open.
  EXPECT_THROW(Manager().GetRandomList("3##5", "1#1#1"), std::exception);
  EXPECT_THROW(Manager().GetRandomList("", ""), std::exception);
}

TEST_F(CSVModelManagerTest, RandomPlaneMapsKeepTheLastRowOfALevel) {
  Write("CsvData/Main/RandomPlane", "plane_level,random_level,random_weight", {"1,1,100", "2,1#2,50#50", "2,2,100"});
  Write("CsvData/Main/ADRandomPlane", "random_level,random_weight", {"4,100"});
  const auto& boxes = Manager().RandomPlaneDic();
  ASSERT_EQ(boxes.Size(), 2u);
  // Level 2 is listed twice, and the later row replaces the two-entry list instead of adding to
  // it.
  ASSERT_EQ(boxes.At(2).size(), 1u);
  EXPECT_EQ(boxes.At(2)[0].number, 2);
  EXPECT_EQ(Manager().ADRandomPlaneDic().At(1)[0].number, 4) << "no plane_level column keys the row 1";
}

TEST_F(CSVModelManagerTest, AShortWeightListFailsTheTable) {
  Write("CsvData/Main/HighRandomPlane", "plane_level,random_level,random_weight", {"1,1,100", "2,3#4#5,60#30"});
  engine::LogCapture log;
  EXPECT_THROW(Manager().HighRandomPlaneDic(), ConfigTableError);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "CsvData/Main/HighRandomPlane line 4"));
  EXPECT_EQ(Manager().HighRandomPlaneDic().Size(), 1u) << "keeps the rows before the fault";
}

struct PolicyCase {
  const char* name;
  std::function<void(CSVModelManagerTest&)> write;
  std::function<void(CSVModelManager&)> check;
};

// Repeated keys are treated differently per table. FreeBonus takes the later row at the old
// position, the medal task and needed-plane maps keep the first row, and the legacy quest map
// keeps the last. The maps grouped by type and subtype keep all rows of a key.
TEST_F(CSVModelManagerTest, MapPoliciesPerTable) {
  context->medalSystem = true;
  Write("CsvData/Main/FreeBonus", "ID,type,rate,time,weight", {"0,1,2,300,70", "1,2,1,0,30", "0,1,3,600,10"});
  Write("CsvData/AbTest/MedalSystem1.12.0/Main/TaskInfo", "ID,task_ID,task_type,task_subtype,task_accept_level,task_name",
        {"1,1001,1,5,1,first", "2,1001,1,5,1,second", "3,2001,2,1,4,chain"});
  Write("CsvData/Main/TaskInfo", "ID,task_id,task_type,task_subtype,accept_level,task_name",
        {"1,101,1,1,1,first", "2,101,1,1,1,second", "3,201,2,3,1,plane"});
  Write("CsvData/AbTest/MedalSystem1.12.0/Main/TaskNeedPlane", "plane_level,need_plane_level,need_plane_num",
        {"3,1,3", "3,2,9"});

  const auto& bonus = Manager().FreeBonusDic();
  ASSERT_EQ(bonus.Size(), 2u);
  EXPECT_EQ(bonus.begin()->first, 0) << "a replaced key keeps its place";
  EXPECT_EQ(bonus.At(0)->Rate, 3);

  EXPECT_EQ(Manager().MSTaskInfoDic().At(1001)->task_name, "first");
  EXPECT_EQ(Manager().MSTaskClassifiedInfoDic().At("1|5").size(), 2u);
  EXPECT_EQ(Manager().MSTaskClassifiedInfoDic().begin()->first, "1|5");

  EXPECT_EQ(Manager().TaskTypeConfigDictionary().At("1|1").size(), 2u);
  EXPECT_EQ(Manager().TaskDictionary().At(101)->task_name, "second");
  EXPECT_EQ(Manager().MSTaskNeedPlaneDic().At(3)->needPlaneNum, 3);
  EXPECT_EQ(std::count(Manager().LoadedAssets().begin(), Manager().LoadedAssets().end(), "CsvData/Main/TaskInfo"), 1)
      << "one load fills both legacy task maps";
}

// In these two tables a repeated key is an error and not a replacement. The first row stays
// available afterwards, and the second PropCardModels call neither raises nor logs again, so two
// tables give two log entries.
TEST_F(CSVModelManagerTest, RepeatedKeysFailMapsThatAdd) {
  Write("CsvData/AbTest/MedalSystem1.12.0/Main/CardInfo", "ID,card_type,card_level", {"101,1,1", "101,1,2"});
  Write("CsvData/Main/QuickBuyPlane", "plane_level,quick_buy_plane_level", {"1,1", "1,1"});
  engine::LogCapture log;
  EXPECT_THROW(Manager().PropCardModels(), ConfigTableError);
  EXPECT_EQ(Manager().PropCardModels().Size(), 1u);
  EXPECT_THROW(Manager().QuickBuyPlaneDic(), ConfigTableError);
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST_F(CSVModelManagerTest, AFailedTableRaisesOnceKeepsItsRowsAndIsNotReadAgain) {
  Write("CsvData/Main/PlaneLevelData", "plane_level,merge_exp", {"1,5", "2,7", "3,"});
  engine::LogCapture log;
  try {
    Manager().PlanesDataList();
    FAIL() << "an empty merge_exp must fail the table";
  } catch (const ConfigTableError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("CsvData/Main/PlaneLevelData line 5"));
    EXPECT_THAT(error.what(), testing::HasSubstr("merge_exp"));
  }
  EXPECT_EQ(Manager().PlanesDataList().size(), 2u);
  // A failed read also counts as the one load of the table, so correcting the file does not help a
  // manager that has already tried it.
  EXPECT_EQ(Manager().LoadedAssets().size(), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(CSVModelManagerTest, AMissingAssetFailsWithAnEmptyTable) {
  engine::LogCapture log;
  // The first access raises and logs; the later one returns the empty list without a second
  // attempt.
  EXPECT_THROW(Manager().StarList(), ConfigTableError);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "CsvData/Main/StarConfig"));
  EXPECT_TRUE(Manager().StarList().empty());
}

TEST_F(CSVModelManagerTest, MedalTablesAreNotReadWhileTheMedalSystemIsOff) {
  Write("CsvData/AbTest/MedalSystem1.12.0/Main/AirDropInfo", "ID,airdrop_ID", {"1,1"});
  Write("CsvData/AbTest/MedalSystem1.12.0/Main/RewardInfo", "ID,reward_ID", {"1,1"});
  engine::LogCapture log;
  // With the system off, airdrops give an empty list, while the other three medal tables raise an
  // error. The files written above exist, so the path check below shows they were left alone.
  EXPECT_TRUE(Manager().AirdropModelList().empty());
  EXPECT_THROW(Manager().MedalRewardInfoList(), ConfigTableError);
  EXPECT_THROW(Manager().MSTaskInfoDic(), ConfigTableError);
  EXPECT_THROW(Manager().MSTaskNeedPlaneDic(), ConfigTableError);
  for (const std::string& path : Manager().LoadedAssets()) EXPECT_EQ(path.find("MedalSystem"), std::string::npos) << path;

  context->medalSystem = true;
  // The first manager has already settled these tables as empty or failed, so turning the flag on
  // needs a new one.
  CSVModelManager medal(context);
  EXPECT_EQ(medal.AirdropModelList().size(), 1u);
  EXPECT_EQ(medal.MedalRewardInfoList().size(), 1u);
}

TEST_F(CSVModelManagerTest, EquipmentIsOrderedAroundTheNextBuyableLevels) {
  Write("CsvData/Main/EquipmentInfo", "equip_id,equip_type,equip_level",
        {"11,1,1", "12,1,2", "13,1,3", "21,2,1", "22,2,2", "31,3,1"});
  context->trackEquipLevel = 2;
  context->planeEquipLevel = 1;
  std::vector<std::int32_t> ids;
  for (const auto& row : Manager().EquipInfoModel()) ids.push_back(row->EquipId);
  // Track level 2 is id 12 and plane level 1 is id 21, so these two lead. The others follow in
  // file order, and id 31 is left out because its type is neither of the two.
  EXPECT_THAT(ids, ElementsAre(12, 21, 11, 13, 22));

  // Both levels now lie past the last rows, 3 for type 1 and 2 for type 2, so no row is moved to
  // the front. The expected order is grouped by type, with 12 still ahead of 11 as after the first
  // sort.
  context->trackEquipLevel = 4;
  context->planeEquipLevel = 3;
  Manager().SortEquipInfoList();
  ids.clear();
  for (const auto& row : Manager().EquipInfoModel()) ids.push_back(row->EquipId);
  EXPECT_THAT(ids, ElementsAre(12, 11, 13, 21, 22));
}

TEST_F(CSVModelManagerTest, GuideRowsFormChains) {
  // next_ID links a step to the following one and 0 ends the chain. Steps 1 and 2 form the chain
  // with key 1, and step 2 gets no key of its own because its predecessor was listed first.
  Write("CsvData/Main/Guide", "ID,next_ID,guide_type,trigger_type,trigger_level", {"1,2,1,4,", "2,0,2,0,", "3,0,3,1,5"});
  const auto& chains = Manager().GuideStepModels();
  ASSERT_EQ(chains.Size(), 2u);
  ASSERT_EQ(chains.At(1).size(), 2u);
  EXPECT_EQ(chains.At(1)[1]->guide_id, 2);
  EXPECT_EQ(chains.At(3)[0]->trgger_level, 5);
}

TEST_F(CSVModelManagerTest, AStepListedBeforeItsPredecessorStartsItsOwnChainToo) {
  // Step 2 is met before a chain contains it, so it starts one; step 1 then follows its link and
  // includes step 2 a second time.
  Write("CsvData/Main/Guide", "ID,next_ID,guide_type", {"2,0,2", "1,2,1"});
  const auto& chains = Manager().GuideStepModels();
  EXPECT_EQ(chains.At(2).size(), 1u);
  EXPECT_EQ(chains.At(1).size(), 2u);
}

// `message` is the part of the error text that tells the kinds of fault apart.
struct BrokenGuideCase {
  const char* name;
  std::vector<std::string> rows;
  const char* message;
};

TEST_F(CSVModelManagerTest, BrokenGuideChainsFailInsteadOfHanging) {
  const BrokenGuideCase cases[] = {
      {"cycle", {"1,2,1", "2,3,2", "3,2,3"}, "loops back to step 2"},
      {"self loop", {"5,5,5"}, "loops back to step 5"},
      {"unknown next", {"1,9,1"}, "does not exist"},
      {"repeated id", {"1,0,1", "1,0,1"}, "listed twice"},
  };
  for (const BrokenGuideCase& c : cases) {
    SCOPED_TRACE(c.name);
    Write("CsvData/Main/Guide", "ID,next_ID,guide_type", c.rows);
    // The Guide file is rewritten for each case, and a manager raises a table's fault only once,
    // so each case needs its own.
    CSVModelManager tables(context);
    engine::LogCapture log;
    try {
      tables.GuideStepModels();
      ADD_FAILURE() << "must fail";
    } catch (const ConfigTableError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
      EXPECT_THAT(error.what(), testing::HasSubstr("CsvData/Main/Guide"));
    }
  }
}

TEST_F(CSVModelManagerTest, ShareRewardsByPlaneLevel) {
  context->medalSystem = true;
  Write("CsvData/AbTest/MedalSystem1.12.0/Main/PlaneShare", "plane_level,share_reward,share_reward_units",
        {"1,500,0", "2,2500000,0", "2,7,0"});
  const BigNumber reward = Manager().ShareRevenueAtPlaneLevel(2);
  // 2500000 with units 0 comes back as 2500 with units 1. The second row for level 2, with 7, is
  // ignored.
  EXPECT_DOUBLE_EQ(reward.number, 2500.0);
  EXPECT_EQ(reward.units, 1);
  // A level missing from a table with rows is an error, whereas the table without rows below gives
  // zero for level 9.
  EXPECT_THROW(Manager().ShareRevenueAtPlaneLevel(3), ConfigTableError);

  Write("CsvData/EventWar/PlaneShare", "plane_level,share_reward,share_reward_units", {});
  auto war = std::make_shared<TestCSVModelContext>();
  war->level = 3;
  CSVModelManager event(war);
  EXPECT_DOUBLE_EQ(event.ShareRevenueAtPlaneLevel(9).number, 0.0);
}

TEST_F(CSVModelManagerTest, CurrencyRowsMapEveryPriceColumnButTheRemark) {
  Write("CsvData/Main/CurrencyLocalization", "CultureInfo,Remark,$0.99,$4.99", {"en-US,United States,0.99,4.99",
                                                                                "ja-JP,Japan,120,610"});
  const auto& cultures = Manager().CurrencyLocalDic();
  ASSERT_EQ(cultures.Size(), 2u);
  const auto& japan = cultures.At("ja-JP");
  // The headers of the price columns become the keys, so "$4.99" leads to 610 for ja-JP. The
  // culture column is the outer key and is not counted as a price.
  ASSERT_EQ(japan.Size(), 2u);
  EXPECT_DOUBLE_EQ(japan.At("$4.99"), 610.0);
  EXPECT_FALSE(japan.Contains("Remark"));
}

struct BrokenCurrencyCase {
  const char* name;
  std::string headers;
  std::vector<std::string> rows;
};

// A repeated culture or price header would leave two prices for one key, so the table fails even
// when both values are the same.
TEST_F(CSVModelManagerTest, CurrencyTablesRefuseRepeatedCulturesAndColumns) {
  const BrokenCurrencyCase cases[] = {
      {"repeated culture", "CultureInfo,$0.99", {"en-US,0.99", "en-US,0.99"}},
      {"repeated column", "CultureInfo,$0.99,$0.99", {"en-US,0.99,1.09"}},
  };
  for (const BrokenCurrencyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Write("CsvData/Main/CurrencyLocalization", c.headers, c.rows);
    CSVModelManager tables(context);
    engine::LogCapture log;
    EXPECT_THROW(tables.CurrencyLocalDic(), ConfigTableError);
  }
}

}  // namespace

namespace {

TEST_F(CSVModelManagerTest, BigNumbersAndTheGameStateReadTheSceneTables) {
  Write("CsvData/Main/Units", "id,first_part,second_part", {"1,k,", "2,m,", "3,x,y"});
  Write("CsvData/Main/PlaneInfo", "plane_level,plane_name", {"1,a", "2,b", "3,c"});
  // Gives BigNumber and GameStateManager access to this test's tables. The tables are written
  // first because the manager reads them when the first question arrives.
  ConfigTableHooks::Install([this]() -> CSVModelManager* { return &Manager(); });
  // Units 3 is the third row, whose two parts "x" and "y" are joined. Units 4 lies past the three
  // rows and gives an empty suffix, as does units 0.
  EXPECT_EQ(BigNumber(5, 3).GetDanWei(), "xy");
  EXPECT_EQ(BigNumber(5, 4).GetDanWei(), "");
  EXPECT_EQ(BigNumber(1500, 1).ToString(), "1,500k");
  EXPECT_EQ(BigNumber(5, 0).GetDanWei(), "");
  // The top plane level follows from the three rows of PlaneInfo.
  EXPECT_EQ(GameStateManager::Instance().MaxPlaneLevel(), 3);
}

}  // namespace

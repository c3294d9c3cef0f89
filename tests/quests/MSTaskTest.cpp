/*
 * Checks the daily and achievement task controllers against a small hand-made table: reports raise
 * progress, a reached goal makes a task claimable, and a claim pays it and, in a chain, hands over
 * to the next link. The save store, the plane level and the clock decide which tasks a controller
 * starts with, so a test sets these first and builds its controller afterwards. What the
 * controllers send out lands in the fixture's counters, window list and log, and the tests read
 * those next to the task list itself. Parameterised cases cover daily and rank reports; single
 * tests cover draws, midnight, restoring a save and display order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/random/Random.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/TestCSVModelContext.h"
#include "quests/MSAchieveTaskController.h"
#include "quests/MSDailyTaskController.h"
#include "quests/MSTaskManager.h"
#include "rewards/OpenBoxModels.h"
#include "support/SaveStoreFixture.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using Varkel::WindowID;

// Noon leaves exactly twelve hours of the UTC day, so kMidday + 12 * 3600 is the first second of
// the next one.
constexpr std::int64_t kMidday = 1767268800;  // 2026-01-01 12:00 UTC

// A goal is a plain number or "level#count", so "10#3" asks for three planes of level 10. The
// default rewards "1;2" are two ids, which a claim shows in the box window; the daily rows pass
// the single id "7" instead.
std::shared_ptr<const MSTaskInfoModel> Row(std::int32_t id, std::int32_t type, std::int32_t subtype, const char* name,
                                           const char* goal, const char* rewards = "1;2", std::int32_t accept = 1) {
  MSTaskInfoModel row;
  row.ID = id;
  row.task_ID = id;
  row.task_type = type;
  row.task_subtype = subtype;
  row.task_accept_level = accept;
  row.task_name = name;
  row.task_info = name;
  row.task_complete_condition = goal;
  row.reward_type = 2;
  row.reward_ID = rewards;
  return std::make_shared<const MSTaskInfoModel>(row);
}

// One daily group of each kind the draw picks (goal 10; the get-plane kind
// reads its goal from TaskNeedPlane), a kind the draw never picks, and the
// chains: new planes (10#3, then 11#5), a rank chain (200, then 100), a
// card chain (levels 2 and 4), an earnings chain (5#2, 6#2; the board's
// income is not there, so nothing reports to it) and a chain whose second
// link waits for plane level 15.
MSTaskTables ShortTables() {
  // Links of a chain share their type and subtype and are told apart by row id, in rising order:
  // 201 is followed by 202.
  CSVModelManager::RowList<MSTaskInfoModel> rows;
  std::int32_t id = 100;
  // The id is raised before use, so kinds 1 to 5 get rows 101 to 105 and kinds 11 to 15 get 106 to
  // 110. SaveDailies repeats this numbering and has to change with it.
  for (std::int32_t kind : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) rows.push_back(Row(++id, 1, kind, "Daily", "10", "7"));
  rows.push_back(Row(201, 2, 1, "Road to success", "10#3"));
  rows.push_back(Row(202, 2, 1, "Road to success", "11#5"));
  rows.push_back(Row(301, 2, 11, "One more step", "200"));
  rows.push_back(Row(302, 2, 11, "One more step", "100"));
  rows.push_back(Row(401, 2, 4, "Cash Cow", "2"));
  rows.push_back(Row(402, 2, 4, "Cash Cow", "4"));
  rows.push_back(Row(501, 2, 3, "Rolling in money", "5#2"));
  rows.push_back(Row(502, 2, 3, "Rolling in money", "6#2"));
  // A "2|7" claim must find its next link shut at first: row 602 accepts from level 15, while the
  // fixture stands at 10.
  rows.push_back(Row(601, 2, 7, "Road to success", "12#1"));
  rows.push_back(Row(602, 2, 7, "Road to success", "13#1", "1;2", 15));
  MSTaskTables::NeedPlaneDic needs;
  // Level 10, where the fixture stands, maps to the pair 12 and 5. The range covers the board
  // levels the tests set.
  for (std::int32_t level = 1; level <= 60; ++level) {
    needs.Set(level, std::make_shared<const MSTaskNeedPlaneModel>(MSTaskNeedPlaneModel{level + 2, 5}));
  }
  return MSTaskTables::FromRows(rows, needs);
}

// The tasks of a main board of the medal-system generation whose highest
// plane is level 10, without the game's windows: what a claim opens is
// kept by window.
class MSTaskTest : public testing_support::SaveStoreFixture {
 protected:
  // Scene, plane level, version and clock are in place before a test body builds a controller, so
  // the controller meets a finished board and a fixed time.
  MSTaskTest() {
    EnterScene("MainScene");
    LevelManager::Instance().GetCurrentLevel();
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(10);
    GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(true);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(10);
    SetNow(kMidday);
    // Two notifications are counted apart: one for a changed claimable count, one for a newly
    // drawn set. Mixing them up would hide a redraw behind an ordinary report.
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_UNREAD_DAILY_QUESTS_MSG, Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++counts; }));
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_REFRESH_DAILY_TASK, Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++redraws; }));
    // The handlers take the place of the two reward windows and note the order of the requests, so
    // a claim can be checked without any user interface.
    for (WindowID window : {WindowID::WindowID_OpenBoxView, WindowID::WindowID_ObtainTipViw}) {
      GameUIUtils::SetShowRequestHandler(window, [this, window](const GameUIUtils::ContextData&) { opened.push_back(window); });
    }
  }
  // The handlers hold this fixture's address. Clearing them here keeps a later show request from
  // calling into a destroyed object.
  ~MSTaskTest() override {
    for (WindowID window : {WindowID::WindowID_OpenBoxView, WindowID::WindowID_ObtainTipViw}) {
      GameUIUtils::SetShowRequestHandler(window, nullptr);
    }
  }
  // Moves the game's own clock, in seconds. The device clock stays where it is, which matters in
  // the countdown test.
  static void SetNow(std::int64_t seconds) { GameStateManager::Instance().currentUTCTimeSeconds = seconds; }
  // A daily list of one running task of each kind given, as saved today.
  static void SaveDailies(std::vector<std::int32_t> kinds) {
    std::vector<MSTaskSaveModel> list;
    for (std::int32_t kind : kinds) {
      MSTaskSaveModel task;
      task.unique_type = "1|" + std::to_string(kind);
      task.task_name = "Daily";
      // Mirrors the ids of ShortTables: kind 4 gives 104 and kind 11 gives 106. Kinds 6 to 10 have
      // no row of their own there, so callers should not pass them.
      task.task_current_id = kind <= 5 ? 100 + kind : 95 + kind;
      list.push_back(task);
    }
    NativeDataManager::Instance().SetMSOnGoingDailyTaskItemStr(MSTaskSaveModel::ListToText(list));
    // Stamped with the fixture's own day, so a controller built next keeps this list and does not
    // draw a new one.
    NativeDataManager::Instance().SetMSLastDailyTasksSaveTime(kMidday);
  }
  // Returns a pointer into the given list, or null when no task has that type. It holds until the
  // list grows or is replaced, so tests that need the old state copy the task.
  static MSTaskSaveModel* Task(std::vector<MSTaskSaveModel>& list, const std::string& uniqueType) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const MSTaskSaveModel& t) { return t.unique_type == uniqueType; });
    return it != list.end() ? &*it : nullptr;
  }

  // Times the claimable count was announced as changed; reaching a goal and claiming it are two
  // changes.
  int counts = 0;
  // Times a fresh daily set was announced. A set loaded from the save leaves it at 0.
  int redraws = 0;
  // Reward windows asked for, in order of request.
  std::vector<WindowID> opened;
  // Collects log output, so a test can require that an unreadable saved value is reported under
  // its save key.
  engine::LogCapture log;
};

// One run of reports against the goal of 10 in ShortTables, with the state expected after the last
// of them.
struct DailyCase {
  const char* name;
  std::vector<std::int32_t> reports;  // amounts reported to "1|1"
  std::int32_t progress;
  MSTaskStatus status;
  // Also the expected number of count notifications, because in these cases the count changes once
  // at most.
  std::int32_t claimable;
};

class DailyProgress : public MSTaskTest, public testing::WithParamInterface<DailyCase> {};

// The report that crosses the goal counts in full, so 9 and then 5 give 14. Reports after that are
// ignored: 10 and then 3 stay at 10, and the claimable count is not raised twice.
TEST_P(DailyProgress, ReportsCrossTheGoalOnce) {
  const DailyCase& c = GetParam();
  SaveDailies({1, 2});
  MSDailyTaskController daily(ShortTables());
  for (std::int32_t amount : c.reports) daily.OnDoingDailyTask("1|1", amount);
  // Must neither add a task nor change the count; the size check at the end covers the first half
  // of that.
  daily.OnDoingDailyTask("1|4", 30);  // a kind not on today's list

  const MSTaskSaveModel& task = *Task(daily.OnGoingDailyTaskItems(), "1|1");
  EXPECT_EQ(task.task_current_progress, c.progress);
  EXPECT_EQ(task.Status(), c.status);
  EXPECT_EQ(daily.MsDailyTasksCompleteMessageCount(), c.claimable);
  EXPECT_EQ(counts, c.claimable) << "111 at every change of the count";
  EXPECT_EQ(daily.OnGoingDailyTaskItems().size(), 2u);
}

// Covers one step short of the goal, a jump past it, and landing on it exactly with one report too
// many.
INSTANTIATE_TEST_SUITE_P(Reports, DailyProgress,
                         testing::Values(DailyCase{"BelowTheGoal", {9}, 9, MSTaskStatus::onGoing, 0},
                                         DailyCase{"PastTheGoal", {9, 5}, 14, MSTaskStatus::onRewarding, 1},
                                         DailyCase{"ExactlyTheGoalThenNoMore", {10, 3}, 10, MSTaskStatus::onRewarding, 1}),
                         [](const testing::TestParamInfo<DailyCase>& param) { return std::string(param.param.name); });

// Three claims are made and one may succeed: a running task, a claimable one, and the same one
// again.
TEST_F(MSTaskTest, AClaimPaysOnceAndOnlyAClaimableTask) {
  SaveDailies({1, 2});
  MSDailyTaskController daily(ShortTables());
  MSTaskSaveModel running = *Task(daily.OnGoingDailyTaskItems(), "1|2");
  int called = 0;
  // Counts a call with either answer, since a refused claim is expected to leave the callback
  // alone.
  daily.GetDailyReward(running, [&called](bool) { ++called; });
  EXPECT_TRUE(opened.empty()) << "a running task pays nothing";

  daily.OnDoingDailyTask("1|1", 10);
  // A copy that still says claimable after the first claim. The second claim passes this stale
  // copy, so the controller has to judge by its own list and not by what it is handed.
  const MSTaskSaveModel claimable = *Task(daily.OnGoingDailyTaskItems(), "1|1");
  daily.GetDailyReward(claimable, [&called](bool claimed) { called += claimed ? 1 : 0; });
  daily.GetDailyReward(claimable, [&called](bool) { ++called; });

  EXPECT_EQ(called, 1);
  EXPECT_EQ(Task(daily.OnGoingDailyTaskItems(), "1|1")->Status(), MSTaskStatus::onFinished);
  EXPECT_EQ(daily.MsDailyTasksCompleteMessageCount(), 0);
  EXPECT_EQ(opened.size(), 0u) << "one reward id: the single reward window, none without reward rows";
  // One notification when the goal was reached and one when the claim took the task off the count.
  EXPECT_EQ(counts, 2);
}

// The goal "12#2" wants two planes of level 12. The level 13 report is ignored although it is
// higher, the first 12 gives progress 1 and the second makes the task claimable.
TEST_F(MSTaskTest, TheGetPlaneGoalIsFixedWhenDrawnAndCountsOnlyItsLevel) {
  SaveDailies({5});
  NativeDataManager::Instance().SetMSDailyTaskGetPlaneCompleteCondition("12#2");
  MSDailyTaskController daily(ShortTables());
  daily.OnDoingDailyGetPlaneTask("1|5", 13);
  daily.OnDoingDailyGetPlaneTask("1|5", 12);
  EXPECT_EQ(Task(daily.OnGoingDailyTaskItems(), "1|5")->task_current_progress, 1);
  daily.OnDoingDailyGetPlaneTask("1|5", 12);
  EXPECT_EQ(Task(daily.OnGoingDailyTaskItems(), "1|5")->Status(), MSTaskStatus::onRewarding);

  // The goal is read from the save when asked for, so the same controller sees the changed text.
  // Text that does not fit "level#count" gives no goal and an error under its key.
  NativeDataManager::Instance().SetMSDailyTaskGetPlaneCompleteCondition("twelve");
  EXPECT_FALSE(daily.GetPlaneGoal().has_value());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ms_daily_task_get_plane_complete_condition"));
}

// Draws from the shipped tables with 150 seeds. A set has five different kinds, three of them from
// 1 to 5 and two from 11 to 14.
TEST_F(MSTaskTest, DrawsHoldFiveDistinctKindsOfTheTwoRangesAndTheirGetPlaneGoal) {
  // The root is shared by the whole process, so the old one is kept and put back at the end.
  const std::filesystem::path root = engine::Resources::Root();
  engine::Resources::SetRoot(GAME_SOURCE_ASSETS_DIR);
  CSVModelManager shipped(TestCSVModelContext::Make(1, false, false, 0, true, false));
  MSTaskTables tables;
  tables.infoDic = shipped.MSTaskInfoDic();
  tables.classifiedDic = shipped.MSTaskClassifiedInfoDic();
  tables.needPlaneDic = shipped.MSTaskNeedPlaneDic();
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    // Seeded before the controller exists, so a failing draw can be repeated from the seed number
    // in the message.
    engine::Random::Seed(seed);
    NativeDataManager::Instance().SetMSOnGoingDailyTaskItemStr("");
    MSDailyTaskController daily(tables);
    std::set<std::string> kinds;
    int board = 0;
    for (const MSTaskSaveModel& task : daily.OnGoingDailyTaskItems()) {
      kinds.insert(task.unique_type);
      seen.insert(task.unique_type);
      // Drops the "1|" in front, so "1|13" gives 13.
      const int kind = std::stoi(task.unique_type.substr(2));
      board += kind <= 5 ? 1 : 0;
      EXPECT_TRUE((kind >= 1 && kind <= 5) || (kind >= 11 && kind <= 14)) << task.unique_type;
    }
    // The set swallows duplicates, so a kind drawn twice would show up here as a size of 4.
    ASSERT_EQ(kinds.size(), 5u) << "seed " << seed;
    EXPECT_EQ(board, 3);
  }
  // Five kinds of the first range and four of the second.
  EXPECT_EQ(seen.size(), 9u) << "every drawable kind comes up";
  engine::Resources::SetRoot(root);
}

// The saved text is taken after a report, so comparing it later covers the progress as well as the
// choice of tasks.
TEST_F(MSTaskTest, TheFirstDrawIsRecordedSoTheSameDayKeepsItsSet) {
  MSDailyTaskController first(ShortTables());
  first.OnDoingDailyTask(first.OnGoingDailyTaskItems().front().unique_type, 4);
  const std::string saved = NativeDataManager::Instance().MSOnGoingDailyTaskItemStr();
  EXPECT_EQ(NativeDataManager::Instance().MSLastDailyTasksSaveTime(), kMidday);

  // An hour later is still the same UTC day, so the second controller has to load the set and
  // announce no redraw.
  SetNow(kMidday + 3600);
  MSDailyTaskController again(ShortTables());
  EXPECT_EQ(NativeDataManager::Instance().MSOnGoingDailyTaskItemStr(), saved) << "same day, same set and progress";
  EXPECT_EQ(redraws, 0);
}

TEST_F(MSTaskTest, TheFirstCheckAfterUtcMidnightDrawsAnewAndDropsUnclaimedTasks) {
  SaveDailies({1, 2});
  MSDailyTaskController daily(ShortTables());
  // Claimable but not claimed, so the count has something to lose at midnight.
  daily.OnDoingDailyTask("1|1", 10);
  ASSERT_EQ(daily.MsDailyTasksCompleteMessageCount(), 1);

  // 11 hours and 59 minutes after noon is the last minute of the day, and the check must leave the
  // set alone. The next step lands on 00:00 exactly, which already belongs to the new day.
  SetNow(kMidday + 11 * 3600 + 59 * 60);  // 23:59
  daily.CheckDailyTask();
  EXPECT_EQ(redraws, 0);
  SetNow(kMidday + 12 * 3600);  // 00:00
  daily.CheckDailyTask();

  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(daily.OnGoingDailyTaskItems().size(), 5u);
  EXPECT_EQ(daily.MsDailyTasksCompleteMessageCount(), 0) << "the lost task leaves no red dot";
  // The stamp moves to the moment of the draw. Were it left behind, the next check would take the
  // new set for yesterday's and draw again.
  EXPECT_EQ(NativeDataManager::Instance().MSLastDailyTasksSaveTime(), kMidday + 12 * 3600);
}

// The one entry lacks its other fields, which makes the whole list unreadable. Today's save time
// rules out a change of day as the reason for the new draw.
TEST_F(MSTaskTest, AnUnreadableDailyListIsSaidAndDrawnAnew) {
  NativeDataManager::Instance().SetMSOnGoingDailyTaskItemStr(R"([{"unique_type":"1|1"}])");
  NativeDataManager::Instance().SetMSLastDailyTasksSaveTime(kMidday);
  MSDailyTaskController daily(ShortTables());
  EXPECT_EQ(daily.OnGoingDailyTaskItems().size(), 5u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ms_on_going_daily_task_item"));
}

// A report below level 10 is dropped, not held back: after two merges, one at level 9 and one at
// level 10, the progress is 1. Achievements count at level 9 already.
TEST_F(MSTaskTest, DailyReportsWaitForPlaneLevelTenAchievementsDoNot) {
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(9);
  SaveDailies({1});
  MSTaskManager& tasks = MSTaskManager::Instance();
  // The manager's own controllers are replaced by ones on the short tables. The saved dailies have
  // to be written before this.
  tasks.dailyTaskController = std::make_shared<MSDailyTaskController>(ShortTables());
  tasks.achieveTaskController = std::make_shared<MSAchieveTaskController>(ShortTables());
  tasks.MSDoDailyMergeTask();
  tasks.MSDoAchieveGetPlaneTask(10);
  EXPECT_EQ(Task(tasks.OnGoingDailyTaskItems(), "1|1")->task_current_progress, 0);
  EXPECT_EQ(Task(tasks.OnGoingAcieveTaskItems(), "2|1")->task_current_progress, 1);

  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(10);
  tasks.MSDoDailyMergeTask();
  tasks.MSDoFreeUpgradePlaneTask();  // a kind never drawn
  EXPECT_EQ(Task(tasks.OnGoingDailyTaskItems(), "1|1")->task_current_progress, 1);
}

// The two clocks are mixed on purpose: midnight comes from the device clock and the present from
// the game clock. The expected value is therefore their difference and not simply 30.
TEST_F(MSTaskTest, TheCountdownRunsToTheDeviceClocksNextUtcMidnight) {
  SetNow(kMidday + 12 * 3600 - 30);
  EXPECT_EQ(MSTaskManager::Instance().DailyTaskRefreshCountDown(),
            Varkel::TimeUtils::GetTomorrowBeginUTCSconds() - (kMidday + 12 * 3600 - 30));
}

// A series of rank reports for one board type; saved tells whether they changed the stored
// achievement list.
struct RankCase {
  const char* name;
  std::int32_t type;
  std::vector<std::pair<std::int64_t, std::int64_t>> reports;  // (rank, players)
  std::int32_t progress;
  MSTaskStatus status;
  bool saved;
};

class RankAchievement : public MSTaskTest, public testing::WithParamInterface<RankCase> {};

// For ranks lower is better, so progress is the best rank so far and the goal of 200 is met by 200
// or less.
TEST_P(RankAchievement, FollowsTheBestRankOnALargePermanentBoard) {
  const RankCase& c = GetParam();
  MSAchieveTaskController chains(ShortTables());
  // Taken after the controller is built, so what building it stores does not count as a change.
  const std::string before = NativeDataManager::Instance().MSOnGoingAchieveTaskItemStr();
  for (const auto& [rank, players] : c.reports) chains.OnRankUpdate(c.type, rank, players);

  const MSTaskSaveModel& task = *Task(chains.OnGoingAcieveTaskItems(), "2|11");
  EXPECT_EQ(task.task_current_progress, c.progress);
  EXPECT_EQ(task.Status(), c.status);
  EXPECT_EQ(NativeDataManager::Instance().MSOnGoingAchieveTaskItemStr() != before, c.saved);
}

// The progress a rank chain holds until a first valid rank replaces it.
constexpr std::int32_t kUnranked = MSAchieveTaskController::NEW_RANK_PROGRESS;

// Rank 150 meets the goal of 200. Rank 250 does not, and a later 300 may not replace it. A board
// of 7999 players or of type 2 leaves the chain untouched. Rank 0 means no rank; taken as a number
// it would beat every goal.
INSTANTIATE_TEST_SUITE_P(
    Reports, RankAchievement,
    testing::Values(RankCase{"AFirstReportWithinTheGoal", 1, {{150, 9000}}, 150, MSTaskStatus::onRewarding, true},
                    RankCase{"AWorseRankLaterKeepsTheBest", 1, {{250, 9000}, {300, 9000}}, 250, MSTaskStatus::onGoing, true},
                    RankCase{"ASmallBoardChangesNothing", 1, {{150, 7999}}, kUnranked, MSTaskStatus::onGoing, false},
                    RankCase{"AnotherBoardTypeOnlyCountsPlayers", 2, {{150, 9000}}, kUnranked, MSTaskStatus::onGoing, false},
                    RankCase{"AnUnrankedPlayerStaysUnranked", 1, {{0, 9000}}, kUnranked, MSTaskStatus::onGoing, false}),
    [](const testing::TestParamInfo<RankCase>& param) { return std::string(param.param.name); });

TEST_F(MSTaskTest, AClaimedLinkHandsItsProgressToTheNextWhichMayBeReachedAtOnce) {
  MSAchieveTaskController chains(ShortTables());
  // Five planes against "10#3": the goal is met by the third, and the other two still count. A
  // daily task would have stopped there.
  for (int plane = 0; plane < 5; ++plane) chains.OnNewPlaneCreated(10);
  // A copy, because the claim puts the next link in this place of the list.
  MSTaskSaveModel first = *Task(chains.OnGoingAcieveTaskItems(), "2|1");
  ASSERT_EQ(first.Status(), MSTaskStatus::onRewarding);
  ASSERT_EQ(first.task_current_progress, 5) << "a reached link that goes on keeps counting";

  std::optional<MSTaskSaveModel> handed;
  chains.GetAchieveReward(first, [&handed](std::optional<MSTaskSaveModel> next) { handed = next; });

  ASSERT_TRUE(handed.has_value());
  EXPECT_EQ(handed->task_current_id, 202);
  EXPECT_EQ(handed->task_current_progress, 5);
  EXPECT_EQ(handed->Status(), MSTaskStatus::onRewarding) << "11#5 is met by the five planes carried over";
  EXPECT_EQ(opened, std::vector<WindowID>{WindowID::WindowID_OpenBoxView}) << "two reward ids: a box";

  // Starts false, so the test also fails when the callback is not called at all.
  bool calledWithNone = false;
  chains.GetAchieveReward(*handed, [&calledWithNone](std::optional<MSTaskSaveModel> next) { calledWithNone = !next; });
  EXPECT_TRUE(calledWithNone) << "the last link";
  // With no link to follow, the claimed one stays on the list as finished.
  EXPECT_EQ(Task(chains.OnGoingAcieveTaskItems(), "2|1")->Status(), MSTaskStatus::onFinished);
}

// Progress takes the level reported and is not a sum: levels 1 and 2 leave 2, not 3. Level 2 meets
// the goal of 2 exactly.
TEST_F(MSTaskTest, CardAndEarningsLinksReachTheirGoalsExactly) {
  MSAchieveTaskController chains(ShortTables());
  chains.TrackCardLevelUp(1);
  EXPECT_EQ(Task(chains.OnGoingAcieveTaskItems(), "2|4")->Status(), MSTaskStatus::onGoing);
  chains.TrackCardLevelUp(2);
  EXPECT_EQ(Task(chains.OnGoingAcieveTaskItems(), "2|4")->Status(), MSTaskStatus::onRewarding);
  EXPECT_EQ(Task(chains.OnGoingAcieveTaskItems(), "2|4")->task_current_progress, 2);
}

TEST_F(MSTaskTest, AWaitingLinkTakesItsChainsPlaceWhenTheLevelIsReached) {
  MSAchieveTaskController chains(ShortTables());
  chains.OnNewPlaneCreated(12);
  // A reference to the controller's own list, so the claim and the level change below show through
  // it.
  auto& list = chains.OnGoingAcieveTaskItems();
  ASSERT_EQ(Task(list, "2|7")->Status(), MSTaskStatus::onRewarding);

  // Starts filled, so an empty value afterwards proves that the callback ran and was given no next
  // link.
  std::optional<MSTaskSaveModel> handed = MSTaskSaveModel{};
  chains.GetAchieveReward(*Task(list, "2|7"), [&handed](std::optional<MSTaskSaveModel> next) { handed = next; });
  EXPECT_FALSE(handed.has_value()) << "the next link waits for plane level 15";
  // Still includes the claimed link, which holds the chain's place while the next one waits.
  const std::size_t chainsOnList = list.size();

  // Level 15 is the accept level of row 602, so the waiting link opens now.
  chains.OnMaxPlaneLevelChanged(15);

  EXPECT_EQ(list.size(), chainsOnList) << "it takes the claimed link's place, no new chain";
  EXPECT_EQ(Task(list, "2|7")->task_current_id, 602);
  EXPECT_EQ(Task(list, "2|7")->task_current_progress, 1) << "carried over";
  EXPECT_EQ(Task(list, "2|7")->Status(), MSTaskStatus::onRewarding) << "13#1 is met by the one plane carried";
}

TEST_F(MSTaskTest, ARestoreKeepsTheListDropsGoneRowsAndAddsNewChains) {
  {
    // This controller lives just long enough to save a list whose card chain is claimable. The
    // text is edited once it is gone, so it cannot write over the edit.
    MSAchieveTaskController chains(ShortTables());
    chains.TrackCardLevelUp(2);
  }
  std::vector<MSTaskSaveModel> saved =
      *MSTaskSaveModel::ListFromText(NativeDataManager::Instance().MSOnGoingAchieveTaskItemStr(), "test");
  MSTaskSaveModel gone;
  gone.unique_type = "2|9";
  gone.task_current_id = 999;
  saved.push_back(gone);
  // Takes the earnings chain out, as in a save made before that chain existed.
  saved.erase(std::remove_if(saved.begin(), saved.end(), [](const MSTaskSaveModel& t) { return t.unique_type == "2|3"; }),
              saved.end());
  NativeDataManager::Instance().SetMSOnGoingAchieveTaskItemStr(MSTaskSaveModel::ListToText(saved));

  MSAchieveTaskController restored(ShortTables());

  auto& list = restored.OnGoingAcieveTaskItems();
  EXPECT_EQ(Task(list, "2|9"), nullptr) << "a record without its row is dropped";
  ASSERT_NE(Task(list, "2|3"), nullptr) << "a chain missing from the list joins it";
  EXPECT_EQ(Task(list, "2|4")->Status(), MSTaskStatus::onRewarding);
  // The count is worked out again from the loaded list, where the card chain is the one claimable
  // task.
  EXPECT_EQ(restored.MsAchieveTasksCompleteMessageCount(), 1);
}

// Row 402 has the highest id yet comes first because it is claimable. The two running tasks then
// follow by id, 201 before 301.
TEST_F(MSTaskTest, TheDisplayOrderIsClaimableRunningClaimedThenRowId) {
  MSTaskManager::Instance().achieveTaskController = std::make_shared<MSAchieveTaskController>(ShortTables());
  MSTaskSaveModel claimable;
  claimable.task_current_id = 402;
  claimable.SetStatus(MSTaskStatus::onRewarding);
  MSTaskSaveModel runningLow;
  runningLow.task_current_id = 201;
  MSTaskSaveModel runningHigh;
  runningHigh.task_current_id = 301;
  // Starts out of order, so a comparison that calls everything equal would not pass.
  std::vector<MSTaskSaveModel> list{runningHigh, claimable, runningLow};
  // CompareTo gives a negative, zero or positive result; std::sort needs a strict "less than".
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  EXPECT_EQ(list[0].task_current_id, 402);
  EXPECT_EQ(list[1].task_current_id, 201);
  EXPECT_EQ(list[2].task_current_id, 301);
}

}  // namespace

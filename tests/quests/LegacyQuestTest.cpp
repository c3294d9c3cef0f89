/*
 * Tests the quest manager with a small table of its own, a fake device clock and a fresh save
 * store. A test usually saves a quest list first and then calls Init, which merges that list with
 * the table; afterwards it reports events such as merges, videos, new planes or ranks, and claims
 * quests. Results are read from the manager's live list, from the list in the save store, and from
 * the unread count. Quests are looked up by a group key made of type and subtype, such as "1|1",
 * and the rows of one group form a chain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/debug/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/json/JsonText.h"
#include "engine/time/DeviceClock.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "quests/TaskManager.h"
#include "social/RankType.h"
#include "support/SaveStoreFixture.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using DataBase::SaveModel::TaskItem;
using testing::ElementsAre;
using testing::Pair;

constexpr std::int64_t kMiddayMillis = 1767268800000;  // 2026-01-01 12:00 UTC
// The day strings have the form that the manager stores as a quest's begin time. The fake clock
// runs one hour ahead of UTC, so midday UTC is 13:00 local and still falls on this date.
constexpr const char* kToday = "2026-01-01";
constexpr const char* kYesterday = "2025-12-31";

// Builds one table row. Type and subtype together name the group, so rows that share both belong
// to one chain. The default accept level of 1 is already reached at the fixture's plane level 5.
std::shared_ptr<const TaskManager::TaskConfig> Row(std::int32_t id, std::int32_t type, std::int32_t subtype,
                                                   const char* goal, const char* award, std::int32_t accept = 1) {
  // Static, so row IDs keep rising over all calls and stay distinct; they are separate from the
  // task id that the tests look at.
  static std::int32_t rowNumber = 0;
  DataBase::DataModel::TaskConfig row;
  row.ID = ++rowNumber;
  row.task_id = id;
  row.task_type = type;
  row.task_subtype = subtype;
  row.task_name = type == 1 ? "Merge Master" : "Raravov Uzezor";
  row.accept_level = accept;
  row.complete_condition = goal;
  row.comm_award = award;
  return std::make_shared<const TaskManager::TaskConfig>(row);
}

// Two daily chains (merges: 2, then 3; videos: 1), a main-board plane chain
// (one plane of level 3, then two), a main chain that waits for plane level
// 6, a space chain, and the rank trophy (rank 100, then 10).
TaskManager::Tables ShortTable() {
  // Rows of a chain stand in the order in which they are played: 101 is followed by 102, 10101 by
  // 10102, and 11601 by 11602. Only 10201 sets its own accept level, 6, one above the fixture's
  // plane level.
  return TaskManager::Tables::FromRows({
      Row(101, 1, 1, "2", "2|5"), Row(102, 1, 1, "3", "2|10"), Row(301, 1, 3, "1", "1|100"),
      Row(10101, 2, 1, "3|1", "2|5"), Row(10102, 2, 1, "3|2", "3|1"), Row(10201, 2, 2, "5|1", "2|5", 6),
      Row(11001, 2, 10, "3|1", "3|1"), Row(11601, 2, 16, "100", "2|20"), Row(11602, 2, 16, "10", "2|40"),
  });
}

// Makes a quest as an earlier session would have stored it. In the status, 0 is reached and ready
// to claim, 1 is still running and 2 is claimed.
TaskItem Saved(const char* type, std::int32_t id, std::int32_t progress, std::int32_t status, const char* day) {
  TaskItem task;
  task.unique_type = type;
  task.current_task_id = id;
  task.task_current_progress = progress;
  task.task_status = status;
  task.task_begin_time = day;
  return task;
}

// The legacy quests of a store first installed by an older version, on the
// main board (or an event board) at plane level 5, on the device's local
// day 2026-01-01.
class LegacyQuestTest : public testing_support::SaveStoreFixture {
 protected:
  // The clock is installed before anything else, so that whatever reads the day during the setup
  // already gets the fake one. The scene is entered before the current level is asked for, since
  // the board on screen decides which plane quests count. Init is left to each test, which may
  // first want to store a list.
  LegacyQuestTest() {
    engine::DeviceClock::Install(clock);
    EnterScene("MainScene");
    LevelManager::Instance().GetCurrentLevel();
    CommonDataManager::Instance().SetVersionCode("1.11.0");
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(5);
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_UNREAD_DAILY_QUESTS_MSG,
        Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++unreadPosts; }));
  }
  // The installed clock is global, so it is put back to keep the fake day out of later tests.
  ~LegacyQuestTest() override { engine::DeviceClock::ResetToSystem(); }

  static TaskManager& Quests() { return TaskManager::Instance(); }
  static void Init() { Quests().Init(ShortTable()); }
  // Has to be called before Init to have an effect on the list that Init builds.
  static void Save(const std::vector<TaskItem>& list) {
    CommonDataManager::Instance().SetOngoingTaskItems(TaskItem::ListToJson(list));
  }
  // Returns a reference into the manager's own list, so a change made by a later report shows
  // through it. Look the quest up again after a claim or anything else that may replace or add
  // entries. The type must be in the list.
  static TaskItem& Quest(const std::string& type) {
    auto& list = Quests().OngoingTaskItems();
    auto found = std::find_if(list.begin(), list.end(), [&type](const TaskItem& task) { return task.unique_type == type; });
    EXPECT_NE(found, list.end()) << type;
    return *found;
  }
  // Keeps the list's order, so tests that compare the result also fix where kept, new and late
  // quests stand.
  static std::vector<std::pair<std::string, std::int32_t>> Listed() {
    std::vector<std::pair<std::string, std::int32_t>> listed;
    for (const TaskItem& task : Quests().OngoingTaskItems()) listed.emplace_back(task.unique_type, task.current_task_id);
    return listed;
  }
  // Reads the store and not the manager, which shows whether a change was really saved. A missing
  // or unreadable list comes back empty and so fails the size checks.
  static std::vector<TaskItem> SavedList() {
    auto json = CommonDataManager::Instance().OngoingTaskItems();
    return json ? TaskItem::ListFromJson(*json, "test").value_or(std::vector<TaskItem>{}) : std::vector<TaskItem>{};
  }
  static std::int32_t Unread() { return Quests().UnreadDailyQuestsMessageCount(); }

  // The second argument is the offset from UTC in seconds: 3600 puts local time one hour ahead.
  std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>(kMiddayMillis, 3600);
  int unreadPosts = 0;
  engine::LogCapture log;
};

// The table's nine rows form six groups. Five are open at plane level 5; the sixth, "2|2", needs
// level 6 and is kept in a separate stored list of waiting groups.
TEST_F(LegacyQuestTest, AFreshListHoldsTheFirstRowOfEveryGroupWhoseLevelIsReachedAndTheRestWait) {
  Init();
  EXPECT_THAT(Listed(), ElementsAre(Pair("1|1", 101), Pair("1|3", 301), Pair("2|1", 10101), Pair("2|10", 11001),
                                    Pair("2|16", 11601)));
  // A better rank is a smaller number, so this quest counts downwards and cannot begin at 0 like
  // the others.
  EXPECT_EQ(Quest("2|16").task_current_progress, TaskManager::RANK_START_PROGRESS);
  EXPECT_EQ(Quest("1|1").task_begin_time, kToday);
  EXPECT_EQ(SavedList().size(), 5u) << "saved at once";
  EXPECT_THAT(CommonDataManager::Instance().UnreachAcceptLevelTasks().value_or(std::vector<std::string>{}),
              ElementsAre("2|2"));

  // Level 6 is exactly the accept level of row 10201: its group goes to the end of the list and
  // leaves the waiting list.
  Quests().OnMaxPlaneLevelChanged(6);
  EXPECT_EQ(Listed().back(), std::make_pair(std::string("2|2"), 10201));
  // The fallback holds one entry, so a waiting list that is missing fails as well; it must be
  // stored and empty.
  EXPECT_TRUE(CommonDataManager::Instance().UnreachAcceptLevelTasks().value_or(std::vector<std::string>{"x"}).empty());
  EXPECT_EQ(SavedList().size(), 6u);
}

// A saved quest at the first start of the day.
struct RestartCase {
  // The saved quest is the input; id, progress and status are what the same group must show after
  // Init.
  const char* name;
  TaskItem saved;
  std::int32_t id, progress, status;
};

class LegacyRestartTest : public LegacyQuestTest, public testing::WithParamInterface<RestartCase> {};

// One group is saved and the table offers four more at this plane level, so five are listed
// whatever happens to the saved one.
TEST_P(LegacyRestartTest, DailyQuestsRestartOnANewLocalDayAndClaimedQuestsMoveOn) {
  const RestartCase& c = GetParam();
  Save({c.saved});
  Init();
  const TaskItem& task = Quest(c.saved.unique_type);
  EXPECT_EQ(task.current_task_id, c.id);
  EXPECT_EQ(task.task_current_progress, c.progress);
  EXPECT_EQ(task.task_status, c.status);
  EXPECT_EQ(Listed().size(), 5u) << "the other groups are added";
}

// The day decides for daily quests alone. A claimed 102 from yesterday stays on 102 but goes from
// progress 3 to 0 and is running again. The claimed achievement 10101 moves to 10102 and keeps its
// progress of 2; that row asks for two planes, so it is claimable at once. With no row after
// 10102, a claimed one stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Days, LegacyRestartTest,
    testing::Values(
        // Yesterday's daily quests start over on the row they had reached.
        RestartCase{"ClaimedYesterday", Saved("1|1", 102, 3, 2, kYesterday), 102, 0, 1},
        RestartCase{"ClaimableYesterday", Saved("1|1", 101, 2, 0, kYesterday), 101, 0, 1},
        RestartCase{"RunningToday", Saved("1|1", 101, 1, 1, kToday), 101, 1, 1},
        RestartCase{"ClaimableToday", Saved("1|1", 101, 2, 0, kToday), 101, 2, 0},
        // Claimed with a next row left: the next row with the progress carried.
        RestartCase{"ClaimedAchievementMovesOn", Saved("2|1", 10101, 2, 2, kYesterday), 10102, 2, 0},
        RestartCase{"ClaimedChainEndStays", Saved("2|1", 10102, 2, 2, kYesterday), 10102, 2, 2}),
    [](const testing::TestParamInfo<RestartCase>& param) { return std::string(param.param.name); });

// The stored count of 4 is stale on purpose. Of the two claimable quests, yesterday's goes back to
// running and today's video quest remains, so the count is worked out anew as 1.
TEST_F(LegacyQuestTest, TheUnreadCountIsTheClaimableQuestsOnceTheListIsBuilt) {
  CommonDataManager::Instance().SetUnreadDailyQuestsMessageCount(4);
  Save({Saved("1|1", 101, 2, 0, kYesterday), Saved("1|3", 301, 1, 0, kToday)});
  Init();
  EXPECT_EQ(Unread(), 1) << "yesterday's claimable daily quest restarted";
  EXPECT_GT(unreadPosts, 0);
}

TEST_F(LegacyQuestTest, AStoredListThatCannotBeReadIsSaidAndBuiltAnew) {
  // This is valid JSON with a number where the type should be text, so it passes the parser and
  // fails only when the list is read.
  CommonDataManager::Instance().SetOngoingTaskItems(engine::JsonText::Parse(R"([{"unique_type": 3}])"));
  Init();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ongoing_task_items"));
  EXPECT_EQ(Listed().size(), 5u);
  EXPECT_EQ(SavedList().size(), 5u) << "the unreadable text is replaced";
}

TEST_F(LegacyQuestTest, TheDayIsTheDevicesLocalDay) {
  // In UTC it is still the saved day, so a manager that went by UTC would leave the quest
  // claimable. The clock must be moved before Init, which compares the days.
  clock->SetUtcMillis(kMiddayMillis + 11 * 3600 * 1000 + 30 * 60 * 1000);  // 23:30 UTC, 00:30 local
  Save({Saved("1|1", 101, 2, 0, kToday)});
  Init();
  EXPECT_EQ(Quest("1|1").task_status, TaskItem::TASK_STATUS_UNFINISHED);
  EXPECT_EQ(Quest("1|1").task_begin_time, "2026-01-02");
}

// Its group starts again, so a table change never loses a chain.
TEST_F(LegacyQuestTest, SavedQuestsWhoseRowIsGoneAreDroppedAndTheirGroupStartsAgain) {
  // Id 999 is not in the table. The other saved quest keeps its place at the front, and the
  // missing groups follow in table order, which puts "1|1" second.
  Save({Saved("1|1", 999, 1, 1, kToday), Saved("1|3", 301, 0, 1, kToday)});
  Init();
  EXPECT_THAT(Listed(), ElementsAre(Pair("1|3", 301), Pair("1|1", 101), Pair("2|1", 10101), Pair("2|10", 11001),
                                    Pair("2|16", 11601)));
}

// Follows the two daily chains from the first report to the last claim. The merge chain has a
// second row to move on to; the video chain ends after one.
TEST_F(LegacyQuestTest, DailyReportsCountUpToTheGoalAndTheLastRowOfAChainStaysClaimed) {
  Init();
  Quests().OnPlaneMerged();
  EXPECT_EQ(Quest("1|1").task_status, TaskItem::TASK_STATUS_UNFINISHED);
  Quests().OnPlaneMerged();
  EXPECT_EQ(Quest("1|1").task_status, TaskItem::TASK_STATUS_FINISHED);
  // The completion time is kept in seconds while the clock gives milliseconds: 1767268800000
  // becomes 1767268800.
  EXPECT_EQ(Quest("1|1").task_complete_time, kMiddayMillis / 1000);
  EXPECT_EQ(Unread(), 1);
  // The video quest asks for one, so a single report makes it the second claimable quest.
  Quests().OnWatchedAd();
  EXPECT_EQ(Unread(), 2);

  std::optional<TaskItem> next;
  // The callback runs before the claim returns, which is why the result can be read on the next
  // line.
  Quests().OnThisTaskFinished(Quest("1|1"), [&next](std::optional<TaskItem> made) { next = made; });
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->current_task_id, 102);
  EXPECT_EQ(next->task_current_progress, 2) << "carried";
  EXPECT_EQ(next->task_status, TaskItem::TASK_STATUS_UNFINISHED) << "daily quests are not checked at the claim";
  // The claimed merge quest leaves the count and its successor, at 2 of 3, does not enter it; the
  // video quest remains.
  EXPECT_EQ(Unread(), 1);
  Quests().OnPlaneMerged();
  EXPECT_EQ(Quest("1|1").task_status, TaskItem::TASK_STATUS_FINISHED) << "3 of 3 at the next report";

  // An empty result alone would not show that the callback ran, so the flag tells the end of a
  // chain from a claim that was ignored.
  bool called = false;
  Quests().OnThisTaskFinished(Quest("1|3"), [&called](std::optional<TaskItem> made) {
    called = true;
    EXPECT_FALSE(made.has_value());
  });
  EXPECT_TRUE(called);
  EXPECT_EQ(Quest("1|3").task_status, TaskItem::TASK_STATUS_GOT);
  Quests().OnWatchedAd();
  EXPECT_EQ(Quest("1|3").task_current_progress, 1) << "a finished chain counts no more";
  // Index 1 is the video quest, second in the list of a fresh start; the claimed status must have
  // reached the store too.
  EXPECT_EQ(SavedList()[1].task_status, TaskItem::TASK_STATUS_GOT);
}

// A running quest is refused without a word: the callback is not called, not even with an empty
// result.
TEST_F(LegacyQuestTest, AClaimOnlyTakesAClaimableQuest) {
  Init();
  bool called = false;
  Quests().OnThisTaskFinished(Quest("1|1"), [&called](std::optional<TaskItem>) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(Unread(), 0);
}

// For each board, names the plane group that must advance and the one that must stay at 0.
struct SceneCase {
  const char* scene;
  const char* counts;
  const char* stays;
  std::int32_t map;
};

class LegacyPlaneTest : public LegacyQuestTest, public testing::WithParamInterface<SceneCase> {};

TEST_P(LegacyPlaneTest, ANewPlaneCountsForThePlaneAchievementsOfTheBoardOnScreen) {
  Init();
  // The scene is changed after Init, so the board has to be looked up when a plane is reported,
  // not when the list is built.
  EnterScene(GetParam().scene);
  LevelManager::Instance().GetCurrentLevel();
  // The goal names level 3 exactly: a plane of level 4 does not count, although it is higher.
  Quests().OnNewPlaneCreated(4);
  EXPECT_EQ(Quest(GetParam().counts).task_current_progress, 0) << "another level";
  Quests().OnNewPlaneCreated(3);
  EXPECT_EQ(Quest(GetParam().counts).task_status, TaskItem::TASK_STATUS_FINISHED);
  EXPECT_EQ(Quest(GetParam().stays).task_current_progress, 0);
  EXPECT_EQ(Unread(), 1);
}

// Both plane groups ask for one plane of level 3, so the same two reports serve both boards with
// the roles of the groups swapped.
INSTANTIATE_TEST_SUITE_P(Boards, LegacyPlaneTest,
                         testing::Values(SceneCase{"MainScene", "2|1", "2|10", 1},
                                         SceneCase{"SpaceEventScene", "2|10", "2|1", 2}),
                         [](const testing::TestParamInfo<SceneCase>& param) { return std::string(param.param.scene); });

// Progress goes on past the goal: the second plane brings 10101 to 2 of 1. The claim carries that
// 2 to 10102, which asks for two, so it is finished within the claim. A daily successor, in
// contrast, waits for its next report.
TEST_F(LegacyQuestTest, AClaimedPlaneAchievementsSuccessorAlreadyMetIsClaimableAtOnce) {
  Init();
  Quests().OnNewPlaneCreated(3);
  Quests().OnNewPlaneCreated(3);
  ASSERT_EQ(Quest("2|1").task_current_progress, 2);
  ASSERT_EQ(Unread(), 1);
  Quests().OnThisTaskFinished(Quest("2|1"), [](std::optional<TaskItem> next) {
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->current_task_id, 10102);
    EXPECT_EQ(next->task_status, TaskItem::TASK_STATUS_FINISHED);
    EXPECT_NE(next->task_complete_time, 0);
  });
  // The count falls by the claimed quest and rises by its successor, so it ends where it was.
  EXPECT_EQ(Unread(), 1) << "one claimed, its successor reached";
  EXPECT_EQ(Quest("2|1").current_task_id, 10102);
}

// A leaderboard report and what it does to the rank trophy (goal rank 100).
struct RankCase {
  // The first fields are the report; progress, reached and unlocked are the state expected after
  // it. Reaching the goal and unlocking the trophy are separate, since a report may do the second
  // without the first.
  const char* name;
  bool debugSwitch;
  RankType board;
  std::int32_t rank, players;
  std::int32_t progress;  // the trophy's progress afterwards
  bool reached;
  bool unlocked;
};

class LegacyRankTest : public LegacyQuestTest, public testing::WithParamInterface<RankCase> {};

TEST_P(LegacyRankTest, TheRankTrophyMovesOnlyOnAPermanentBoardWithRankAndEnoughPlayers) {
  const RankCase& c = GetParam();
  // Set before Init, so the switch is already on when the list is built and the rank comes in.
  if (c.debugSwitch) DebugManager::Instance().SetIsDebug(true);
  Init();
  Quests().OnRankUpdate(c.board, c.rank, c.players);
  EXPECT_EQ(Quest("2|16").task_current_progress, c.progress);
  EXPECT_EQ(Quest("2|16").task_status, c.reached ? TaskItem::TASK_STATUS_FINISHED : TaskItem::TASK_STATUS_UNFINISHED);
  EXPECT_EQ(Quests().IsTaskItemLocked(Quest("2|16")), !c.unlocked);
}

// The debug switch lowers the player threshold only where developer tools
// are built in.
const bool kDev = engine::Application::DevToolsEnabled();

// The cases mark the limits. 10000 players are enough and 9999 are not; a rank of 0 means no rank
// and changes nothing. Rank 80 meets the goal of 100, while 300 is recorded without meeting it. A
// timed board with enough players unlocks the trophy but leaves its progress alone.
INSTANTIATE_TEST_SUITE_P(
    Reports, LegacyRankTest,
    testing::Values(
        RankCase{"Reached", false, RankType::Permanent, 80, 10000, 80, true, true},
        RankCase{"AboveTheGoal", false, RankType::Permanent, 300, 10000, 300, false, true},
        RankCase{"TooFewPlayers", false, RankType::Permanent, 3, 9999, TaskManager::RANK_START_PROGRESS, false, false},
        RankCase{"NoRank", false, RankType::Permanent, 0, 20000, TaskManager::RANK_START_PROGRESS, false, false},
        RankCase{"TimedBoardUnlocksOnly", false, RankType::Timed, 3, 20000, TaskManager::RANK_START_PROGRESS, false, true},
        RankCase{"DebugFewPlayers", true, RankType::Permanent, 3, 5, kDev ? 3 : TaskManager::RANK_START_PROGRESS, kDev,
                 kDev}),
    [](const testing::TestParamInfo<RankCase>& param) { return std::string(param.param.name); });

// Rank 300 is taken, the worse 500 is ignored, and 8 meets the goal of 100. The claim carries the
// 8 to row 11602, where a smaller number again meets the goal.
TEST_F(LegacyQuestTest, TheRankTrophyOnlyFallsAndItsSuccessorTakesTheCarriedRank) {
  Init();
  Quests().OnRankUpdate(RankType::Permanent, 300, 20000);
  Quests().OnRankUpdate(RankType::Permanent, 500, 20000);
  EXPECT_EQ(Quest("2|16").task_current_progress, 300);
  Quests().OnRankUpdate(RankType::Permanent, 8, 20000);
  ASSERT_EQ(Quest("2|16").task_status, TaskItem::TASK_STATUS_FINISHED);
  Quests().OnThisTaskFinished(Quest("2|16"), [](std::optional<TaskItem>) {});
  EXPECT_EQ(Quest("2|16").current_task_id, 11602);
  EXPECT_EQ(Quest("2|16").task_status, TaskItem::TASK_STATUS_FINISHED) << "rank 8 meets the goal of 10 at once";
}

}  // namespace

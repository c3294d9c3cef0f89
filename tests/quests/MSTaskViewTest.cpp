#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "board/GameStateManager.h"
#include "engine/resource/Instantiate.h"
#include "foundation/resource/ResourcePool.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "progression/PropType.h"
#include "progression/UnlockedTipView.h"
#include "quests/MSTaskItem.h"
#include "quests/MSTaskManager.h"
#include "quests/MSTaskSwitcherTabItem.h"
#include "quests/MSTaskTables.h"
#include "quests/MSTaskTimeItem.h"
#include "quests/MSTaskView.h"
#include "social/RankType.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/UICenterMasterManager.h"
#include "support/KeptShot.h"

namespace {

using main_screen_testing::MainScreenFixture;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Varkel::WindowID;

constexpr WindowID kQuests = WindowID::WindowID_MSTaskView;

// The real game on a new install whose main board has reached plane level
// 10, where the medal-system tasks open; the reward windows are bare
// stand-ins so claims can go on under them.
class MSTaskViewTest : public MainScreenFixture {
 protected:
  void SetUp() override {
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(10);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(10);
    PlainWindows({WindowID::WindowID_ObtainTipViw, WindowID::WindowID_OpenBoxView});
    StartGame();
  }
  static MSTaskManager& Tasks() { return MSTaskManager::Instance(); }
  void Open() {
    GameUIUtils::OnShowWindow(kQuests);
    // Opening may take several frames, so this waits up to 60 of them. The half second after it
    // lets the window settle before anything is tapped.
    for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(kQuests); ++frame) host.Step();
    host.RunFor(0.5);
    ASSERT_TRUE(GameUIUtils::IsShowWindow(kQuests));
  }
  static MSTaskView* View() { return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<MSTaskView>(kQuests); }
  // Searches the window at any depth by name, which is why line names carry both the page prefix
  // and the task type.
  static engine::GameObject& Part(const std::string& name) {
    engine::Transform* part = GameUIUtils::GetWindowObject(kQuests)->transform().FindDeep(name);
    EXPECT_NE(part, nullptr) << name;
    return part->gameObject();
  }
  // The lines of a table as laid out: its active children, in order.
  static std::vector<std::string> Lines(const std::string& table) {
    std::vector<std::string> names;
    engine::Transform& root = Part(table).transform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
      engine::GameObject& line = root.GetChild(i)->gameObject();
      // A line that was just claimed may still be among the children, so inactive and destroyed
      // ones are left out.
      if (line.ActiveSelf() && !line.IsDestroyed()) names.push_back(line.Name());
    }
    return names;
  }
  static MSTaskItem& Line(const std::string& name) { return *Part(name).GetComponent<MSTaskItem>(); }
  static std::string Text(engine::GameObject& line, const std::string& part) {
    return line.transform().FindDeep(part)->gameObject().GetComponent<engine::Label>()->Text();
  }
  static float Bar(engine::GameObject& line) {
    return line.transform().FindDeep("_TaskProgressSlider")->gameObject().GetComponent<engine::ProgressBar>()->Value();
  }
  static bool ScrollOn() { return Part("_ScrollView").GetComponent<engine::ScrollView>()->Enabled(); }
  void Tap(engine::GameObject& object) {
    // The tap goes to the object's place on the screen, as a finger would, and two frames pass so
    // that its effect is there when the caller looks.
    host.Tap(ScreenOf(object));
    host.Step(2);
  }
  void Claim(const std::string& line) { Tap(Part(line).transform().FindDeep("_ClaimBtn")->gameObject()); }
  // Every daily task reported to its goal.
  static void CompleteEveryDaily() {
    // Copies each task, so its type is read from the copy while the report changes the stored one.
    for (MSTaskSaveModel task : Tasks().OnGoingDailyTaskItems()) {
      if (task.unique_type == MSTaskManager::DAILY_GET_PLANE_UNIQUE_TYPE) {
        // A get-plane report counts one plane, so the goal's count sets the number of reports:
        // "12#2" would need two, both for level 12.
        const auto goal = Tasks().dailyTaskController->GetPlaneGoal();
        ASSERT_TRUE(goal.has_value());
        for (int i = 0; i < goal->second; ++i) {
          Tasks().dailyTaskController->OnDoingDailyGetPlaneTask(task.unique_type, static_cast<int>(goal->first));
        }
      } else {
        // 1000 is well past a goal such as 60 merges, so a single report is enough.
        Tasks().dailyTaskController->OnDoingDailyTask(task.unique_type, 1000);
      }
    }
  }
  // The rank achievement's first link reached by a rank on a full board.
  static void ReachRank() { Tasks().MSDoAchieveRankTask(RankType::Permanent, 1, 20000); }
  // Takes the tasks by value, so sorting here leaves the manager's list alone and cannot hide a
  // window that failed to sort it. Finished tasks get no name because they have no line.
  static std::vector<std::string> ExpectedLines(const char* prefix, std::vector<MSTaskSaveModel> tasks) {
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    std::vector<std::string> names;
    for (const MSTaskSaveModel& task : tasks) {
      if (task.Status() != MSTaskStatus::onFinished) names.push_back(prefix + task.unique_type);
    }
    return names;
  }
  // SKYPORT_QUEST_SHOTS=<dir> keeps a picture of the frame.
  void KeepShot(const std::string& name) {
    testing_support::KeepShot(host.runtime(), "SKYPORT_QUEST_SHOTS", name);
  }
};

TEST_F(MSTaskViewTest, BothPagesListTheUnclaimedTasksInDisplayOrderAndTheDailyPageOpensFirst) {
  // The last task is the one completed, so it has to travel to the front to pass the order check.
  Tasks().dailyTaskController->OnDoingDailyTask(Tasks().OnGoingDailyTaskItems().back().unique_type, 1000);
  Open();
  KeepShot("daily");

  const auto daily = Lines("_DailyTaskTable");
  EXPECT_THAT(daily, ElementsAreArray(ExpectedLines(MSTaskView::DAILY_LINE, Tasks().OnGoingDailyTaskItems())));
  EXPECT_EQ(daily.front(), MSTaskView::DAILY_LINE + Tasks().OnGoingDailyTaskItems().front().unique_type)
      << "the claimable task comes first, and the list itself was sorted";
  EXPECT_EQ(Tasks().OnGoingDailyTaskItems().front().Status(), MSTaskStatus::onRewarding);
  EXPECT_THAT(Lines("_AchieveTaskTable"),
              ElementsAreArray(ExpectedLines(MSTaskView::ACHIEVE_LINE, Tasks().OnGoingAcieveTaskItems())));
  EXPECT_TRUE(View()->Switcher()->IsDailyViewSelected());
  EXPECT_TRUE(Part("_DailyViewItem").ActiveSelf());
  EXPECT_FALSE(Part("_AchieveViewItem").ActiveSelf());
  // Cleared because the daily page has been shown. It stays set while the window has opened on
  // achievements and nobody has looked at the dailies.
  EXPECT_FALSE(GameStateManager::Instance().isUnSelectedDailyTaskView);
  EXPECT_EQ(SentCount("open_dailyquests"), 1);
  EXPECT_TRUE(ScrollOn()) << daily.size() << " daily lines";
}

TEST_F(MSTaskViewTest, OnlyAClaimableAchievementOpensTheAchievementsAndTheFirstDailyTapRebuildsTheDailyPageOnce) {
  // Makes one achievement claimable while no daily task is, which is the case where the window
  // opens on the other page.
  ReachRank();
  Open();
  KeepShot("achievements");
  ASSERT_FALSE(View()->Switcher()->IsDailyViewSelected());
  EXPECT_TRUE(GameStateManager::Instance().isUnSelectedDailyTaskView);
  EXPECT_TRUE(Part("_AchieveViewItem").ActiveSelf());
  EXPECT_EQ(SentCount("open_achievement"), 1);

  // The reference turns null once its object is destroyed, which tells a rebuilt page from one
  // that was merely shown again.
  engine::Ref<engine::GameObject> before(Part("_DailyTaskTable").transform().GetChild(0)->gameObject());
  Tap(Part("_DailyBtn"));
  EXPECT_TRUE(View()->Switcher()->IsDailyViewSelected());
  EXPECT_FALSE(GameStateManager::Instance().isUnSelectedDailyTaskView);
  EXPECT_EQ(before.Get(), nullptr) << "the first daily tap built the page again";
  EXPECT_THAT(Lines("_DailyTaskTable"),
              ElementsAreArray(ExpectedLines(MSTaskView::DAILY_LINE, Tasks().OnGoingDailyTaskItems())));

  Tap(Part("_AchieveBtn"));
  // Taken from the rebuilt page. The second daily tap has to find this very object still in place.
  engine::Ref<engine::GameObject> kept(Part("_DailyTaskTable").transform().GetChild(0)->gameObject());
  Tap(Part("_DailyBtn"));
  EXPECT_EQ(kept.Get(), &Part("_DailyTaskTable").transform().GetChild(0)->gameObject()) << "later taps keep the page";
  // Two daily taps were made. The achievements also count two, one from the window opening on them
  // and one from the tap.
  EXPECT_EQ(SentCount("open_dailyquests"), 2);
  EXPECT_EQ(SentCount("open_achievement"), 2);
}

TEST_F(MSTaskViewTest, ClaimingEveryDailyLineLeavesTheCountdownAndTurnsScrollingOff) {
  // Done before the window opens, so the lines are built with their claim buttons.
  CompleteEveryDaily();
  Open();
  auto lines = Lines("_DailyTaskTable");
  ASSERT_GT(lines.size(), 3u);
  ASSERT_TRUE(ScrollOn());
  // The names are collected once at the start and stay good, because claiming one line does not
  // rename the others.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Claim(lines[i]);
    host.Step(2);
    // With five lines the table holds 4, 3, 2 and 1 after the first four claims. After the fifth
    // it holds 1 again and not 0, because the countdown line fills the empty page.
    EXPECT_EQ(Lines("_DailyTaskTable").size(), lines.size() - i - 1 == 0 ? 1 : lines.size() - i - 1) << lines[i];
    // Scrolling needs more than three task lines: of five it stays on after the first claim and
    // goes off with the second.
    EXPECT_EQ(ScrollOn(), lines.size() - i - 1 > 3) << lines[i];
  }
  EXPECT_THAT(Lines("_DailyTaskTable"), ElementsAre(MSTaskView::DAILY_TIME_LINE));
  // Counts task lines, so the countdown left on the table is not part of it.
  EXPECT_EQ(View()->DailyLinesShown(), 0);
  EXPECT_EQ(Tasks().DailyTasksOnRewardingCount(), 0);
  KeepShot("countdown");
}

TEST_F(MSTaskViewTest, TheCountdownLineDrawsTheNewSetAtMidnightFromInsideItsOwnRefresh) {
  CompleteEveryDaily();
  // Claims through the manager before the window exists, so the window is built with nothing but
  // the countdown. The loop copies each task since the claim changes the stored one.
  for (MSTaskSaveModel task : Tasks().OnGoingDailyTaskItems()) Tasks().GetDailyReward(task, [](bool) {});
  Open();
  ASSERT_THAT(Lines("_DailyTaskTable"), ElementsAre(MSTaskView::DAILY_TIME_LINE));
  const auto* countdown = Part(MSTaskView::DAILY_TIME_LINE).GetComponent<MSTaskTimeItem>();
  ASSERT_GT(countdown->CountDown(), 0);

  // Puts the clock five seconds past the moment the countdown ends; the remaining time is in
  // seconds and the clock in milliseconds. The countdown is read here for the last time, since its
  // line is gone from the table after the run.
  clock->SetUtcMillis(clock->UtcMillis() + (countdown->CountDown() + 5) * 1000);
  // Long enough for the line to refresh itself. That refresh draws the new set and so replaces the
  // line it is running in.
  host.RunFor(1.5);

  EXPECT_THAT(Lines("_DailyTaskTable"),
              ElementsAreArray(ExpectedLines(MSTaskView::DAILY_LINE, Tasks().OnGoingDailyTaskItems())));
  EXPECT_GT(View()->DailyLinesShown(), 0);
}

// Follows one chain at both ends: a claim with a next link keeps the line and changes its task,
// and a claim of the last link takes the line away.
TEST_F(MSTaskViewTest, AnAchievementClaimShowsTheChainsNextLinkOrRemovesTheLineAtTheChainsEnd) {
  ReachRank();
  Open();
  // The unique type names the chain and not the link, so the line keeps this name as the chain
  // moves on.
  const std::string rank = std::string(MSTaskView::ACHIEVE_LINE) + MSAchieveTaskController::ACHIEVE_UNIQUE_TYPE;
  // Kept before the claim. The links of this chain have consecutive row ids, so the next one is
  // first + 1.
  const std::int32_t first = Line(rank).TaskModel().task_current_id;
  Claim(rank);
  ASSERT_THAT(Lines("_AchieveTaskTable"), testing::Contains(rank));
  EXPECT_EQ(Line(rank).TaskModel().task_current_id, first + 1) << "the line shows the next link";

  // The chain's last link: claimed, the line goes and the others close up.
  for (MSTaskSaveModel& task : Tasks().OnGoingAcieveTaskItems()) {
    // Works on the stored task by reference and steps its id up until no row follows, which leaves
    // the chain at its last link.
    if (task.unique_type != MSAchieveTaskController::ACHIEVE_UNIQUE_TYPE) continue;
    while (Tasks().GetTaskConfigByID(task.task_current_id + 1)) ++task.task_current_id;
    // Running and unranked again, so that the next ReachRank can make this last link claimable as
    // well.
    task.SetStatus(MSTaskStatus::onGoing);
    task.task_current_progress = MSAchieveTaskController::NEW_RANK_PROGRESS;
  }
  ReachRank();
  // The list was changed behind the open window, so the window is closed and opened again to build
  // its lines from the new state.
  GameUIUtils::OnCloseWindow(kQuests);
  host.RunFor(0.5);
  Open();
  const auto before = Lines("_AchieveTaskTable");
  Claim(rank);
  host.Step(2);
  // The expected lines are the old ones without the claimed one, in the same order, so the others
  // may neither move nor drop out.
  auto after = before;
  after.erase(std::find(after.begin(), after.end(), rank));
  EXPECT_THAT(Lines("_AchieveTaskTable"), ElementsAreArray(after));
}

TEST_F(MSTaskViewTest, TheCardsLineRedrawsItsProgressWhenCardsArrive) {
  // Turns the first task into the cards kind, so the test does not depend on what was drawn. Row
  // 1002 has a goal of 6, hence "0/6".
  MSTaskSaveModel& first = Tasks().OnGoingDailyTaskItems().front();
  first.unique_type = MSTaskManager::DAILY_GET_CARDS_UNIQUE_TYPE;
  first.task_current_id = 1002;
  first.task_current_progress = 0;
  first.SetStatus(MSTaskStatus::onGoing);
  Open();
  const std::string line = std::string(MSTaskView::DAILY_LINE) + MSTaskManager::DAILY_GET_CARDS_UNIQUE_TYPE;
  ASSERT_EQ(Text(Part(line), "_TaskProgress"), "0/6");
  // The report changes the task alone. The line catches up when the card notification arrives, so
  // whoever adds cards has to report first and notify afterwards.
  Tasks().dailyTaskController->OnDoingDailyTask(MSTaskManager::DAILY_GET_CARDS_UNIQUE_TYPE, 2);
  EXPECT_EQ(Text(Part(line), "_TaskProgress"), "0/6") << "nothing said yet";
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_ADD_PROP_CARD, {PropType::TrackProfitUp});
  EXPECT_EQ(Text(Part(line), "_TaskProgress"), "2/6");
}

// One line bound to a task as the window binds it.
struct LineCase {
  const char* name;
  MSTaskSaveModel task;
  bool daily;
  const char* savedGetPlaneGoal;  // "" leaves it as drawn
  const char* progress;
  // Share of the goal from 0 to 1: 12 of 60 is 0.2.
  float bar;
  const char* goalText;
};

class MSTaskLineTest : public MSTaskViewTest, public testing::WithParamInterface<LineCase> {};

// Builds a saved task for binding to a line; fields not given here keep their defaults.
MSTaskSaveModel Task(const char* uniqueType, std::int32_t id, std::int32_t progress,
                     MSTaskStatus status = MSTaskStatus::onGoing) {
  MSTaskSaveModel task;
  task.unique_type = uniqueType;
  task.task_current_id = id;
  task.task_current_progress = progress;
  task.SetStatus(status);
  return task;
}

TEST_P(MSTaskLineTest, ShowsProgressBarAndGoalTextOfItsKind) {
  const LineCase& c = GetParam();
  // Written before the line is bound, because the line takes the get-plane goal from the save and
  // not from the task's row.
  if (*c.savedGetPlaneGoal != '\0') NativeDataManager::Instance().SetMSDailyTaskGetPlaneCompleteCondition(c.savedGetPlaneGoal);
  // The line is made from its prefab and hung into the main screen, so its labels can be read
  // without the quest window.
  engine::GameObject* line =
      engine::Instantiate(ResourcePool::Instance().LoadPrefab(MSTaskView::TASK_ITEM), &Hud("BonusContent"));
  ASSERT_NE(line, nullptr);
  line->GetComponent<MSTaskItem>()->InitTaskItem(c.task, c.daily);

  EXPECT_EQ(Text(*line, "_TaskProgress"), c.progress);
  // Compared with a tolerance because of shares such as one third.
  EXPECT_NEAR(Bar(*line), c.bar, 1e-4);
  EXPECT_EQ(Text(*line, "_TaskDiscrip"), c.goalText);
  EXPECT_EQ(line->transform().FindDeep("_ClaimBtn")->gameObject().ActiveSelf(),
            c.task.Status() == MSTaskStatus::onRewarding);
  // The claim button and the description share one place: the description is active exactly when
  // the button is not.
  EXPECT_NE(line->transform().FindDeep("_DiscripObj")->gameObject().ActiveSelf(),
            c.task.Status() == MSTaskStatus::onRewarding);
}

// Counts are capped for display, so 75 of 60 reads "60/60". A rank is not a count, so ranks 3 and
// 9000 read "1/1" and "0/1" against the goal of 5000. The get-plane text is general for level 17
// and names the level from 18.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MSTaskLineTest,
    testing::Values(
        LineCase{"DailyCount", Task("1|1", 1001, 12), true, "", "12/60", 0.2f, "Merge planes 60 times"},
        // The get-plane task counts to the drawn goal's count, not the row's.
        LineCase{"GetPlaneUpToSeventeen", Task("1|5", 1005, 1), true, "17#3", "1/3", 1.0f / 3, "Get planes of a new level"},
        LineCase{"GetPlaneFromEighteen", Task("1|5", 1005, 4, MSTaskStatus::onRewarding), true, "18#4", "4/4", 1.0f,
                 "Get 4 planes of level 18"},
        LineCase{"RoadToSuccess", Task("2|1", 2001, 0), false, "", "0/1", 0.0f, "Own 1 planes of level 5"},
        // A chain's next link inherits the count of the one claimed before it.
        LineCase{"RoadToSuccessInheritedCount", Task("2|1", 2003, 3, MSTaskStatus::onRewarding), false, "", "1/1",
                 1.0f, "Own 1 planes of level 11"},
        LineCase{"DailyCountBeyondItsGoal", Task("1|1", 1001, 75, MSTaskStatus::onRewarding), true, "", "60/60", 1.0f,
                 "Merge planes 60 times"},
        LineCase{"CardLevel", Task("2|4", 5001, 0), false, "", "0/1", 0.0f, "Raise the lap card to level 1"},
        LineCase{"RankReached", Task("2|11", 11001, 3, MSTaskStatus::onRewarding), false, "", "1/1", 1.0f,
                 "Reach rank 5000 on the leaderboard"},
        LineCase{"RankRunning", Task("2|11", 11001, 9000), false, "", "0/1", 0.0f, "Reach rank 5000 on the leaderboard"}),
    [](const testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

// The task's own progress is 0 throughout. Amount and bar come from the player's coins, read when
// the line is bound, so money is set first and the line is bound again after each change.
TEST_F(MSTaskViewTest, ACoinGoalLineShowsBothAmountsAndItsBarFillsOnlyUpToTheGoal) {
  auto row = Tasks().GetTaskConfigByID(4001);
  ASSERT_NE(row, nullptr);
  BigNumber goal = Tasks().AchieveEarningsTaskNeedCondition(*row);
  engine::GameObject* line =
      engine::Instantiate(ResourcePool::Instance().LoadPrefab(MSTaskView::TASK_ITEM), &Hud("BonusContent"));
  auto* item = line->GetComponent<MSTaskItem>();

  Money().TotalUserMoney().SetNumber(0.0);
  item->InitTaskItem(Task("2|3", 4001, 0), false);
  EXPECT_EQ(Text(*line, "_TaskProgress"), "0/" + goal.ToString());
  EXPECT_EQ(Bar(*line), 0.0f);
  EXPECT_EQ(Text(*line, "_TaskDiscrip"), "Hold " + goal.ToString() + " coins");

  // A BigNumber is a number with a unit. Halving the number and keeping the unit gives half the
  // goal at any size.
  BigNumber half(goal.number / 2, goal.units);
  Money().TotalUserMoney().SetNumber(half);
  item->InitTaskItem(Task("2|3", 4001, 0), false);
  EXPECT_NEAR(Bar(*line), 0.5f, 1e-3);

  // 3000 times the goal, so without a limit the bar would be far beyond 1.
  Money().TotalUserMoney().SetNumber(goal.number * 3000, goal.units);
  item->InitTaskItem(Task("2|3", 4001, 0, MSTaskStatus::onRewarding), false);
  EXPECT_EQ(Bar(*line), 1.0f) << "above the goal the bar stays full";
}

// A coin line reads both amounts in one form (one unit suffix on both sides),
// and a reached goal reads as reached even when the amount has dropped below
// it again. The amounts are fractions of each row's own goal, so the shipped
// goals may be retuned.
struct CoinLineCase {
  const char* name;
  std::int32_t taskId;
  MSTaskStatus status;
  // Multiplies the goal's number and keeps its unit: 0.25 is a quarter of whatever goal the row
  // holds.
  double shareOfGoal;
  double extraCoins;  // added to the share, in plain coins
};

// Lets a failure show the case by name, where the test library would otherwise print the raw bytes
// of the struct.
void PrintTo(const CoinLineCase& c, std::ostream* os) { *os << c.name; }

class MSTaskCoinLineTest : public MSTaskViewTest, public testing::WithParamInterface<CoinLineCase> {};

// The letters a coin text ends with: its unit ("K", "M", "aa"), "" for none.
std::string UnitOf(const std::string& amount) {
  // Walks back over the letters at the end: "12.5M" gives "M", and "300" or an empty text gives
  // "". The cast is needed because isalpha is undefined for negative values.
  std::size_t end = amount.size();
  while (end > 0 && std::isalpha(static_cast<unsigned char>(amount[end - 1])) != 0) --end;
  return amount.substr(end);
}

TEST_P(MSTaskCoinLineTest, ShowsTheCurrentStageInOneFormCappedAtItsGoal) {
  const CoinLineCase& c = GetParam();
  const auto row = Tasks().GetTaskConfigByID(c.taskId);
  ASSERT_NE(row, nullptr);
  BigNumber goal = Tasks().AchieveEarningsTaskNeedCondition(*row);
  // The share comes first and the plain coins are added to it, so a case can use either one: 0.0
  // with 300 coins is 300 coins, whatever the goal's unit.
  BigNumber total(goal.number * c.shareOfGoal, goal.units);
  total.Add(c.extraCoins);
  Money().TotalUserMoney().SetNumber(total);
  engine::GameObject* line =
      engine::Instantiate(ResourcePool::Instance().LoadPrefab(MSTaskView::TASK_ITEM), &Hud("BonusContent"));
  ASSERT_NE(line, nullptr);
  // The type comes from the row, so income row 3001 and earnings rows 4001 and 4002 run through
  // the same test. The progress passed is 0, as the coins decide what is shown.
  line->GetComponent<MSTaskItem>()->InitTaskItem(Task(MSTaskTables::UniqueTypeOf(*row).c_str(), c.taskId, 0, c.status),
                                                 false);

  const std::string progress = Text(*line, "_TaskProgress");
  const std::string goalText = goal.ToString();
  const std::size_t slash = progress.find('/');
  ASSERT_NE(slash, std::string::npos) << progress;
  const std::string left = progress.substr(0, slash), right = progress.substr(slash + 1);
  // A claimable status is enough to read as reached, even with a share of 0.0. Both sides then
  // show the goal's own text.
  if (c.status == MSTaskStatus::onRewarding || c.shareOfGoal >= 1.0) {
    EXPECT_EQ(progress, goalText + "/" + goalText) << "a reached goal reads full";
    EXPECT_FLOAT_EQ(Bar(*line), 1.0f);
    // The checks below hold for a running goal and would fail on a full one.
    return;
  }
  EXPECT_EQ(UnitOf(left), UnitOf(right)) << progress << ": both amounts in one form";
  // 300 coins written in the goal's larger unit could round down to "0M", which would tell the
  // player that nothing was earned.
  EXPECT_NE(left, "0" + UnitOf(right)) << progress << ": an amount earned never reads as none";
  EXPECT_LT(Bar(*line), 1.0f);
}

// Two reached goals, one with nothing left and one three times over, then two running ones, a
// quarter of the way and barely begun.
INSTANTIATE_TEST_SUITE_P(
    Goals, MSTaskCoinLineTest,
    testing::Values(
        // Income drops to nothing once the planes land; the goal was reached.
        CoinLineCase{"ReachedIncomeAfterLanding", 3001, MSTaskStatus::onRewarding, 0.0, 0.0},
        CoinLineCase{"EarningsBeyondTheGoal", 4001, MSTaskStatus::onRewarding, 3.0, 0.0},
        CoinLineCase{"EarningsAQuarterOfAGoal", 4002, MSTaskStatus::onGoing, 0.25, 0.0},
        CoinLineCase{"EarningsFarBelowAGoalsUnit", 4002, MSTaskStatus::onGoing, 0.0, 300.0}),
    [](const testing::TestParamInfo<CoinLineCase>& param) { return std::string(param.param.name); });

// The quest button over both generations and the main board's progress.
struct ButtonCase {
  const char* name;
  bool newVersion;
  int level;
  bool shown;
};

class MSTaskButtonTest : public MainScreenFixture, public testing::WithParamInterface<ButtonCase> {
 protected:
  // Version and levels are settled before the game starts, since the button's first state is
  // worked out from them.
  void Start(bool newVersion, int level) {
    // This version code puts the game in the older generation; leaving it alone keeps the
    // medal-system one.
    if (!newVersion) CommonDataManager::Instance().SetVersionCode("1.11.0");
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(level);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(level);
    PlainWindows({WindowID::WindowID_MSTaskView, WindowID::WindowID_QuestView});
    StartGame();
  }
  // Looks at the parents too, so a button that is active under a hidden parent counts as not
  // shown.
  static bool Shown(const std::string& name) { return Hud(name).ActiveInHierarchy(); }
  static MSTaskManager& Tasks() { return MSTaskManager::Instance(); }
};

TEST_P(MSTaskButtonTest, ShowsFromLevelTenInTheMedalSystemGenerationOnly) {
  Start(GetParam().newVersion, GetParam().level);
  EXPECT_EQ(Shown("_TaskBtn"), GetParam().shown);
  // Nothing has been reported yet, so there is nothing to claim and no red dot.
  EXPECT_FALSE(Shown("_TaskMsg"));
}

// Level 9 is one short of the limit and 10 is the limit itself. The older version stays without
// the button at a level that would otherwise show it.
INSTANTIATE_TEST_SUITE_P(Progress, MSTaskButtonTest,
                         testing::Values(ButtonCase{"NewAtNine", true, 9, false}, ButtonCase{"NewAtTen", true, 10, true},
                                         ButtonCase{"OlderStoreAtTen", false, 10, false}),
                         [](const testing::TestParamInfo<ButtonCase>& param) { return std::string(param.param.name); });

TEST_F(MSTaskButtonTest, TheRedDotFollowsClaimableTasksAndATapOpensTheQuestWindow) {
  Start(true, 10);
  // Rank 1 of 20000 players makes the rank achievement claimable, and the frame after it gives the
  // dot time to follow.
  Tasks().MSDoAchieveRankTask(RankType::Permanent, 1, 20000);
  host.Step();
  EXPECT_TRUE(Shown("_TaskMsg")) << "an achievement to claim";

  host.Tap(ScreenOf(Hud("_TaskBtn")));
  host.Step(3);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kQuests));
}

TEST_F(MSTaskButtonTest, TheQuestsTipPopsTheButtonInOnceTheLevelIsReached) {
  Start(true, 9);
  ASSERT_FALSE(Shown("_TaskBtn"));
  // Reaching the level does not bring up the button by itself. It waits for the quest tip to
  // close, so that it appears after the player has read it.
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(10);
  // The notification is shared by the tips of several features, and the name it carries decides
  // which button reacts.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW,
                                                              {std::string(UnlockedTipView::UNLOCK_SPIN)});
  EXPECT_FALSE(Shown("_TaskBtn")) << "another feature's tip";

  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW,
                                                              {std::string(UnlockedTipView::UNLOCK_QUESTS)});
  EXPECT_TRUE(Shown("_TaskBtn"));
  // The button is active at once but starts at scale 0 and grows, so activity and size have to be
  // checked apart. After 0.6 seconds it has reached full size.
  EXPECT_EQ(Hud("_TaskBtnScale").transform().LocalScale().x, 0.0f);
  host.RunFor(0.6);
  EXPECT_EQ(Hud("_TaskBtnScale").transform().LocalScale().x, 1.0f);
}

}  // namespace

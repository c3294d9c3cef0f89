/*
 * Drives the quest window and its HUD button in the running game and compares what shows with the
 * task manager's list. Progress is written to the saves first, then the game starts, quests are
 * edited in the manager's list, and the window is opened last, so that its lines are built from
 * that state. Claims are followed into the pending reward ledger and through a simulated kill. A
 * second fixture checks when the button and its red dot appear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/ToastModel.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "progression/UnlockedTipView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "board/UserDataManager.h"
#include "support/SavedPlanes.h"
#include "quests/JumpIntent.h"
#include "quests/QuestView.h"
#include "quests/TaskItemView.h"
#include "quests/TaskManager.h"
#include "quests/TaskView.h"
#include "quests/TitleContainer.h"
#include "ui/GameUIUtils.h"
#include "ui/UICenterMasterManager.h"
#include "support/KeptShot.h"

namespace {

using main_screen_testing::MainScreenFixture;
using DataBase::SaveModel::TaskItem;
using testing::ElementsAreArray;
using Varkel::WindowID;

constexpr WindowID kQuests = WindowID::WindowID_QuestView;

// The real game on a store first installed by an older version whose main
// board has reached plane level 8, where the legacy quests open.
class QuestViewTest : public MainScreenFixture {
 protected:
  // The version code and both level records go into the saves before StartGame, so the game comes
  // up with that progress already reached. A test that wants another level passes it here.
  void Start(int level = 8) {
    CommonDataManager::Instance().SetVersionCode("1.11.0");
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(level);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(level);
    StartGame();
    ASSERT_TRUE(Quests().Started());
  }
  static TaskManager& Quests() { return TaskManager::Instance(); }
  // Waits in two stages, each at most 60 frames: first for the window to show, then for its list
  // to be built. The window has to be there before List() is called, because List() looks inside
  // it. The last half second lets the opened list settle. A context, when given, is handed to the
  // window with the request.
  void Open(std::shared_ptr<BaseWindowContextData> context = nullptr) {
    GameUIUtils::OnShowWindow(kQuests, std::move(context));
    for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(kQuests); ++frame) host.Step();
    ASSERT_TRUE(GameUIUtils::IsShowWindow(kQuests));
    for (int frame = 0; frame < 60 && !List().Built(); ++frame) host.Step();
    host.RunFor(0.5);
  }
  // Finds a part at any depth below the window by its name. The quest window must exist when this
  // is called.
  static engine::GameObject& Part(const std::string& name) {
    engine::Transform* part = GameUIUtils::GetWindowObject(kQuests)->transform().FindDeep(name);
    EXPECT_NE(part, nullptr) << name;
    return part->gameObject();
  }
  static UI::View::Task::TaskView& List() { return *Part("_TaskView").GetComponent<UI::View::Task::TaskView>(); }
  // Names of the visible lines from top to bottom, in child order, titles included. Hidden or
  // destroyed children are skipped, so a line taken away by a claim no longer counts.
  static std::vector<std::string> Lines() {
    std::vector<std::string> names;
    engine::Transform& root = Part("_uiTable").transform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
      engine::GameObject& line = root.GetChild(i)->gameObject();
      if (line.ActiveSelf() && !line.IsDestroyed()) names.push_back(line.Name());
    }
    return names;
  }
  static std::vector<std::string> QuestLines() {
    std::vector<std::string> lines;
    for (const std::string& name : Lines()) {
      // Searching backwards from position 0 can match just the start of the name, so titles drop
      // out.
      if (name.rfind("quest_", 0) == 0) lines.push_back(name);
    }
    return lines;
  }
  static UI::View::Task::TaskItemView& Line(const std::string& name) {
    return *Part(name).GetComponent<UI::View::Task::TaskItemView>();
  }
  static std::string Text(const std::string& line, const std::string& part) {
    return Part(line).transform().FindDeep(part)->gameObject().GetComponent<engine::Label>()->Text();
  }
  static bool Shown(const std::string& line, const std::string& part) {
    // False as well when a parent of the part is hidden.
    return Part(line).transform().FindDeep(part)->gameObject().ActiveInHierarchy();
  }
  // Gives the item in the manager's own list and not a copy, so a test's edits reach the game.
  // UpdateOngoingTaskItems has to follow them, as in Claimable.
  static TaskItem& Quest(const std::string& type) {
    auto& list = Quests().OngoingTaskItems();
    auto found = std::find_if(list.begin(), list.end(), [&type](const TaskItem& task) { return task.unique_type == type; });
    EXPECT_NE(found, list.end()) << type;
    return *found;
  }
  // The quest of that group made claimable at that row.
  static void Claimable(const std::string& type, std::int32_t id) {
    TaskItem& quest = Quest(type);
    quest.current_task_id = id;
    quest.task_status = TaskItem::TASK_STATUS_FINISHED;
    // Dates the completion 30 seconds back, so it already lies in the past when the list is
    // updated.
    quest.task_complete_time = Varkel::TimeUtils::GetCurrentUTSeconds() - 30;
    Quests().UpdateOngoingTaskItems();
  }
  void Tap(engine::GameObject& object) {
    host.Tap(ScreenOf(object));
    // Two frames for the tap to take effect before anything is checked.
    host.Step(2);
  }
  // SKYPORT_QUEST_SHOTS=<dir> keeps a picture of the frame.
  void KeepShot(const std::string& name) {
    testing_support::KeepShot(host.runtime(), "SKYPORT_QUEST_SHOTS", name);
  }
};

TEST_F(QuestViewTest, ListsTheDailyQuestsThenTheAchievementsUnderTheirTitlesAndCountsTheClaimableOnes) {
  Start();
  Claimable("1|3", 301);
  // A wrong count is planted on purpose: finding 1 instead of 7 later proves that opening the
  // window set it anew from the claimable lines.
  CommonDataManager::Instance().SetUnreadDailyQuestsMessageCount(7);
  Open();
  KeepShot("legacy");
  const auto lines = Lines();
  // Stops here if the list is short, as the checks below index into it.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], UI::View::Task::TaskView::DAILY_TITLE);
  EXPECT_EQ(lines[1], "quest_1|3") << "the claimable quest first";
  EXPECT_EQ(lines[2], "quest_1|1");
  EXPECT_EQ(lines[3], UI::View::Task::TaskView::ACHIEVEMENT_TITLE);
  EXPECT_EQ(Text(lines[0], "_titleNameLabel"), "DAILY QUESTS");
  EXPECT_EQ(Quests().UnreadDailyQuestsMessageCount(), 1) << "set to the claimable lines";
  EXPECT_EQ(Text("quest_1|1", "_taskNameLabel"), "Merge Master");
  EXPECT_EQ(Text("quest_1|1", "_taskDescLabel"), "Merge planes 20 times");
  EXPECT_EQ(Text("quest_1|1", "_taskProgressLabel"), "(0/20)");
  EXPECT_TRUE(Shown("quest_1|3", "Button"));
  EXPECT_FALSE(Shown("quest_1|1", "Button"));
  EXPECT_EQ(Text("quest_1|3", "_taskRewardCount"), "x10000");
  EXPECT_TRUE(Shown("quest_1|3", "Reward_Coin"));
  EXPECT_EQ(SentCount("open_quest"), 1);
}

TEST_F(QuestViewTest, LinesAreMadeFiveAFrameOnConsecutiveFrames) {
  Start();
  // Shown directly and not through Open(), which would run on until the list is built and miss the
  // frames counted here.
  GameUIUtils::OnShowWindow(kQuests);
  std::vector<std::size_t> counts;
  for (int frame = 0; frame < 60; ++frame) {
    host.Step();
    if (!GameUIUtils::IsShowWindow(kQuests)) continue;
    counts.push_back(QuestLines().size());
    if (List().Built()) break;
  }
  // Equal counts in a row shrink to one entry, which leaves the sizes the list passed through,
  // such as 0, 5, 10, 12.
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  const std::size_t total = counts.back();
  // More than ten lines means at least three batches, enough to see the rhythm.
  ASSERT_GT(total, 10u);
  std::vector<std::size_t> batches;
  // The loop stops short of the total, which is then added once: 12 lines give 5, 10, 12, and 15
  // lines give 5, 10, 15 without a double end.
  for (std::size_t made = 5; made < total; made += 5) batches.push_back(made);
  batches.push_back(total);
  // The window may show a frame before its first batch, so a leading zero is allowed and dropped.
  if (counts.front() == 0) counts.erase(counts.begin());
  EXPECT_THAT(counts, ElementsAreArray(batches)) << "one frame apart";
}

TEST_F(QuestViewTest, OpenedFromTheBadgeRowTheListScrollsTowardsTheRankTrophy) {
  Start(10);
  // The context is what tells the window it was opened from the badge row; without it the jump
  // amount stays 0, as the next test shows.
  Open(std::make_shared<UI::View::Activity::JumpIntent>());
  std::vector<TaskItem> achievements;
  std::size_t daily = 0;
  for (const TaskItem& task : Quests().OngoingTaskItems()) {
    // Task type 1 is a daily quest; the rest are achievements, which the window lists below the
    // dailies.
    if (Quests().GetTaskConfigByID(task.current_task_id)->task_type == 1) {
      ++daily;
    } else {
      achievements.push_back(task);
    }
  }
  // Rebuilds the order of the achievement lines, with ties left as they stand in the manager's
  // list.
  std::stable_sort(achievements.begin(), achievements.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  const auto rank = std::find_if(achievements.begin(), achievements.end(),
                                 [](const TaskItem& task) { return task.unique_type == TaskManager::ARCHIVE_RANK_TASK_ID; });
  ASSERT_NE(rank, achievements.end());
  // Two units for each quest line above the trophy, titles not counted. With 2 dailies and the
  // trophy fourth among the achievements (index 3), the amount is -2 * (2 + 3) = -10.
  EXPECT_FLOAT_EQ(List().JumpAmount(), -2.0f * static_cast<float>(daily + (rank - achievements.begin())));
  EXPECT_LT(Part("_scrollView").GetComponent<engine::ScrollView>()->GetPanel()->ClipOffset().y, 0.0f)
      << "the list moved up";
}

TEST_F(QuestViewTest, OpenedFromTheQuestButtonTheListStaysAtItsStart) {
  Start(10);
  Open();
  EXPECT_EQ(List().JumpAmount(), 0.0f);
}

TEST_F(QuestViewTest, TheLockedRankTrophyShowsItsLockAndItsToastOnlyOnceWhileItShows) {
  std::vector<std::string> toasts;
  // Records the text of each toast the game asks for. The handler refers to the local vector, so
  // it has to be removed before the test ends.
  GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, [&toasts](const GameUIUtils::ContextData& data) {
    if (auto toast = std::dynamic_pointer_cast<ToastModel>(data)) toasts.push_back(toast->ToastStr);
  });
  Start();
  Open();
  const std::string trophy = std::string("quest_") + TaskManager::ARCHIVE_RANK_TASK_ID;
  EXPECT_TRUE(Shown(trophy, "LockObj"));
  EXPECT_FALSE(Shown(trophy, "Button"));
  Line(trophy).OnClaim();
  host.Step(3);
  // A second claim three frames later, while the first toast would still be up, must ask for no
  // other.
  Line(trophy).OnClaim();
  host.Step(3);
  GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, nullptr);
  EXPECT_THAT(toasts, ElementsAreArray({std::string(UI::View::Task::TaskItemView::LOCKED_TROPHY_TOAST)}));
}

TEST_F(QuestViewTest, InJapaneseAnAchievementNamesTheLevelBeforeTheCount) {
  Start();
  // Set before the window opens, because the lines take their texts when they are built.
  engine::Localization::SetLanguage("Japanese");
  Open();
  EXPECT_EQ(Text("quest_2|1", "_taskDescLabel"), "レベル3の飛行機を1機所有");
  EXPECT_EQ(Text("quest_1|1", "_taskDescLabel"), "飛行機を20回合体する");
}

// A claim through the screen, the reward window it asks for and the line after it.
struct ClaimCase {
  const char* name;
  const char* type;
  // The row the quest is put at before the claim.
  std::int32_t id;
  // Kind and count are both searched for as plain text in the payload of the ledger's record, so
  // they must match its spelling letter for letter.
  const char* kind;
  const char* count;
  const char* after;  // the line's quest id afterwards, "" when the line goes
};

// Runs the claim once for each reward kind on top of the same fixture and helpers.
class QuestClaimTest : public QuestViewTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(QuestClaimTest, AClaimIsSavedWithTheRewardWindowsRecordAndSurvivesAKill) {
  const ClaimCase& c = GetParam();
  Start(10);
  Claimable(c.type, c.id);
  Open();
  const std::string line = std::string("quest_") + c.type;
  // The ledger may already hold records after the start, so the claim is measured as one more than
  // before.
  const auto ledgerBefore = PendingRewardLedger::Instance().Records().size();
  Tap(Part(line).transform().FindDeep("Button")->gameObject());

  ASSERT_EQ(PendingRewardLedger::Instance().Records().size(), ledgerBefore + 1) << "the reward window's record";
  const std::string payload = PendingRewardLedger::Instance().Records().back().payload.dump();
  EXPECT_NE(payload.find(c.kind), std::string::npos) << payload;
  EXPECT_NE(payload.find(c.count), std::string::npos) << payload;
  // At a chain's end the line goes; otherwise the same line moves on to the next row, for example
  // from 101 to 102.
  if (*c.after == '\0') {
    EXPECT_THAT(Lines(), testing::Not(testing::Contains(line)));
  } else {
    EXPECT_EQ(Line(line).TaskItem.current_task_id, std::stoi(c.after));
  }
  // The claimed quest was the one claimable line, so nothing is left to count.
  EXPECT_EQ(Quests().UnreadDailyQuestsMessageCount(), 0);

  // After the restart just what was really saved can be read, so both the reward and the claim
  // must have been written by then. Either one alone would lose the reward or allow it twice.
  engine::Prefs::SimulateKillAndRestart();
  EXPECT_FALSE(PendingRewardLedger::Instance().Records().empty()) << "the reward reached the disk";
  const auto saved = TaskItem::ListFromJson(*CommonDataManager::Instance().OngoingTaskItems(), "test");
  ASSERT_TRUE(saved.has_value());
  const auto quest = std::find_if(saved->begin(), saved->end(), [&c](const TaskItem& task) { return task.unique_type == c.type; });
  ASSERT_NE(quest, saved->end());
  // The saved quest shows the claim in one of two ways: its row has moved on, or, with no next
  // row, its status is TASK_STATUS_GOT.
  EXPECT_TRUE(quest->current_task_id != c.id || quest->task_status == TaskItem::TASK_STATUS_GOT)
      << "the claim reached the disk too";
}

// Two claims that lead on to a next row and one on the last row of its chain, whose empty final
// value means the line disappears.
INSTANTIATE_TEST_SUITE_P(
    Rewards, QuestClaimTest,
    testing::Values(ClaimCase{"Coins", "1|1", 101, "obtain_money", "20000", "102"},
                    ClaimCase{"Diamonds", "2|1", 10101, "obtain_diamond", "5", "10102"},
                    ClaimCase{"BadgeAtTheChainsEnd", "2|1", 10103, "ontain_badge", "1", ""}),
    [](const testing::TestParamInfo<ClaimCase>& param) { return std::string(param.param.name); });

TEST_F(QuestViewTest, ClaimingTheLastDailyQuestOfItsChainRemovesItsLineAndTheTitleWithTheLastDaily) {
  Start();
  TaskItem& videos = Quest("1|3");
  // Rows 303 and 103 are the last of their chains, so a claim removes the line instead of moving
  // it on. Both quests are edited first and then taken over by one update.
  videos.current_task_id = 303;
  videos.task_status = TaskItem::TASK_STATUS_FINISHED;
  TaskItem& merges = Quest("1|1");
  merges.current_task_id = 103;
  merges.task_status = TaskItem::TASK_STATUS_FINISHED;
  Quests().UpdateOngoingTaskItems();
  Open();
  Tap(Part("quest_1|3").transform().FindDeep("Button")->gameObject());
  host.Step(2);
  // The merge quest is still listed, so the daily title has to stay for now.
  EXPECT_EQ(Lines().front(), UI::View::Task::TaskView::DAILY_TITLE);
  // The first claim's reward window is closed before the next tap, so that the tap lands on the
  // quest list.
  GameUIUtils::OnCloseWindow(WindowID::WindowID_ObtainTipViw);
  host.RunFor(0.5);
  Tap(Part("quest_1|1").transform().FindDeep("Button")->gameObject());
  host.Step(2);
  // No daily quest is left, so the achievements' title moves to the top.
  EXPECT_EQ(Lines().front(), UI::View::Task::TaskView::ACHIEVEMENT_TITLE);
}

// The game's own callbacks drive the quests once they are set up.
TEST_F(QuestViewTest, AMergeOnTheBoardCountsForTheMergeQuestAndThePlaneAchievementOfItsLevel) {
  // Saved before the start so that the game loads them: two planes of level 2 on cells 0 and 1,
  // whose merge gives one of level 3.
  NativeDataManager::Instance().SetUserOwnedPlaneDic(testing_support::SavedPlanesJson({{2, 0}, {2, 1}}));
  Start();
  InstanceManager::Instance().UserDataManager()->MergePlane(2, 0, 2, 1);
  host.Step(2);
  EXPECT_EQ(Quest(TaskManager::DQ_MERGE_COUNT_TASK_ID).task_current_progress, 1);
  // The first main chain asks for one plane of level 3.
  EXPECT_EQ(Quest("2|1").task_current_progress, 1);
  EXPECT_EQ(Quest("2|1").task_status, TaskItem::TASK_STATUS_FINISHED);
  // The count covers a finished achievement too: the merge quest is merely at 1 of 20, so the one
  // claimable quest is "2|1".
  EXPECT_EQ(Quests().UnreadDailyQuestsMessageCount(), 1);
}

// The legacy quest button over both generations and the main board's progress.
struct QuestButtonCase {
  const char* name;
  bool olderStore;
  int level;
  bool shown;
};

class QuestContentTest : public MainScreenFixture, public testing::WithParamInterface<QuestButtonCase> {
 protected:
  void Start(bool olderStore, int level) {
    // Without an older version code the store counts as new, and the legacy button stays hidden
    // whatever the level.
    if (olderStore) CommonDataManager::Instance().SetVersionCode("1.11.0");
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(level);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(level);
    PlainWindows({WindowID::WindowID_QuestView});
    StartGame();
  }
  // Looks at the HUD of the main screen, where the other fixture's helper of this name looks
  // inside the quest window.
  static bool Shown(const std::string& name) { return Hud(name).ActiveInHierarchy(); }
};

TEST_P(QuestContentTest, ShowsFromLevelEightOnOlderStoresOnly) {
  Start(GetParam().olderStore, GetParam().level);
  EXPECT_EQ(Shown("_QuestBtn"), GetParam().shown);
  EXPECT_FALSE(Shown("_QuestMsg"));
}

// Levels 7 and 8 sit on both sides of the limit; the new store at level 10 shows that the level
// alone is not enough.
INSTANTIATE_TEST_SUITE_P(Progress, QuestContentTest,
                         testing::Values(QuestButtonCase{"OlderAtSeven", true, 7, false},
                                         QuestButtonCase{"OlderAtEight", true, 8, true},
                                         QuestButtonCase{"NewAtTen", false, 10, false}),
                         [](const testing::TestParamInfo<QuestButtonCase>& param) { return std::string(param.param.name); });

TEST_F(QuestContentTest, TheRedDotFollowsTheUnreadCountAndATapOpensTheLegacyWindow) {
  Start(true, 8);
  TaskManager::Instance().SetUnreadDailyQuestsMessageCount(1);
  // Checked without a frame in between: the dot has to follow the count at once.
  EXPECT_TRUE(Shown("_QuestMsg"));
  TaskManager::Instance().SetUnreadDailyQuestsMessageCount(0);
  EXPECT_FALSE(Shown("_QuestMsg"));

  host.Tap(ScreenOf(Hud("_QuestBtn")));
  host.Step(3);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kQuests));
  EXPECT_EQ(LoggedCount("click_achievement_from"), 1);
}

TEST_F(QuestContentTest, TheQuestsTipPopsTheButtonIn) {
  Start(true, 7);
  ASSERT_FALSE(Shown("_QuestBtn"));
  // Raising the saved level comes first; the closing of the quests' unlock tip then makes the
  // button appear.
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(8);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW,
                                                              {std::string(UnlockedTipView::UNLOCK_QUESTS)});
  EXPECT_TRUE(Shown("_QuestBtn"));
  // No frame has run since the notification, so the button is active but still at scale 0. It must
  // have grown to full size within the next 0.6 seconds.
  EXPECT_EQ(Hud("_QuestScale").transform().LocalScale().x, 0.0f);
  host.RunFor(0.6);
  EXPECT_EQ(Hud("_QuestScale").transform().LocalScale().x, 1.0f);
}

}  // namespace

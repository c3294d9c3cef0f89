#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "board/ExpManager.h"
#include "board/GameStateManager.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/GuideConst.h"
#include "quests/GuideID.h"
#include "quests/GuideStateModel.h"
#include "ui/GameUIUtils.h"

namespace guide_testing {
namespace {

using Varkel::WindowID;

constexpr int kLevelUpLesson = GuideConst::SPEED_UP;

// Reaches the next user level through experience, as a merge does.
void ReachNextLevel() {
  ExpManager& exp = *InstanceManager::Instance().ExpManager();
  exp.AddUserExp(static_cast<int>(exp.LevelUpUserExp() - exp.CurrentUserExp()));
}

engine::GameObject* StoryPanel() {
  GuideView* overlay = GuideManager_S::Instance().CurrentGuideView();
  engine::Transform* panel = overlay != nullptr ? overlay->transform().Find("GuideAnim/IntroAnim") : nullptr;
  return panel != nullptr ? &panel->gameObject() : nullptr;
}

bool StoryPanelShown() {
  engine::GameObject* panel = StoryPanel();
  return panel != nullptr && panel->ActiveInHierarchy();
}

class GuideWindowWaitTest : public GuideFixture {
 protected:
  void Expect(int id) { ExpectStep(id); }
  // The opening tutorial from its first line to the first merge, whose
  // new-plane window is then up.
  void PlayToTheFirstMergesWindow() {
    StartWithBoxes();
    ReadLine(1, 2);
    ReadLine(2, 3);
    TapBuy();
    Expect(4);
    TapBuy();
    ReadLine(5, 6);
    DragCellTo(1, ScreenOfCell(0));
    ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_UnlcockView); }, 3.0));
  }
};

// The first merge opens the new-plane window: the next line and the drag
// hint wait under it (nothing of them is drawn over it), and come once the
// player closed it.
TEST_F(GuideWindowWaitTest, TheLineAfterTheFirstMergeWaitsForTheNewPlaneWindow) {
  PlayToTheFirstMergesWindow();
  if (HasFatalFailure()) return;

  host.RunFor(3.0);
  EXPECT_TRUE(Sequencer().IsStepWaitingForMainScreen());
  EXPECT_FALSE(Sequencer().IsEnterStarted());
  EXPECT_EQ(SavedState(7), "NoShow");
  EXPECT_FALSE(StoryPanelShown()) << "the line would stand over the new-plane window";

  CloseUnlockWindow();
  Expect(7);
  EXPECT_EQ(SavedState(7), "InShow");
  EXPECT_TRUE(StoryPanelShown());
  TapStoryPanel();
  Expect(8);
}

// A kill while the first merge's new-plane window is up: the merge is saved,
// and so is its step, so the next start does not ask for a merge of planes
// that are merged already.
TEST_F(GuideWindowWaitTest, AKillUnderTheFirstMergesWindowKeepsTheMergeStepDone) {
  PlayToTheFirstMergesWindow();
  if (HasFatalFailure()) return;
  host.Step();

  engine::Prefs::SimulateKillAndRestart();
  const engine::Json saved = engine::JsonText::Parse(SavedMapText());
  ASSERT_TRUE(saved.contains("6"));
  EXPECT_EQ(saved["6"].dump(), GuideStateModel::Done().ToJson().dump()) << SavedMapText();
}

// Windows asked for in the same frame as a lesson's trigger, before any of
// them is on screen: a level-up on its way (its star still flying) and a
// queued reward window.
struct SameFrameCase {
  const char* name;
  void (*request)();
};

class GuideSameFrameWindowTest : public GuideWindowWaitTest, public testing::WithParamInterface<SameFrameCase> {};

TEST_P(GuideSameFrameWindowTest, ALessonTriggeredWithAWindowOnItsWayStartsOnlyAfterItCloses) {
  SaveOpeningDoneUpTo(0);
  NativeDataManager::Instance().SetUserLevel(5);
  NativeDataManager::Instance().SetCurrentUserExp("0");
  StartGame();
  host.RunFor(1.0);

  GetParam().request();
  ASSERT_TRUE(Sequencer().CheckGuideEnter(GuideConst::RANK, true));
  for (int frame = 0; frame < 240; ++frame) {
    host.Step();
    ASSERT_FALSE(Sequencer().IsEnterStarted() && Sequencer().CurrentGuide() != -1 && OverlayShown())
        << "the lesson started under a window, frame " << frame;
    if (GameUIUtils::IsShowWindow(WindowID::WindowID_LevelUpView)) break;
  }
  ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_LevelUpView); }));
  host.RunFor(1.0);
  EXPECT_EQ(SavedState(GuideConst::RANK), "NoShow");
  ClaimLevelUpWindow();
  EXPECT_TRUE(WaitForStep(GuideConst::RANK)) << "at " << Sequencer().CurrentGuide();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, GuideSameFrameWindowTest,
    testing::Values(SameFrameCase{"LevelUpOnItsWay", [] { ReachNextLevel(); }},
                    SameFrameCase{"QueuedLevelUpWindow",
                                  [] { GameUIUtils::OnShowWindow(WindowID::WindowID_LevelUpView); }}),
    [](const testing::TestParamInfo<SameFrameCase>& c) { return std::string(c.param.name); });

// A lesson triggered by a level-up starts when the level's window closes; a
// kill while the window is up must not lose it: the trigger is saved the
// moment the level is reached, and a start that finds it plays the lesson.
TEST_F(GuideWindowWaitTest, ALevelUpLessonIsSavedWhileItsWindowIsUpAndRunsWhenItCloses) {
  SaveOpeningDoneUpTo(0);
  NativeDataManager::Instance().SetUserLevel(2);
  NativeDataManager::Instance().SetCurrentUserExp("0");
  StartGame();
  host.RunFor(1.0);
  ReachNextLevel();
  ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_LevelUpView); }));
  EXPECT_EQ(CommonDataManager::Instance().GuideWaitingGroups(), "[15]");
  ClaimLevelUpWindow();
  ASSERT_TRUE(WaitForStep(kLevelUpLesson));
  EXPECT_EQ(CommonDataManager::Instance().GuideWaitingGroups(), "") << "kept only until the lesson runs";
}

// What a kill left saved, as the next start finds it.
struct RestartCase {
  const char* name;
  // The lesson's steps saved as done.
  std::vector<int> done;
  const char* waiting;
  int resumesAt;
  // The window the resumed step plays in, opened again; Invaild for none.
  WindowID window;
};

class GuideRestartTest : public GuideWindowWaitTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(GuideRestartTest, AnInterruptedOrWaitingLessonResumesAtItsFirstUnfinishedStep) {
  const RestartCase& c = GetParam();
  SaveOpeningDoneUpTo(0);
  engine::Json map = engine::JsonText::Parse(CommonDataManager::Instance().GuideStateDic_S());
  for (int id : c.done) map[std::to_string(id)] = GuideStateModel::Done().ToJson();
  CommonDataManager::Instance().SetGuideStateDic_S(engine::JsonText::Write(map));
  CommonDataManager::Instance().SetGuideWaitingGroups(c.waiting);
  NativeDataManager::Instance().SetUserLevel(3);
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(8);
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(8);
  StartGame();
  ASSERT_TRUE(WaitForStep(c.resumesAt, 8.0)) << "at " << Sequencer().CurrentGuide();
  if (c.window != WindowID::WindowID_Invaild) {
    EXPECT_TRUE(GameUIUtils::IsShowWindow(c.window));
  }
  EXPECT_EQ(CommonDataManager::Instance().GuideWaitingGroups(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kills, GuideRestartTest,
    testing::Values(
        RestartCase{"SpeedUpTriggeredUnderItsLevelUpWindow", {}, "[15]", 15, WindowID::WindowID_Invaild},
        RestartCase{"SpeedUpCutShortAfterItsFirstLine", {15}, "", 16, WindowID::WindowID_Invaild},
        RestartCase{"SuppliesCutShortInTheRewardBox", {47, 48, 49}, "", 50, WindowID::WindowID_SuppliesView}),
    [](const testing::TestParamInfo<RestartCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace guide_testing

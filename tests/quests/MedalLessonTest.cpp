/*
 * Plays the medal lesson through the running game and checks which step the sequencer stands on
 * after each tap. The parameterised suite makes a daily task claimable, closes the quests tip,
 * then follows story, quest button and claim until a reward window pauses the lesson. Taking the
 * reward must close that window and bring the last story line. A second fixture runs the same
 * steps with nothing to claim. The save and the task have to be prepared before the lesson reaches
 * the steps that depend on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "GuideFixture.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "progression/UnlockedTipContentData.h"
#include "progression/UnlockedTipView.h"
#include "quests/GuideID.h"
#include "quests/GuideStep.h"
#include "quests/MSTaskManager.h"
#include "ui/GameUIUtils.h"
#include "ui/UICenterMasterManager.h"

namespace guide_testing {
namespace {

using Varkel::WindowID;

// Step ids as ints, in the order the lesson reaches them; the claim step is passed over when no
// task can be claimed.
constexpr int kStory = static_cast<int>(_GuideID::MedalIntro_1);
constexpr int kQuestButton = static_cast<int>(_GuideID::ClickMedalBtn_1);
constexpr int kClaim = static_cast<int>(_GuideID::ClickMedalHighBox_1);
constexpr int kLastStory = static_cast<int>(_GuideID::MedalIntro_2);

// A daily task claimable in the medal lesson, and the reward window its
// reward opens.
struct LessonCase {
  const char* name;
  // Given both to the task and to the progress report in ClaimableDaily, so the report counts
  // towards that task.
  const char* uniqueType;
  std::int32_t rowId;
  WindowID window;
};

// A player of a new install past the opening tutorial whose main board has
// just reached plane level 10, where the quests open with their lesson.
class MedalLessonTest : public GuideFixture, public testing::WithParamInterface<LessonCase> {
 protected:
  void SetUp() override {
    // These saves come before StartWithBoxes, so the game already starts at plane level 10.
    SaveOpeningDoneUpTo(0);
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(10);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(10);
    StartWithBoxes();
  }
  // Finds the step object whose ID equals the sequencer's current guide and returns its target.
  // Null means no overlay or no matching step, which TapTarget turns into a failure.
  static engine::GameObject* CurrentTarget() {
    GuideView* overlay = Overlay();
    if (overlay == nullptr) return nullptr;
    engine::Transform* steps = overlay->transform().Find("_GuideSteps");
    for (const auto& child : steps->gameObject().Children()) {
      auto* step = child->GetComponent<GuideStep>();
      if (step != nullptr && step->ID() == Sequencer().CurrentGuide()) return step->_TargetCenter.Get();
    }
    return nullptr;
  }
  // The first daily task made the case's kind and reported to its goal.
  static void ClaimableDaily(const LessonCase& c) {
    MSTaskManager& tasks = MSTaskManager::Instance();
    MSTaskSaveModel& task = tasks.OnGoingDailyTaskItems().front();
    task.unique_type = c.uniqueType;
    task.task_current_id = c.rowId;
    // Progress and status are reset first, so the 1000 reported below is what carries the task to
    // its goal.
    task.task_current_progress = 0;
    task.SetStatus(MSTaskStatus::onGoing);
    tasks.dailyTaskController->OnDoingDailyTask(c.uniqueType, 1000);
    ASSERT_EQ(tasks.DailyTasksOnRewardingCount(), 1);
  }
  void TapTarget() {
    // The target is looked up only after this wait, so the tap lands where the button stands by
    // then.
    host.RunFor(0.6);
    engine::GameObject* target = CurrentTarget();
    ASSERT_NE(target, nullptr) << "step " << Sequencer().CurrentGuide();
    host.Tap(ScreenOf(*target));
    host.Step(2);
  }
  // Takes the reward window's reward the way a player does.
  void TakeReward() {
    // Runs all 40 rounds of 0.5 s, about 20 s of game time, with no early exit. Rounds with
    // neither window open just let time pass. Nothing is asserted here, so the caller checks that
    // the window closed.
    for (int i = 0; i < 40; ++i) {
      if (GameUIUtils::IsShowWindow(WindowID::WindowID_ObtainTipViw)) {
        engine::Transform* claim =
            GameUIUtils::GetWindowObject(WindowID::WindowID_ObtainTipViw)->transform().FindDeep("ClaimBtn");
        // A button that is missing or still inactive is left for a later round.
        if (claim != nullptr && claim->gameObject().ActiveInHierarchy()) host.Tap(ScreenOf(claim->gameObject()));
      } else if (GameUIUtils::IsShowWindow(WindowID::WindowID_OpenBoxView)) {
        host.Tap({540.0f, 1500.0f});
      }
      host.RunFor(0.5);
    }
  }
};

// Reuses the setup and helpers but must not call GetParam, since TEST_F supplies no parameter.
class MedalLessonWithoutAClaimTest : public MedalLessonTest {};

TEST_P(MedalLessonTest, TheQuestsTipLeadsToTheQuestButtonAClaimAndTheLessonResumesWhenTheRewardWindowCloses) {
  const LessonCase& c = GetParam();
  // Has to precede the lesson: with nothing to claim, the claim step would be passed over.
  ClaimableDaily(c);
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlockedTipView,
                            std::make_shared<UI::View::Event::UnlockedTipContentData>(UnlockedTipView::UNLOCK_QUESTS));
  ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView); }, 2.0));
  host.RunFor(0.5);
  Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<UnlockedTipView>(WindowID::WindowID_UnlockedTipView)->OnCloseView();

  ASSERT_TRUE(WaitForStep(kStory, 5.0)) << "at " << Sequencer().CurrentGuide();
  TapStoryPanel();
  ASSERT_TRUE(WaitForStep(kQuestButton));
  TapTarget();
  ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_MSTaskView); }, 2.0))
      << "the step points at the quest button";

  ASSERT_TRUE(WaitForStep(kClaim));
  TapTarget();
  ASSERT_TRUE(RunUntil([&c] { return GameUIUtils::IsShowWindow(c.window); }, 3.0)) << "the claim pays through its window";
  // Checked while the reward window is still open; TakeReward then closes it and the lesson moves
  // on.
  EXPECT_TRUE(Sequencer().IsPause()) << "the lesson waits for the reward window";

  TakeReward();
  EXPECT_FALSE(GameUIUtils::IsShowWindow(c.window));
  EXPECT_TRUE(WaitForStep(kLastStory)) << "resumed at " << Sequencer().CurrentGuide();
}

// With no task to claim, the claim step's hole would sit on a button that
// does nothing and nothing else could be tapped: the lesson goes on to its
// last line without it.
TEST_F(MedalLessonWithoutAClaimTest, GoesOnWithoutTheClaimStep) {
  // Guards the premise: a claimable task would make the lesson stop at the claim step.
  ASSERT_FALSE(MSTaskManager::Instance().ShowQuestReddot());
  ASSERT_TRUE(Sequencer().CheckGuideEnter(kStory, true));
  ASSERT_TRUE(WaitForStep(kStory, 5.0));
  TapStoryPanel();
  ASSERT_TRUE(WaitForStep(kQuestButton));
  TapTarget();
  ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_MSTaskView); }, 2.0));

  EXPECT_TRUE(WaitForStep(kLastStory)) << "at " << Sequencer().CurrentGuide();
  // The step passed over is still saved as shown.
  EXPECT_EQ(SavedState(kClaim), "HadShow");
  TapStoryPanel();
  EXPECT_TRUE(RunUntil([] { return !OverlayShown(); })) << "the lesson ends; the screen is the player's again";
}

// The generator names each test after its case, so names must be unique and hold only characters
// googletest accepts.
INSTANTIATE_TEST_SUITE_P(Rewards, MedalLessonTest,
                         testing::Values(LessonCase{"OneRewardWindow", "1|1", 1001, WindowID::WindowID_ObtainTipViw},
                                         LessonCase{"BoxWindow", "1|2", 1002, WindowID::WindowID_OpenBoxView}),
                         [](const testing::TestParamInfo<LessonCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace guide_testing

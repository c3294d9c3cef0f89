/*
 * Plays the guide's story lines and the cut-scene window in a running game and checks what is on
 * screen after taps and after set stretches of host time. The story tests start the tutorial, wait
 * until the sequencer reaches a step, then tap the text box or end steps through the sequencer and
 * look at the overlay's panel again. The cut-scene tests switch the tutorial off before the game
 * starts, open the window with a state, and let time alone close it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "board/Airport.h"
#include "quests/CutScenesModel.h"
#include "quests/GuideConst.h"
#include "quests/IntroCtr.h"
#include "quests/IntroStep.h"
#include "rewards/ObtainModel.h"
#include "rewards/RewardDiamondModel.h"
#include "support/WidgetRects.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace guide_testing {
namespace {

using Varkel::WindowID;

class GuideStoryTest : public GuideFixture {
 protected:
  // Gives null when the overlay has no such panel. The overlay itself must exist already, because
  // it is dereferenced here, so callers wait for a step or check Overlay() first.
  engine::GameObject* Panel() const {
    engine::Transform* panel = Overlay()->transform().Find("GuideAnim/IntroAnim");
    return panel != nullptr ? &panel->gameObject() : nullptr;
  }
  std::string PanelText() const {
    engine::Transform* label = Panel()->transform().Find("TextBox/Label");
    return label->gameObject().GetComponent<engine::Label>()->Text();
  }
  // Taps without any wait before it, so the caller decides how long the line has been up. The
  // single step afterwards gives the game a frame to handle the tap.
  void TapPanelNow() {
    host.Tap(ScreenOf(Panel()->transform().Find("TextBox")->gameObject()));
    host.Step();
  }
};

TEST_F(GuideStoryTest, ATapInTheFirstHalfSecondDoesNothingAndALaterTapEndsTheLine) {
  StartGame();
  // The order of these conditions matters: Panel() goes through the overlay, so the overlay is
  // tested first. The wait ends as soon as the panel is active, which keeps the next tap inside
  // the first half second.
  ASSERT_TRUE(RunUntil([this] { return Overlay() != nullptr && Panel() != nullptr && Panel()->ActiveInHierarchy(); }));

  TapPanelNow();
  host.RunFor(0.2);
  EXPECT_EQ(Sequencer().CurrentGuide(), 1);

  // With the 0.2 seconds above, the line has now been up for about 0.8 seconds, past the stretch
  // in which taps are ignored.
  host.RunFor(0.6);
  TapPanelNow();
  EXPECT_TRUE(WaitForStep(2));
}

TEST_F(GuideStoryTest, ConsecutiveLinesKeepThePanelAndSwapTheTextLater) {
  StartGame();
  ASSERT_TRUE(WaitForStep(1));
  host.RunFor(0.6);
  const std::string first = PanelText();
  EXPECT_NE(first.find("Captain"), std::string::npos) << first;

  TapPanelNow();
  ASSERT_TRUE(WaitForStep(2));
  EXPECT_TRUE(Panel()->ActiveInHierarchy());
  // Step 2 follows another story line, so it must start with the skip animation while the panel
  // stays active; the new text is looked for only 0.3 seconds later.
  auto* line = dynamic_cast<IntroStep*>(Overlay()->StepOf(2));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->_CurrentAnimName, IntroCtr::INTRO_SKIP_ANIM_NAME);
  host.RunFor(0.3);
  EXPECT_NE(PanelText(), first);

  TapStoryPanel();
  ASSERT_TRUE(WaitForStep(3));
  // Step 3 is a tap on the board's buy button and no story line, so the panel has a second to
  // leave.
  host.RunFor(1.0);
  EXPECT_FALSE(Panel()->ActiveInHierarchy()) << "the last line of the run takes the panel away";
}

TEST_F(GuideStoryTest, OnlyTheSpeedUpLessonsLastLineAnnouncesItsEnd) {
  int announced = 0;
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_SHOWED_SPEED_UP_GUIDE, Varkel::NotificationDelegate([&announced](const Varkel::Notification&) {
        ++announced;
      }));
  StartGame();
  ASSERT_TRUE(WaitForStep(1));
  TapStoryPanel();
  ASSERT_TRUE(WaitForStep(2));
  ASSERT_TRUE(Sequencer().CheckGuideEnter(GuideConst::SPEED_UP, true));
  // Steps 15 to 18 are ended through the sequencer instead of being played, which leaves step 19
  // as the one line that is tapped away.
  for (int id = 15; id < 19; ++id) {
    ASSERT_TRUE(WaitForStep(id));
    Sequencer().CheckGuideStepsEnd(id, false, false);
  }
  // The lesson's diamonds come in the reward window; the last line waits for it.
  host.RunFor(1.0);
  CloseQueuedWindows();
  ASSERT_TRUE(WaitForStep(19));
  // Still zero with the four earlier steps ended and the last line up, so the single announcement
  // counted below can come only from ending step 19.
  EXPECT_EQ(announced, 0);

  TapStoryPanel();
  ASSERT_TRUE(RunUntil([] { return !OverlayShown(); }));
  EXPECT_EQ(announced, 1);
  // The delegate refers to the counter on this test's stack, so the registration must not outlive
  // it.
  Varkel::NotificationController::Instance().RemoveEventListener(NotifyConst::CMD_SHOWED_SPEED_UP_GUIDE);
}

// The lines about planes on the board are told beside them, and the
// backdrop still dims the whole screen.
class MergeLineTest : public GuideStoryTest {
 protected:
  // Progress and planes are saved before the start, so that the game loads straight into the
  // wanted step. Each plane's cell is then compared with both the text box and the figure, in
  // world coordinates, once the panel has had 0.6 seconds to settle.
  void ExpectToldBesideThePlanes(int step, const std::vector<SavedPlane>& planes) {
    SaveOpeningDoneUpTo(step);
    SavePlanes(planes);
    StartWithBoxes();
    ASSERT_TRUE(WaitForStep(step));
    host.RunFor(0.6);
    ASSERT_TRUE(Panel()->ActiveInHierarchy());
    auto* board = engine::GameObject::FindObjectOfType<Airport>();
    for (const SavedPlane& plane : planes) {
      const engine::Rect cell = testing_support::WorldRect(*board->AirportDic().at(plane.cell).Get());
      for (const char* part : {"TextBox", "NPC"}) {
        testing_support::ExpectApart(testing_support::WorldRect(Panel()->transform().Find(part)->gameObject()), cell,
                                     std::string(part) + " and cell " + std::to_string(plane.cell));
      }
    }
    testing_support::ExpectInside(
        testing_support::WorldRect(Overlay()->transform().FindDeep("MaskTexture")->gameObject()),
        testing_support::WorldRect(Panel()->transform().Find("IntroMask")->gameObject()), "the backdrop");
  }
};

TEST_F(MergeLineTest, TheFirstMergesLineLeavesBothPlanesInSight) { ExpectToldBesideThePlanes(5, {{1, 0}, {1, 1}}); }

TEST_F(MergeLineTest, TheLineAfterTheMergeLeavesTheMergedPlaneInSight) { ExpectToldBesideThePlanes(7, {{2, 0}}); }

// Searches the queue for a reward window with exactly this many diamonds from the speed-up lesson.
// An entry with another context or payload gives null and is passed over. A window that has left
// the queue is not found here, so callers also ask IsShowWindow.
bool RewardWindowAsked(int diamonds) {
  const auto& queue = GameUIUtils::WindowsQueue();
  for (const auto& entry : queue) {
    if (entry.windowID != WindowID::WindowID_ObtainTipViw) continue;
    const auto* model = dynamic_cast<const ObtainModel*>(entry.contextData.get());
    const auto* reward = model != nullptr ? model->Payload<RewardDiamondModel>() : nullptr;
    if (reward != nullptr && reward->rewardCount == diamonds && reward->rewardSource == "GuideSpeedUp") return true;
  }
  return false;
}

class CutScenesViewTest : public GuideFixture {
 protected:
  void SetUp() override {
    // Must be set before StartGame, or the tutorial would play along with the cut scenes.
    playTutorial = false;
    StartGame();
  }
  void Open(CutScenesState state) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_CutScenesView, std::make_shared<CutScenesModel>(state));
    ASSERT_TRUE(RunUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_CutScenesView); }));
  }
  static engine::GameObject* Part(const char* name) {
    engine::GameObject* root = GameUIUtils::GetWindowObject(WindowID::WindowID_CutScenesView);
    engine::Transform* found = root != nullptr ? root->transform().FindDeep(name) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
  }
};

TEST_F(CutScenesViewTest, TheSpeedSceneShowsTheSpeedPictureAndClosesAlone) {
  Open(CutScenesState::SpeedUp);
  EXPECT_TRUE(Part("_SpeedSprite")->ActiveSelf());
  EXPECT_FALSE(Part("_BoxProfitSprite")->ActiveSelf());
  EXPECT_EQ(Part("_CutSceneLabel")->GetComponent<engine::Label>()->Text(), "Speed x2!");

  // Nothing taps the window; 2.5 seconds are enough for it to close by itself.
  host.RunFor(2.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_CutScenesView));
  EXPECT_FALSE(RewardWindowAsked(3));
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_ObtainTipViw));
}

TEST_F(CutScenesViewTest, TheBoxSceneHandsTheLessonsDiamondsToTheRewardWindowAsItCloses) {
  Open(CutScenesState::Box);
  EXPECT_FALSE(Part("_SpeedSprite")->ActiveSelf());
  EXPECT_TRUE(Part("_BoxProfitSprite")->ActiveSelf());
  EXPECT_EQ(Part("_BoxProfitSprite")->GetComponent<engine::Sprite>()->SpriteName(), "Box");

  // Sent while the scene is open. One second later no reward may be queued; after 2.5 seconds in
  // total the scene is gone and the reward window is either queued or already shown.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_GOT_DIAMOND_FROM_GUIDE, {3});
  host.RunFor(1.0);
  EXPECT_FALSE(RewardWindowAsked(3));
  host.RunFor(1.5);

  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_CutScenesView));
  EXPECT_TRUE(RewardWindowAsked(3) || GameUIUtils::IsShowWindow(WindowID::WindowID_ObtainTipViw));
}

}  // namespace
}  // namespace guide_testing

/*
 * Plays the free bonus lesson from start to finish as a new player would. Merging two level-4
 * planes brings the story step, then a step pointing at the flying bonus, then one pointing at the
 * button for a free gold box. The test follows the guide's current step id, compares where the
 * guide points with where the real object is, and taps there. The steps build on each other, so
 * the waits stop the test as soon as one fails to appear.
 */
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "board/GameStateManager.h"
#include "engine/core/Transform.h"
#include "foundation/save/CommonDataManager.h"
#include "quests/ClickStep.h"
#include "quests/GuideID.h"
#include "rewards/FreeBonusCounter.h"
#include "rewards/FreeBonusItem.h"
#include "support/ScriptedVideoAds.h"
#include "ui/GameUIUtils.h"

namespace guide_testing {
namespace {

using Varkel::WindowID;

constexpr int kStory = static_cast<int>(_GuideID::FreeBonusIntro_1);
constexpr int kTapBonus = static_cast<int>(_GuideID::ClickFreeBonus_1);
constexpr int kTakeFreeBox = static_cast<int>(_GuideID::ClickFreeBonusFree_1);

// A player past the opening tutorial, with two level-4 planes on the board
// and rewarded videos ready.
class FreeBonusLessonTest : public GuideFixture {
 protected:
  void SetUp() override {
    // The saved state has to be written before the game starts, because the start loads it.
    SaveOpeningDoneUpTo(0);
    SavePlanes({{4, 0}, {4, 1}});
    StartWithBoxes();
    // Held in an optional so that the scripted ads are created here, after the game is up, and not
    // together with the fixture.
    videos.emplace();
    videos->Fill();
  }
  static FreeBonusItem* Flying() {
    return GameUIUtils::GetWindowObject(WindowID::WindowID_MainView)->GetComponent<FreeBonusCounter>()->FlyingItem();
  }
  static engine::GameObject* CurrentTarget() {
    GuideView* overlay = Overlay();
    if (overlay == nullptr) return nullptr;
    engine::Transform* steps = overlay->transform().Find("_GuideSteps");
    for (const auto& child : steps->gameObject().Children()) {
      auto* step = child->GetComponent<GuideStep>();
      // The overlay holds several steps, so the one whose id equals the sequencer's current guide
      // is picked. Without an overlay or a matching step the result is null.
      if (step != nullptr && step->ID() == Sequencer().CurrentGuide()) {
        return step->_TargetCenter.Get();
      }
    }
    return nullptr;
  }

  std::optional<testing_support::ScriptedVideoAds> videos;
};

TEST_F(FreeBonusLessonTest, TheFirstLevelFivePlaneBringsTheBonusTheLessonPointsAtAndAFreeGoldBox) {
  // Dropping one level-4 plane on the other merges them into level 5, which also opens the unlock
  // window; that has to be closed before the lesson can show.
  DragCellTo(1, ScreenOfCell(0));
  CloseUnlockWindow();

  ASSERT_TRUE(WaitForStep(kStory)) << "at " << Sequencer().CurrentGuide();
  ASSERT_NE(Flying(), nullptr);
  EXPECT_TRUE(Flying()->IsGuideFreeBonus());
  EXPECT_EQ(Flying()->gameObject().Name(), "FreeBonusItem(Clone)");
  TapStoryPanel();

  ASSERT_TRUE(WaitForStep(kTapBonus));
  host.Step(2);
  EXPECT_EQ(CurrentTarget(), &Flying()->gameObject()) << "the step points at the flying bonus";
  // The bonus accepts taps only from a certain point of its flight, so the test waits up to 6 s
  // for that and then gives the hand half a second to reach it.
  ASSERT_TRUE(RunUntil([] { return Flying()->Tappable(); }, 6.0));
  host.RunFor(0.5);
  // The story line was read at once: the bonus was still on its first
  // crossing when the step began, and the hand waits for it to stop.
  engine::Transform* hand = Overlay()->transform().Find("GuideAnim/ClickAnim/hand");
  ASSERT_NE(hand, nullptr);
  const engine::Vec2 handAt = ScreenOf(hand->gameObject());
  // Both positions are read in the same frame, as the bonus is a moving object, and the tap below
  // reuses this one.
  const engine::Vec2 bonusAt = ScreenOf(Flying()->gameObject());
  EXPECT_LT(std::hypot(handAt.x - bonusAt.x, handAt.y - bonusAt.y), 150.0f) << "the hand is on the bonus";
  host.Tap(bonusAt);
  host.Step(2);

  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_FreeBonusView));
  ASSERT_TRUE(WaitForStep(kTakeFreeBox));
  host.RunFor(1.0);
  engine::GameObject* target = CurrentTarget();
  ASSERT_NE(target, nullptr);
  engine::Transform* video =
      GameUIUtils::GetWindowObject(WindowID::WindowID_FreeBonusView)->transform().FindDeep("_Button_Video_Get");
  ASSERT_NE(video, nullptr);
  const engine::Vec2 pointed = ScreenOf(*target);
  const engine::Vec2 button = ScreenOf(video->gameObject());
  EXPECT_NEAR(pointed.x, button.x, 2.0f) << "step 22 points at the video button";
  EXPECT_NEAR(pointed.y, button.y, 2.0f);

  // The tap goes where the lesson points and not to the button's own position, so it proves that a
  // player who follows the hand gets the box.
  host.Tap(pointed);
  ASSERT_TRUE(RunUntil([] { return Sequencer().CheckGuideHadShow(kTakeFreeBox); }, 3.0));
  // Videos were filled in the set-up, so zero plays means that none was asked for, not that none
  // was available.
  EXPECT_EQ(videos->Plays(), 0) << "the lesson's box needs no video";
  ASSERT_TRUE(GameStateManager::Instance().WaitToPresentBox());
  EXPECT_EQ(GameStateManager::Instance().WaitToPresentBox()->size(), 4u) << "four planes wait as gold boxes";
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_FreeBonusView));
}

}  // namespace
}  // namespace guide_testing

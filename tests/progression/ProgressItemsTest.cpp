/*
 * Checks the plane slider's measure and the experience bar, first through static functions and
 * then on a running board. The board tests change the game's data, post a notification themselves
 * where the change alone is not enough for the test, step frames and read the item back through a
 * fresh lookup.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "board/ExpManager.h"
#include "board/GameStateManager.h"
#include "engine/ui/ProgressBar.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/ExpSlider.h"
#include "progression/PlaneSliderItem.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace popup_testing {
namespace {

// The measure may pass 1 while its label stays at 100.0%, as the case with 1.5 shows.
struct MeasureCase {
  int maxLevel;
  std::vector<int> owned;
  float measure;
  std::string label;
};

// A plane of the top level weighs 1/2 and each level below it half as much again: with top level
// 3, {3, 1} gives 1/2 + 1/8 = 0.625.
TEST(PlaneSliderMeasure, TwoPlanesOfALevelWeighAsMuchAsOneOfTheLevelAbove) {
  const MeasureCase cases[] = {
      {3, {3, 3}, 1.0f, "100.0%"},     {3, {3, 2}, 0.75f, "75.0%"}, {3, {3, 3, 3}, 1.5f, "100.0%"},
      {3, {3, 1}, 0.625f, "62.5%"},    {3, {}, 0.0f, "0.0%"},       {5, {5, 4, 4}, 1.0f, "100.0%"},
  };
  for (const MeasureCase& c : cases) {
    const float measure = PlaneSliderItem::Measure(c.maxLevel, c.owned);
    EXPECT_FLOAT_EQ(measure, c.measure);
    EXPECT_EQ(PlaneSliderItem::ValueToString(measure), c.label);
  }
}

class ProgressItemsTest : public PopupFixture {
 protected:
  // Null once the item has removed itself, so tests call this anew instead of keeping the pointer.
  static PlaneSliderItem* Slider() { return engine::GameObject::FindObjectOfType<PlaneSliderItem>(); }
  static ExpSlider& Exp() { return *engine::GameObject::FindObjectOfType<ExpSlider>(); }
  static ExpManager& Ledger() { return *InstanceManager::Instance().ExpManager(); }
  static void Post(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }
};

TEST_F(ProgressItemsTest, MergingLeavesTheMeasureAndBuyingRaisesIt) {
  // The top level is 2, so the start is 1/4 + 1/4 + 1/2 = 1. The merge leaves two planes of level
  // 2, still 1, and the bought level 1 adds 1/4.
  SavePlanes({{1, 0}, {1, 1}, {2, 2}});
  StartBoard();
  ASSERT_NE(Slider(), nullptr);
  EXPECT_FLOAT_EQ(Slider()->SliderValue(), 1.0f);

  Merge(0, 1);
  Run(0.5);
  EXPECT_FLOAT_EQ(Slider()->SliderValue(), 1.0f) << "two of level 1 weigh as one of level 2";

  Planes().BuyPlane(1, false, false);
  Run(0.5);
  EXPECT_FLOAT_EQ(Slider()->SliderValue(), 1.25f);
}

TEST_F(ProgressItemsTest, TheUnlockCountUpEndsEvenWithNothingToCount) {
  StartBoard();
  ASSERT_FLOAT_EQ(Slider()->SliderValue(), 0.0f);

  Post(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
  EXPECT_TRUE(Slider()->IsInPlayUnlockAnim());
  Run(2.5);
  EXPECT_FALSE(Slider()->IsInPlayUnlockAnim());
}

TEST_F(ProgressItemsTest, TheItemRemovesItselfOnceTheTopPlaneLevelIsReached) {
  StartBoard();
  ASSERT_NE(Slider(), nullptr);

  Planes().SetPlaneLevel(GameStateManager::Instance().MaxPlaneLevel());
  Run(0.1);

  EXPECT_EQ(Slider(), nullptr);
}

// 30 % to 45 %: the bar climbs 0.02 a frame and stops within 0.02 below.
TEST_F(ProgressItemsTest, TheExperienceBarGlidesToTheNewShareAndAfterALevelUpRunsToFullFirst) {
  SaveUserLevel(5, 0);
  StartBoard();
  const std::int64_t need = Ledger().LevelUpUserExp();
  // Integer division can leave the share slightly under 30 %, and the bar may stop up to a step
  // short, hence the tolerance of 0.021.
  Ledger().AddUserExp(static_cast<int>(need * 3 / 10));
  Post(NotifyConst::CMD_EXP_CHANGED);
  Run(1.0);
  const float atThirty = Exp().BarValue();
  EXPECT_NEAR(atThirty, 0.3f, 0.021f);

  // AddUserExp adds to what is there, so the amount passed is the distance to 45 %.
  Ledger().AddUserExp(static_cast<int>(need * 45 / 100 - Ledger().CurrentUserExp()));
  Post(NotifyConst::CMD_EXP_CHANGED);
  Run(1.0 / 60.0);
  EXPECT_NEAR(Exp().BarValue(), atThirty + 0.02f, 1e-4f) << "one step a frame";
  Run(1.0);
  EXPECT_LT(Exp().BarValue(), Exp().SliderValue());
  EXPECT_GE(Exp().BarValue(), Exp().SliderValue() - 0.02f);

  Ledger().AddUserExp(static_cast<int>(Ledger().LevelUpUserExp() - Ledger().CurrentUserExp()));
  Post(NotifyConst::CMD_EXP_CHANGED);
  float highest = 0.0f;
  // Sampled frame by frame, because the bar goes back from full to the new share and one reading
  // at the end would miss the peak.
  for (int frame = 0; frame < 60; ++frame) {
    Run(1.0 / 60.0);
    highest = std::max(highest, Exp().BarValue());
  }
  EXPECT_GT(highest, 0.97f) << "the bar ran on to full";
  EXPECT_NEAR(Exp().BarValue(), Exp().SliderValue(), 0.021f) << "then restarted at the new share";
}

}  // namespace
}  // namespace popup_testing

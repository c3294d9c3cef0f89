/*
 * Checks the row of lights that shows how many track slots are in use, together with its
 * "used/total" label and the idle light. Each test saves a user level and planes first and then
 * starts the game, because the grid is read from the running scene. Launches, landings and a
 * membership change then have to show in the lights.
 */
#include "board/TrackGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardViewFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using board_view_testing::BoardViewFixture;

class TrackGridTest : public BoardViewFixture {
 protected:
  // Looked up in the scene on each call, so it can be used only after StartGame.
  TrackGrid& Grid() const { return *engine::GameObject::FindObjectOfType<TrackGrid>(); }
  // "F" for an occupied slot, "e" for a free one, from slot 0 on.
  std::string Slots() const {
    std::string shown;
    for (int slot = 0; slot < static_cast<int>(Grid().IndicatorCount()); ++slot) {
      const std::string& sprite = Grid().Indicator(slot)->SpriteName();
      shown += sprite.ends_with("_full") ? "F" : "e";
    }
    return shown;
  }
  static std::string Label() {
    return engine::GameObject::Find("PlaneInPlayLabel")->GetComponent<engine::Label>()->Text();
  }
};

TEST_F(TrackGridTest, SlotsInUseLightFromTheLastOneBack) {
  SaveUserLevel(9);
  SavePlanes({{1, 0, true}, {1, 1, true}, {1, 2}});
  StartGame();

  // User level 9 gives five slots. Two planes fly and the third is parked, so only two lights are
  // on.
  EXPECT_EQ(Slots(), "eeeFF");
  EXPECT_EQ(Label(), "2/5");
  EXPECT_FALSE(Grid().IsIdleAnimRunning());
}

TEST_F(TrackGridTest, ALaunchLightsTheNextSlotAndALandingPutsItOut) {
  SaveUserLevel(9);
  SavePlanes({{1, 0, true}, {1, 1}});
  StartGame();
  ASSERT_EQ(Slots(), "eeeeF");

  DragCellTo(1, RunwayGap());
  EXPECT_EQ(Slots(), "eeeFF");
  EXPECT_EQ(Label(), "2/5");

  // Tapping the cell of a flying plane brings it back; the short run afterwards lets the landing
  // take effect.
  host.Tap(ScreenOfCell(0));
  host.RunFor(0.3);
  EXPECT_EQ(Slots(), "eeeeF") << "the last lit slot goes out";
  EXPECT_EQ(Label(), "1/5");
}

TEST_F(TrackGridTest, TheIdleLightRunsOnlyOnAnEmptyTrackOfThreeSlotsOrMore) {
  SaveUserLevel(3);
  StartGame();
  EXPECT_TRUE(Grid().IsIdleAnimRunning());
  EXPECT_EQ(Grid().IndicatorCount(), 3u);
}

TEST_F(TrackGridTest, TwoSlotsHaveNoIdleLight) {
  StartGame();
  EXPECT_FALSE(Grid().IsIdleAnimRunning());
  EXPECT_EQ(Slots(), "ee");
}

TEST_F(TrackGridTest, AMembershipAddsItsSlots) {
  StartGame();
  ASSERT_EQ(Grid().IndicatorCount(), 2u);

  CommonDataManager::Instance().SetIsVip(true);
  // The grid follows the saved flag when this notification arrives. Two slots become four, which
  // also passes the minimum of three for the idle light.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_VIP_STATUS_CHANGE);

  EXPECT_EQ(Grid().IndicatorCount(), 4u);
  EXPECT_EQ(Label(), "0/4");
  EXPECT_TRUE(Grid().IsIdleAnimRunning());
}

TEST(TrackGridLevels, TrackCardLevelsMapToTheirColourSets) {
  // The index is the card level and the value its colour set, so card 5 maps to 7. Levels outside
  // 0 to 10 map to 0.
  const std::vector<int> expected = {0, 3, 1, 4, 2, 7, 10, 5, 6, 8, 9};
  for (int card = 0; card < static_cast<int>(expected.size()); ++card) {
    EXPECT_EQ(TrackGrid::TrackLevelOfCardLevel(card), expected[static_cast<std::size_t>(card)]) << card;
  }
  EXPECT_EQ(TrackGrid::TrackLevelOfCardLevel(11), 0);
  EXPECT_EQ(TrackGrid::TrackLevelOfCardLevel(-1), 0);
}

}  // namespace

/*
 * Drives the airport board through saved state, bus notifications, taps and frame steps, then
 * inspects the scene objects and the inventory behind them. Tests first write the saves or
 * switches they need, then start the game, since the first build of the board reads them. Later
 * changes are saved before the matching notification is sent, and frames are stepped where the
 * board needs them to rebuild. Times are measured on the scaled game clock, so they depend on
 * frames stepped and not on real time.
 */
#include "board/Airport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BoardViewFixture.h"
#include "board/AirportItem.h"
#include "board/BoxType.h"
#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "online/RemoteDataManager.h"
#include "platform/native/NativeBridge.h"
#include "progression/EntranceHelper.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastModel.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using board_view_testing::BoardViewFixture;

class AirportTest : public BoardViewFixture {
 protected:
  static void Send(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }

  // When each of the cells' plane items appeared, in seconds after `since`,
  // stepping frames for `seconds`.
  std::map<int, double> ShownTimes(const std::vector<int>& cells, double since, double seconds) {
    // A cell that does not show within the window gets no entry, so callers check the size of the
    // map before reading it.
    std::map<int, double> shown;
    const double until = engine::Time::ScaledTime() + seconds;
    while (engine::Time::ScaledTime() < until) {
      for (int cell : cells) {
        PlaneItem* item = Board().PlaneItemAt(cell);
        // Only the first sighting counts. The look comes before the step, so an item already
        // active at the start is recorded at once, and a time can be late by up to a frame.
        if (!shown.count(cell) && item && item->gameObject().ActiveSelf()) {
          shown[cell] = engine::Time::ScaledTime() - since;
        }
      }
      host.Step();
    }
    return shown;
  }
  // The lookup throws for a key the board lacks, so tests check the cell count first where it may
  // vary.
  engine::GameObject& Cell(int key) const { return *Board().AirportDic().at(key).Get(); }
  std::string CellSprite(int key) const { return SpriteOf(&Cell(key)); }
};

// The tolerance of 1.5 frames used below is 0.025 s.
constexpr double kFrame = 1.0 / 60.0;

TEST_F(AirportTest, SavedPlanesAppearOneAfterTheOtherByTheirPlaceInTheLayout) {
  // Cell 5 holds the third plane but is the sixth place. Its delay follows the place: 0.2 + 5 *
  // 0.15 = 0.95 s, not the 0.5 s that a third plane in a row would get.
  SavePlanes({{1, 0}, {1, 1}, {1, 5}});
  StartGame(0.0);

  const auto shown = ShownTimes({0, 1, 5}, BoardStartTime(), 1.2);

  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NEAR(shown.at(0), 0.2, 1.5 * kFrame);
  EXPECT_NEAR(shown.at(1), 0.35, 1.5 * kFrame);
  EXPECT_NEAR(shown.at(5), 0.95, 1.5 * kFrame);
}

TEST_F(AirportTest, AShakeRebuildsTheBoardSortedWithTheShortCadence) {
  RemoteDataManager::Instance().IsShakeSortClose = false;
  SavePlanes({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}});
  StartGame();
  // Clears the recorded vibrations, so the count below belongs to the shake alone.
  platform::NativeBridge::Reset();

  Send(NotifyConst::CMD_INPUT_SHAKE);
  // The sort flag, the short delay and the vibration are set while the notification is being sent;
  // the cells are rebuilt in the next step, from which the times below are measured.
  EXPECT_TRUE(Board().IsSort());
  EXPECT_FLOAT_EQ(Board().AddPlaneDelayTime(), 0.02f);
  EXPECT_EQ(platform::NativeBridge::Vibrations().size(), 1u);
  host.Step();
  const double rebuild = engine::Time::ScaledTime();
  const auto shown = ShownTimes({0, 1, 5}, rebuild, 0.5);

  // The highest level goes first and the cells are filled from 0, which exactly reverses the saved
  // order.
  EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L6@0", "L5@1", "L4@2", "L3@3", "L2@4", "L1@5"}));
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NEAR(shown.at(0), 0.2, 1.5 * kFrame);
  EXPECT_NEAR(shown.at(1), 0.22, 1.5 * kFrame);
  // The same first delay with the short cadence: 0.2 + 5 * 0.02 = 0.3 s.
  EXPECT_NEAR(shown.at(5), 0.3, 1.5 * kFrame);
  EXPECT_EQ(SpriteOf(Item(0).FlyPlane()), "plane6");
  // Watching for 0.5 s has carried the clock past the end of the sort, so the flag is down again.
  EXPECT_FALSE(Board().IsSort()) << "0.44 s after the rebuild";
}

TEST_F(AirportTest, AShakeIsIgnoredWhileSortingOrWithTheSwitchClosedOrAPopUpOpen) {
  SavePlanes({{1, 0}, {2, 1}});
  StartGame();
  platform::NativeBridge::Reset();

  Send(NotifyConst::CMD_INPUT_SHAKE);
  EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L1@0", "L2@1"})) << "the remote switch closes the sort";

  RemoteDataManager::Instance().IsShakeSortClose = false;
  // Cell 2 stays free while the new plane takes cell 3, so the sort has to close a gap as well as
  // order the levels.
  Planes().AddPlane(1, BoxType::NoBoxType, true, 3, false);
  Send(NotifyConst::CMD_INPUT_SHAKE);
  host.RunFor(0.1);
  EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L2@0", "L1@1", "L1@2"}));
  // Only 0.1 s has passed, so this shake falls into the running sort and must not add a second
  // vibration.
  Send(NotifyConst::CMD_INPUT_SHAKE);
  EXPECT_EQ(platform::NativeBridge::Vibrations().size(), 1u) << "within 0.44 s of the rebuild";

  // Lets the sort run out first, so that the open window is the only thing left to block the next
  // shake.
  host.RunFor(1.0);
  GameUIUtils::ToShowWindow(Varkel::WindowID::WindowID_ToastView, std::make_shared<ToastModel>("Toast"));
  ASSERT_FALSE(Airport::CanShake());
  Send(NotifyConst::CMD_INPUT_SHAKE);
  EXPECT_EQ(platform::NativeBridge::Vibrations().size(), 1u) << "a window beside the main window";
}

TEST_F(AirportTest, AMemberParksOnTheExtraCellsStyledByTheTrackSlotCount) {
  CommonDataManager::Instance().SetIsVip(true);
  StartGame(0.5);

  // Six cells of the starting level plus two of the membership. The membership style goes to the
  // lowest keys, not to the cells at the end.
  ASSERT_EQ(Board().AirportDic().size(), 8u);
  EXPECT_EQ(CellSprite(0), "parkingApronVip");
  EXPECT_EQ(CellSprite(1), "parkingApronVip");
  for (int key = 2; key < 8; ++key) EXPECT_EQ(CellSprite(key), "parkingApronBg") << key;
}

TEST_F(AirportTest, TheMembershipOfferAddsACellThatTakesNoPlanesAndOpensTheOffer) {
  // The offer is made once the main board has reached a plane above level 7.
  SavePlanes({{8, 0}});
  GameStateManager::Instance().isSubOpen = true;
  StartGame();

  // The offer cell is appended as key 6. It lacks the "Cell" tag that the ordinary cells carry,
  // and it alone shows the plus button.
  ASSERT_EQ(Board().AirportDic().size(), 7u);
  EXPECT_EQ(CellSprite(6), "parkingApronPlusVip");
  EXPECT_EQ(Cell(6).Tag(), "Untagged");
  EXPECT_EQ(Cell(5).Tag(), "Cell");
  engine::GameObject* plus = Cell(6).GetComponent<AirportItem>()->_AirItemPlus();
  ASSERT_TRUE(plus->ActiveSelf());
  EXPECT_FALSE(Cell(5).GetComponent<AirportItem>()->_AirItemPlus()->ActiveSelf());

  // Goes through real input at the button's screen position, so the button must be visible and
  // reachable, not merely wired up.
  host.Tap(ScreenOf(*plus));
  EXPECT_EQ(EntranceHelper::SubEntrance, SubEntrance::add_arpon);
}

TEST_F(AirportTest, ALevelUpOpensANewCellWithItsFlag) {
  SaveUserLevel(3);
  StartGame();
  ASSERT_EQ(Board().AirportDic().size(), 6u);

  // The level is saved before the notification, which carries no value itself; the board has to
  // look the level up.
  NativeDataManager::Instance().SetUserLevel(4);
  Send(NotifyConst::CMD_AIRPORT_NUM_CHANGED);
  host.Step(2);

  ASSERT_EQ(Board().AirportDic().size(), 7u);
  engine::GameObject* flag = Cell(6).transform().Find("Flag") ? &Cell(6).transform().Find("Flag")->gameObject() : nullptr;
  ASSERT_NE(flag, nullptr);
  EXPECT_TRUE(flag->ActiveSelf());
  // The flag is temporary: one second later it is hidden and the cell has settled at its full
  // size.
  host.RunFor(1.0);
  EXPECT_FALSE(flag->ActiveSelf());
  EXPECT_EQ(Cell(6).transform().LocalScale(), (engine::Vec2{1.0f, 1.0f}));
}

TEST_F(AirportTest, ASmallerLayoutDropsTheCellsItLacks) {
  CommonDataManager::Instance().SetIsVip(true);
  StartGame(0.5);
  ASSERT_EQ(Board().AirportDic().size(), 8u);
  // The reference turns false once the object is destroyed, which shows that the cell is really
  // gone and not just missing from the dictionary.
  engine::Ref<engine::GameObject> dropped(&Cell(7));

  CommonDataManager::Instance().SetIsVip(false);
  Send(NotifyConst::CMD_VIP_STATUS_CHANGE);
  host.Step();

  EXPECT_EQ(Board().AirportDic().size(), 6u);
  EXPECT_FALSE(dropped);
}

TEST_F(AirportTest, ARemovedPlaneLeavesItsCellEmpty) {
  SavePlanes({{2, 3}});
  StartGame();

  Planes().RemovePlane(*Item(3).UserOwnedPlane());

  // No frame is stepped in between, so the item must be hidden during the removal itself.
  EXPECT_FALSE(Item(3).gameObject().ActiveSelf());
  EXPECT_EQ(Cell(3).Tag(), "Cell");
}

TEST_F(AirportTest, APlaneAnnouncedForACellTheBoardLacksLeavesTheInventoryAgain) {
  StartGame();

  // Cell 9 lies beyond the six of the starting board. The inventory accepts the plane first, and
  // the board answers by having it removed, hence the single remove notification and the cleared
  // adding flag.
  Planes().AddPlane(1, BoxType::NoBoxType, true, 9, false);

  EXPECT_TRUE(PlaneList().empty());
  EXPECT_EQ(Count(NotifyConst::CMD_REMOVE_PLANE), 1);
  EXPECT_FALSE(Board().IsAddplane());
}

}  // namespace

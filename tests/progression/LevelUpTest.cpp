/*
 * Checks the whole course of a level-up: experience crosses the threshold, the rewards are granted
 * and saved in the same call, the window follows later, and its close button starts the coin and
 * diamond showers. The board tests write a save first, then start the board, because the start
 * level must be in place when it loads. After that they alternate between letting time run and
 * reading balances, HUD labels and the inherited lists of notifications and windows. The balance
 * and the labels are compared separately, since the labels lag on purpose. The last two tests need
 * no board and check the window's static layout functions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PopupFixture.h"
#include "board/Airport.h"
#include "board/ExpManager.h"
#include "board/MoneyManager.h"
#include "board/PositionManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/CoinsAnimaView.h"
#include "progression/DiamondAnimaView.h"
#include "progression/ExpAnimaBehaviour.h"
#include "progression/LevelUpController.h"
#include "progression/LevelUpView.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"

namespace popup_testing {
namespace {

using testing::ElementsAre;
using Varkel::WindowID;

class LevelUpTest : public PopupFixture {
 protected:
  // Dereferences the search result directly, so a board must be running: use it only after
  // StartBoard.
  static Airport& Board() { return *engine::GameObject::FindObjectOfType<Airport>(); }
  static ExpManager& Exp() { return *InstanceManager::Instance().ExpManager(); }
  static BigNumber Coins() { return InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney(); }
  static std::string CoinText() {
    BigNumber coins = Coins();
    return coins.ToString();
  }
  // Raises the user level by one, straight through the experience ledger.
  static void ReachNextLevel() { Exp().AddUserExp(static_cast<int>(Exp().LevelUpUserExp() - Exp().CurrentUserExp())); }
  // Gives the position of the first occurrence. An id that was not posted gives progress.size(),
  // one past the last real index, so a missing id on the left of a less-than check makes it fail.
  std::size_t Index(std::uint32_t id) const {
    return static_cast<std::size_t>(std::find(progress.begin(), progress.end(), id) - progress.begin());
  }
  std::string LevelUpLabel(const std::string& name) {
    engine::GameObject* object = InWindow(WindowID::WindowID_LevelUpView, name);
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<none>";
  }
};

// Expected rewards of one level. coins and units together form one BigNumber, so coins alone
// cannot be compared across rows: level 9's 79400 carries units 1, level 5's 438000 carries units
// 0.
struct RewardRow {
  int level;
  bool parking;
  bool track;
  double coins;
  int units;
  int diamonds;
};

// The shipped main-board table, row L - 1 against row L - 2.
TEST_F(LevelUpTest, TheRewardsOfALevelComeFromItsRowAndTheRowBefore) {
  StartBoard();
  const RewardRow rows[] = {
      {2, false, false, 7500, 0, 0},    {3, false, true, 39400, 0, 5}, {4, true, false, 140000, 0, 0},
      {5, false, false, 438000, 0, 50}, {9, false, true, 79400, 1, 0}, {10, true, false, 159000, 1, 60},
  };
  for (const RewardRow& row : rows) {
    // Building a controller only works out the rewards of the level it is given. The user level
    // does not move, so rows can be checked in any order and can skip levels.
    LevelUpController controller(*InstanceManager::Instance().CSVModelManager(), row.level);
    const LevelUpRewardModel& model = controller.RewardModel();
    EXPECT_EQ(model.rewardParking, row.parking) << "level " << row.level;
    EXPECT_EQ(model.rewardTrack, row.track) << "level " << row.level;
    EXPECT_TRUE(model.rewardCoins.Equals(BigNumber(row.coins, row.units))) << "level " << row.level;
    EXPECT_EQ(model.rewardDiamond, row.diamonds) << "level " << row.level;
  }
  LevelUpController first(*InstanceManager::Instance().CSVModelManager(), 1);
  EXPECT_FALSE(first.RewardModel().HasCoins()) << "level 1 has no row before it: nothing";
}

// Reaching level 4 pays 140,000 coins and an apron cell the moment it is
// reached; both are on disk with the level before anyone hears of it, so a
// kill before the window closes loses nothing.
TEST_F(LevelUpTest, TheRewardsAreGrantedAndSavedWithTheLevelTheMomentItIsReached) {
  SaveUserLevel(3, 0);
  StartBoard();
  const std::string savedBefore = NativeDataManager::Instance().CurrentUserMoney();
  const std::size_t cellsBefore = Board().AirportDic().size();

  ReachNextLevel();

  // No frame has run since ReachNextLevel, so this holds only if the coins are granted inside the
  // experience call itself.
  EXPECT_EQ(CoinText(), "160,000") << "20,000 and the level's 140,000, at once";
  EXPECT_LT(Index(NotifyConst::CMD_AIRPORT_NUM_CHANGED), Index(NotifyConst::CMD_LEVEL_UP))
      << "the cell is granted before the level is announced";
  Run(1.0);
  EXPECT_EQ(Board().AirportDic().size(), cellsBefore + 1) << "the new apron cell";
  const std::string savedAfter = NativeDataManager::Instance().CurrentUserMoney();
  EXPECT_NE(savedAfter, savedBefore);

  // The test does not flush before the kill, so what survives was written out by the game. Since
  // savedAfter differs from savedBefore, the old balance cannot satisfy the last check.
  engine::Prefs::SimulateKillAndRestart();
  EXPECT_EQ(NativeDataManager::Instance().UserLevel(), 4);
  EXPECT_EQ(NativeDataManager::Instance().CurrentUserMoney(), savedAfter);
}

TEST_F(LevelUpTest, TheDiamondsOfALevelAreOnDiskAtOnceAndTheWindowsCloseOnlyShowersThem) {
  SaveUserLevel(4, 0);
  StartBoard();
  const int diamondsBefore = CommonDataManager::Instance().DiamondCurrentCount();

  ReachNextLevel();
  engine::Prefs::Flush();
  EXPECT_EQ(CommonDataManager::Instance().DiamondCurrentCount(), diamondsBefore + 50);
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_LevelUpView, 2.0)) << "no unlock is coming: the window still opens";
  // The close button arrives late, by up to 1.0 s in the cases of the pop-in test below, so 1.5 s
  // is enough for the labels and the button to be in place.
  Run(1.5);
  EXPECT_EQ(LevelUpLabel("RewardDiamondLabel"), "+50");
  EXPECT_EQ(LevelUpLabel("CloseLabel"), "TAP TO CLAIM");
  // Taken after the grant and before the tap, so a second payment on closing would show as a
  // difference.
  const std::string coins = CoinText();

  TapInWindow(WindowID::WindowID_LevelUpView, "CloseButton");
  Run(0.2);

  EXPECT_EQ(CoinText(), coins) << "closing grants nothing more";
  // This list holds requests, not openings: both showers are asked for within 0.2 s of the tap,
  // coins first, although they play one after the other.
  EXPECT_THAT(requested, ElementsAre(WindowID::WindowID_LevelUpView, WindowID::WindowID_CoinsAnimaView,
                                     WindowID::WindowID_DiamondAnimaView));
  Run(3.0);
  EXPECT_EQ(CommonDataManager::Instance().DiamondCurrentCount(), diamondsBefore + 50) << "the shower adds none";
}

// Level 5 pays coins and diamonds: both are in the balance at once,
// but the counters show them arriving with the window's showers.
TEST_F(LevelUpTest, TheCountersShowTheLevelsCoinsAndDiamondsArrivingWithTheShowers) {
  SaveUserLevel(4, 0);
  StartBoard();
  Run(0.5);
  const std::string coinsBefore = LabelText("MoneyLabel");
  const std::string diamondsBefore = LabelText("DiamondNum");
  const int diamondBalance = CommonDataManager::Instance().DiamondCurrentCount();
  // Read from the reward table rather than written as 50, so the test keeps working if the table
  // changes. The guard below stops it if the level pays none, as the label checks would then prove
  // nothing.
  const int levelDiamonds =
      LevelUpController(*InstanceManager::Instance().CSVModelManager(), 5).RewardModel().rewardDiamond;
  ASSERT_GT(levelDiamonds, 0) << "level 5 pays diamonds";
  // Label and balance must agree in value and format at the start, because later checks compare
  // the label with text taken from the balance.
  ASSERT_EQ(coinsBefore, CoinText());

  ReachNextLevel();
  const std::string granted = CoinText();
  ASSERT_NE(granted, coinsBefore) << "granted with the level";
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_LevelUpView, 2.0));
  Run(1.5);
  EXPECT_EQ(CommonDataManager::Instance().DiamondCurrentCount(), diamondBalance + levelDiamonds);
  // The balance is already ahead here while both labels still show the old amounts. That gap is
  // what the showers close.
  EXPECT_EQ(LabelText("MoneyLabel"), coinsBefore) << "the window has not brought them yet";
  EXPECT_EQ(LabelText("DiamondNum"), diamondsBefore);

  TapInWindow(WindowID::WindowID_LevelUpView, "CloseButton");
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_CoinsAnimaView, 1.0));
  // The wait lasts exactly one coin shower from its opening: long enough for the coin label to
  // catch up, too early for the diamond label to have moved.
  Run(CoinsAnimaView::SHOW_SECONDS);
  EXPECT_EQ(LabelText("MoneyLabel"), granted) << "the coins came with their shower";
  EXPECT_EQ(LabelText("DiamondNum"), diamondsBefore) << "the diamonds come with theirs, next";
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_DiamondAnimaView, 1.0));
  Run(DiamondAnimaView::SHOW_SECONDS + 1.0);


  EXPECT_EQ(LabelText("DiamondNum"), std::to_string(diamondBalance + levelDiamonds));
  EXPECT_EQ(CoinText(), granted) << "the showers add nothing to the balance";
  EXPECT_EQ(CommonDataManager::Instance().DiamondCurrentCount(), diamondBalance + levelDiamonds);
}

// Every level pays coins, with or without diamonds: one claim for all.
TEST_F(LevelUpTest, EveryLevelsWindowClaimsWithTheSameButtonText) {
  SaveUserLevel(1, 0);
  StartBoard();
  // Levels 2 and 4 pay coins without diamonds, levels 3 and 5 pay both, so the loop covers the two
  // kinds of window.
  for (int level = 2; level <= 5; ++level) {
    ReachNextLevel();
    ASSERT_TRUE(WaitForWindow(WindowID::WindowID_LevelUpView, 3.0)) << "level " << level;
    Run(1.5);
    EXPECT_EQ(LevelUpLabel("LevelLabel"), std::to_string(level));
    EXPECT_EQ(LevelUpLabel("CloseLabel"), "TAP TO CLAIM") << "level " << level;
    TapInWindow(WindowID::WindowID_LevelUpView, "CloseButton");
    // Levels 3 and 5 play a diamond shower after the coins. The pause lets them end before the
    // next level asks for its window.
    Run(3.0);
  }
}

TEST_F(LevelUpTest, TwoLevelsBeforeTheWindowArePaidBothAndTheWindowShowsTheLatest) {
  SaveUserLevel(2, 0);
  StartBoard();

  // Both levels are reached before a frame runs, so no window can open in between. Each call reads
  // the threshold and the current experience afresh, so the second adds just what level 4 needs.
  ReachNextLevel();
  ReachNextLevel();

  EXPECT_EQ(CoinText(), "199,400") << "20,000 + 39,400 (level 3) + 140,000 (level 4)";
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_LevelUpView, 2.0));
  EXPECT_EQ(LevelUpLabel("LevelLabel"), "4");
  Run(1.5);
  TapInWindow(WindowID::WindowID_LevelUpView, "CloseButton");
  Run(2.0);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_LevelUpView)) << "one window for both";
}

// Without a merge the main window announces the landing itself; after a
// merge the merged plane's star flies to the level icon first.
TEST_F(LevelUpTest, ALevelWithoutANewPlaneStillOpensTheWindowAfterTheStarLands) {
  // Each pair is a plane level and its cell. Merging the two level 1 planes in cells 0 and 1 makes
  // a level 2 plane, and cell 2 already holds one, so the merge unlocks nothing new.
  SavePlanes({{1, 0}, {1, 1}, {2, 2}});
  // 45 experience leaves so little to level 2 that this single merge crosses the threshold.
  SaveUserLevel(1, 45);
  StartBoard();
  ASSERT_EQ(Planes().MaxPlaneLevel(), 2);

  Merge(0, 1);
  Run(0.1);
  ExpAnimaBehaviour* star = Board().LastMergeExpAnim();
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(star->Flying());
  engine::GameObject* icon = engine::GameObject::Find("LevelIcon");
  auto* flight = star->transform().FindDeep(ExpAnimaBehaviour::EXP_STAR)->gameObject().GetComponent<engine::TweenPosition>();
  EXPECT_EQ(flight->To(), icon->transform().WorldPosition()) << "the star flies to the level icon";

  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_LevelUpView, 3.0));
  // waited starts after the 0.1 s already run above, so that is added back: the total should be
  // 1.5 s, within 0.1 s.
  EXPECT_NEAR(waited + 0.1, 0.8 + 0.2 + 0.5, 0.1) << "flight, settle and the window's delay";
  EXPECT_THAT(shown, ElementsAre(WindowID::WindowID_LevelUpView));
  // Exactly once, because both the star's landing and the main window can announce it, and a
  // double announcement must not happen.
  EXPECT_THAT(progress, testing::Contains(NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM).Times(1));
}

TEST_F(LevelUpTest, ALevelReachedWhileTheWindowShowsGetsItsOwnWindowNextAndANewPlaneWaitsForBoth) {
  // Levels 6 and 7 grant no diamonds, so no diamond shower comes between.
  SaveUserLevel(5, 0);
  StartBoard();
  ReachNextLevel();
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_LevelUpView, 2.0));
  Run(1.5);

  // Unlike two levels reached before the window, this one comes while level 6's window is open, so
  // it is queued as a window of its own.
  ReachNextLevel();
  Planes().SetPlaneLevel(2);
  Run(1.0);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_UnlcockView)) << "the unlock waits for the level-up";
  TapInWindow(WindowID::WindowID_LevelUpView, "CloseButton");
  // Gives level 6's window time to go, so that the wait below finds level 7's window and not the
  // one being closed.
  Run(0.1);
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_LevelUpView, 3.0)) << "level 7's own window";
  EXPECT_EQ(LevelUpLabel("LevelLabel"), "7");
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_UnlcockView));
  Run(1.5);
  TapInWindow(WindowID::WindowID_LevelUpView, "CloseButton");

  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_UnlcockView, 3.0));
  EXPECT_THAT(shown, ElementsAre(WindowID::WindowID_LevelUpView, WindowID::WindowID_CoinsAnimaView,
                                 WindowID::WindowID_LevelUpView, WindowID::WindowID_CoinsAnimaView,
                                 WindowID::WindowID_UnlcockView));
}

struct MilestoneCase {
  int level;
  std::vector<std::string> labels;
  float point2X, point3X;
  bool claimed2, claimed3, current4;
  float value;
};

// Neighbouring groups share a milestone: 10 ends the first and begins the second, and level 10
// itself still belongs to the first. The value is the way from the group's first milestone to its
// last: level 8 gives (8 - 1) / (10 - 1) = 7/9, level 11 gives (11 - 10) / (19 - 10) = 1/9. A
// middle point is claimed once the level has reached it.
TEST(LevelUpMilestones, TheBarShowsTheGroupOfFourAroundTheLevel) {
  const std::vector<int> m{1, 4, 7, 10, 13, 16, 19};
  const MilestoneCase cases[] = {
      {8, {"lv.1", "lv.4", "lv.7", "lv.10"}, -150.0f, 150.0f, true, true, false, 7.0f / 9.0f},
      {10, {"lv.1", "lv.4", "lv.7", "lv.10"}, -150.0f, 150.0f, true, true, true, 1.0f},
      {11, {"lv.10", "lv.13", "lv.16", "lv.19"}, -150.0f, 150.0f, false, false, false, 1.0f / 9.0f},
  };
  for (const MilestoneCase& c : cases) {
    const LevelUpView::MilestoneBar bar = LevelUpView::LayOutMilestones(m, c.level, 40);
    EXPECT_TRUE(bar.shown && bar.laidOut) << c.level;
    EXPECT_EQ(bar.labels, c.labels) << c.level;
    EXPECT_FLOAT_EQ(bar.point2X, c.point2X) << c.level;
    EXPECT_FLOAT_EQ(bar.point3X, c.point3X) << c.level;
    EXPECT_EQ(bar.claimed2, c.claimed2) << c.level;
    EXPECT_EQ(bar.claimed3, c.claimed3) << c.level;
    EXPECT_EQ(bar.current4, c.current4) << c.level;
    EXPECT_FLOAT_EQ(bar.value, c.value) << c.level;
  }
  EXPECT_FALSE(LevelUpView::LayOutMilestones(m, 20, 40).shown) << "the list ends before the level: hidden";
  // Level 40 is also past the last milestone, 19, but being the top level it takes its own path: a
  // value is set without any layout.
  const auto top = LevelUpView::LayOutMilestones(m, 40, 40);
  EXPECT_TRUE(top.setsValue && !top.laidOut && top.value == 0.0f) << "the top level: value 0 only";
  EXPECT_FALSE(LevelUpView::LayOutMilestones({1, 5, 10}, 3, 40).laidOut) << "fewer than four milestones";
}

TEST(LevelUpPopIn, EveryRewardCountHasAPlaceAndTheCloseButtonAlwaysComes) {
  // The index is the number of rewards. Positions are centred on 0 and the gap shrinks as rewards
  // are added: 350, 320, then 260.
  const std::vector<std::vector<float>> places{{}, {0}, {-175, 175}, {-320, 0, 320}, {-390, -130, 130, 390}};
  // One reward waits 0.4 s and each further one adds 0.2 s, so four give 0.4 + 3 * 0.2 = 1.0; no
  // reward waits as long as one. Both tables need an entry for each count.
  const float closeDelays[] = {0.4f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (std::size_t n = 0; n < places.size(); ++n) {
    EXPECT_EQ(LevelUpView::RewardPositions(n), places[n]) << n;
    EXPECT_FLOAT_EQ(LevelUpView::CloseButtonDelay(n), closeDelays[n]) << n;
  }
}

}  // namespace
}  // namespace popup_testing

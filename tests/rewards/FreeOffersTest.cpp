/*
 * Checks when the free upgrade, the free plane and the free diamonds are offered, and that a
 * diamond claim is paid once. Each test starts the real game, shapes the board level, the fake
 * clock and the saved values, then asks the manager or controller concerned. The upgrade and plane
 * offers depend on the board, its level and the seconds since a saved moment. The diamonds follow
 * a saved remote offer and a count of claims left that is refilled by date. A claim lowers that
 * count at once, while its diamonds wait in the pending reward ledger until the shower pays them,
 * so the two have to survive a kill together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "board/SceneSwitch.h"
#include "support/ScriptedVideoAds.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "rewards/FreeDiamondManager.h"
#include "rewards/FreePlaneController.h"
#include "rewards/FreeUpgradeManager.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using main_screen_testing::MainScreenFixture;
using reward_testing::Board;
using reward_testing::Diamonds;
using Varkel::WindowID;

constexpr std::int64_t kDay = 86400;
// 2026-01-01 00:00 UTC, the fake clock's start.
constexpr std::int64_t kNewYear = 1767225600;

// The real game on a new install; the board's maximum plane level is raised
// as merges would raise it, and the clock is the fake device clock (no
// server sync, so the corrected time is the device's).
class FreeOffersTest : public MainScreenFixture {
 protected:
  static UserDataManager& Planes() { return *Board().UserDataManager(); }
  // Raises the maximum and does not lower it: a level at or below the current one does nothing, so
  // a test cannot use this to go back.
  static void RaiseMaxPlaneTo(int level) {
    if (level > Planes().MaxPlaneLevel()) Planes().SetPlaneLevel(level);
  }
  // Moves the device clock (and so the corrected time) to that moment.
  void SetNow(std::int64_t utcSeconds) {
    clock->SetUtcMillis(utcSeconds * 1000);
    host.Step();
  }
  static std::int64_t Now() { return GameStateManager::Instance().CurrentUTCTimeSeconds(); }
  // The main board, or the space event's, grown to that maximum plane level.
  void StartOnBoard(bool eventScene, int maxPlaneLevel) {
    // The level is raised after the scene switch so that it lands on the board then in play. The
    // three seconds let the switch finish before the check. A failed ASSERT here returns from this
    // helper only; the calling test goes on.
    StartGame();
    if (eventScene) {
      SceneSwitch::SwitchSences(LevelManager::LevelId::level_2);
      host.RunFor(3.0);
      ASSERT_FALSE(LevelManager::Instance().IsMainScene());
    }
    RaiseMaxPlaneTo(maxPlaneLevel);
  }
};

// ---- The free-upgrade offer ----

struct UpgradeCase {
  const char* name;
  bool eventScene;
  int maxPlaneLevel;
  // The bought plane's level below the shop's best level.
  int belowBest;
  // Seconds since the last offer on the corrected clock.
  std::int64_t sinceLastOffer;
  bool due;
};

class FreeUpgradeDue : public FreeOffersTest, public testing::WithParamInterface<UpgradeCase> {};

TEST_P(FreeUpgradeDue, DependsOnTheBoardTheRowAndTheTimeSinceTheLastOffer) {
  const UpgradeCase& c = GetParam();
  StartOnBoard(c.eventScene, c.maxPlaneLevel);
  const int best = Planes().MaxCanBuyPlaneLevel();
  // Every shipped chance passes; the rows' chances have a test of their own.
  FreeUpgradeManager offer({{0, 100, 1}, {1, 100, 1}, {2, 100, 2}});
  // Stamps the present as the last offer, so the case's seconds count from a known moment.
  offer.UpdateLastShowTime();
  SetNow(Now() + c.sinceLastOffer);

  EXPECT_EQ(offer.ShouldShowUpgrade(best - c.belowBest), c.due);
}

// The main board needs level 6 and the event board level 2. The wait is over at exactly 300
// seconds, not at 299, and a clock set back counts as not due. MainBelowSix waits 3000 seconds, so
// the level alone explains its refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeUpgradeDue,
    testing::Values(UpgradeCase{"MainAtSix", false, 6, 0, 300, true},
                    UpgradeCase{"MainBelowSix", false, 5, 0, 3000, false},
                    UpgradeCase{"EventAtTwo", true, 2, 0, 300, true},
                    UpgradeCase{"EventBelowTwo", true, 1, 0, 300, false},
                    UpgradeCase{"SecondRow", false, 8, 2, 300, true},
                    UpgradeCase{"NoRowThatFarBelow", false, 12, 3, 300, false},
                    UpgradeCase{"OneSecondTooEarly", false, 8, 0, 299, false},
                    UpgradeCase{"ClockWentBack", false, 8, 0, -600, false}),
    [](const testing::TestParamInfo<UpgradeCase>& param) { return std::string(param.param.name); });

// About 20 of 2000 rolls should pass at one in a hundred, and the bounds of 5 and 45 leave wide
// room around that. It also shows that asking does not stamp the offer time: otherwise the rolls
// after the first pass would fall within the 300 seconds.
TEST_F(FreeOffersTest, AFreeUpgradeRowOfNoChanceStillPassesAboutOnceInAHundred) {
  StartGame();
  RaiseMaxPlaneTo(8);
  FreeUpgradeManager offer({{0, 0, 1}});
  SetNow(Now() + 1000);
  engine::Random::Seed(7);
  int passed = 0;
  for (int roll = 0; roll < 2000; ++roll) passed += offer.ShouldShowUpgrade(Planes().MaxCanBuyPlaneLevel()) ? 1 : 0;
  EXPECT_GT(passed, 5);
  EXPECT_LT(passed, 45);
}

TEST_F(FreeOffersTest, TheLastFreeUpgradeOfferOutlivesARestart) {
  StartGame();
  RaiseMaxPlaneTo(8);
  Board().FreeUpgradeManager()->UpdateLastShowTime();
  const std::int64_t stamped = Now();
  // The stamp is written to disk before the simulated kill, so the new manager below has to get it
  // from the saved values and not from the old manager's memory.
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  engine::Prefs::SimulateKillAndRestart();

  FreeUpgradeManager next({{0, 100, 1}});
  EXPECT_EQ(next.LastShowFreeUpgradeTime(), stamped);
  SetNow(stamped + 299);
  EXPECT_FALSE(next.ShouldShowUpgrade(Planes().MaxCanBuyPlaneLevel()));
  SetNow(stamped + 300);
  EXPECT_TRUE(next.ShouldShowUpgrade(Planes().MaxCanBuyPlaneLevel()));
}

TEST_F(FreeOffersTest, TheEarnedFreeUpgradeCountStartsOverAfterAWholeDayAndCapsTheOffer) {
  StartGame();
  RaiseMaxPlaneTo(8);
  NativeDataManager::Instance().SetEarnedFreeUpgradeTimes(FreeUpgradeManager::MAX_EARNED_UPGRADE_TIMES);
  Board().FreeUpgradeManager()->UpdateLastShowTime();
  // An hour is well past the 300-second wait, so only the cap can refuse the offer.
  SetNow(Now() + 3600);
  FreeUpgradeManager capped({{0, 100, 1}});
  EXPECT_FALSE(capped.ShouldShowUpgrade(Planes().MaxCanBuyPlaneLevel())) << "five offers earned today";

  // The last offer is now 3600 + 86400 = 90000 seconds back, more than a whole day. The newly
  // built manager reports a count of 0, and the saved count is 0 too, so the reset is not just in
  // memory.
  SetNow(Now() + kDay);
  FreeUpgradeManager nextDay({{0, 100, 1}});
  EXPECT_EQ(nextDay.EarnedTimes(), 0);
  EXPECT_EQ(NativeDataManager::Instance().EarnedFreeUpgradeTimes(), 0);
  EXPECT_TRUE(nextDay.ShouldShowUpgrade(Planes().MaxCanBuyPlaneLevel()));
}

// ---- The free-plane offer ----

struct FreePlaneCase {
  const char* name;
  bool eventScene;
  int maxPlaneLevel;
  bool videoReady;
  // Seconds since the last free plane was granted.
  std::int64_t sinceLastGrant;
  bool offerPending;
  // The pending level afterwards (-1: none) and the notifications sent.
  int expectedLevel;
  int notifications;
};

class FreePlaneOffer : public FreeOffersTest, public testing::WithParamInterface<FreePlaneCase> {};

// One call both sets and withdraws the offer. With a video ready, a new offer needs a level above
// the board's threshold and enough time since the last grant; without a video a pending offer is
// taken back. A notification goes out only when the pending level changes.
TEST_P(FreePlaneOffer, IsSetOrWithdrawnByTheShopButtonsCheck) {
  const FreePlaneCase& c = GetParam();
  StartOnBoard(c.eventScene, c.maxPlaneLevel);
  testing_support::ScriptedVideoAds videos;
  // Without this call no video is ready, which is how the NoVideo cases are made.
  if (c.videoReady) videos.Fill();
  NativeDataManager::Instance().SetLastShowFreePlaneTime(std::to_string(Now() - c.sinceLastGrant));
  // Level 1 differs from the 7 the main table would offer at level 10, so finding 1 afterwards
  // proves that a pending offer is left alone and not set again.
  if (c.offerPending) GameStateManager::Instance().SetFreePlaneLevel(1);
  int sent = 0;
  // Registered after the setup, so setting the pending level above is not counted.
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_FREE_PLANE_STATE_CHANGE, Varkel::NotificationDelegate([&sent](const Varkel::Notification&) { ++sent; }));

  FreePlaneController().UpdateFreePlane();

  EXPECT_EQ(GameStateManager::Instance().FreePlaneLevel(), c.expectedLevel);
  EXPECT_EQ(sent, c.notifications);
}

// The shipped main table offers level 7 at maximum level 10, the event
// table level 1 at maximum level 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreePlaneOffer,
    testing::Values(FreePlaneCase{"MainAtTheThreshold", false, 7, true, 1000, false, -1, 0},
                    FreePlaneCase{"MainAboveTheThreshold", false, 10, true, 1000, false, 7, 1},
                    FreePlaneCase{"EventAboveItsThreshold", true, 2, true, 1000, false, 1, 1},
                    FreePlaneCase{"EventAtItsThreshold", true, 1, true, 1000, false, -1, 0},
                    FreePlaneCase{"TooSoonAfterTheLastGrant", false, 10, true, 299, false, -1, 0},
                    FreePlaneCase{"AlreadyPending", false, 10, true, 1000, true, 1, 0},
                    FreePlaneCase{"NoVideoWithdrawsIt", false, 10, false, 1000, true, -1, 1},
                    FreePlaneCase{"NoVideoNothingPending", false, 10, false, 1000, false, -1, 0}),
    [](const testing::TestParamInfo<FreePlaneCase>& param) { return std::string(param.param.name); });

TEST_F(FreeOffersTest, AFreePlaneIsOfferedOnlyAtALevelThePlayerHasBought) {
  StartGame();
  RaiseMaxPlaneTo(10);
  testing_support::ScriptedVideoAds videos;
  videos.Fill();
  // The list is indexed from 0, so entry 9 is the row for maximum level 10.
  const int offered = Board().CSVModelManager()->FreePlaneList()[9]->free_plane_level;
  // Level 10 and a ready video would otherwise bring an offer, as in the MainAboveTheThreshold
  // case; taking the offered level out of the bought planes is what stops it.
  Planes().BoughtPlaneDic().Remove(std::to_string(offered));

  FreePlaneController().UpdateFreePlane();

  EXPECT_FALSE(GameStateManager::Instance().IsFreePlaneValid());
}

// ---- The free diamonds ----

class FreeDiamondTest : public FreeOffersTest {
 protected:
  // The base offer behind the numbers below: three claims a day, five diamonds each.
  static constexpr const char* kOffer = R"({"enabled": true, "free_times": 3, "reward_diamonds": 5})";

  // The game over a store that already holds the remote offer.
  void StartWithOffer(const std::string& offer, const std::function<void()>& shapeStore = {}) {
    CommonDataManager::Instance().SetFreeDiamondBonusStr(offer);
    if (shapeStore) shapeStore();
    StartGame();
  }
  static FreeDiamondManager& Offer() { return *Board().FreeDiamondManager(); }
  static int ClaimsSaved() { return CommonDataManager::Instance().TodayFreeDiamondTimes(); }
};

// The synced flag is not set here, so the three claims come from the offer's free_times and do not
// wait for a trusted clock.
TEST_F(FreeDiamondTest, TheFirstUseHasTheDaysClaimsBeforeAnyRefill) {
  StartWithOffer(kOffer);
  EXPECT_TRUE(Offer().OpenFreeDimaondBonus());
  EXPECT_EQ(Offer().TodayFreeTimes(), 3);
  EXPECT_EQ(Offer().FreeDiamondBonus().reward_diamonds, 5);
}

TEST_F(FreeDiamondTest, WithoutAnOfferTheFreeDiamondsAreOff) {
  StartWithOffer("");
  EXPECT_FALSE(Offer().OpenFreeDimaondBonus());
  // With the clock marked as synced, a refill would be allowed, so the 0 comes from the absent
  // offer.
  Offer().HasSyncTimeSuccess = true;
  EXPECT_EQ(Offer().TodayFreeTimes(), 0);
}

// One field of the wrong type discards the whole record: the offer is off although its enabled
// field reads true. The received text stays in the store unchanged.
TEST_F(FreeDiamondTest, AnOfferThatDoesNotReadTurnsItOffAndIsKeptAsReceived) {
  const std::string broken = R"({"enabled": true, "free_times": "three", "reward_diamonds": 5})";
  StartWithOffer(broken);
  EXPECT_FALSE(Offer().OpenFreeDimaondBonus());
  EXPECT_EQ(Offer().FreeDiamondBonus().free_times, 0);
  EXPECT_EQ(CommonDataManager::Instance().FreeDiamondBonusStr(), broken);
  EXPECT_EQ(ClaimsSaved(), 0) << "no claims from a record that did not read";
}

// Each text has one negative number and one good one, and both fields must come out as 0, so a bad
// value refuses the offer as a whole. The manager is built on its own, without starting the game.
TEST_F(FreeDiamondTest, AnOfferOfNegativeDiamondsOrClaimsIsRefusedWithAnError) {
  for (const char* offer : {R"({"enabled": true, "free_times": 3, "reward_diamonds": -1000000})",
                            R"({"enabled": true, "free_times": -3, "reward_diamonds": 5})"}) {
    SCOPED_TRACE(offer);
    CommonDataManager::Instance().SetFreeDiamondBonusStr(offer);
    // A new capture in each round, so the second offer cannot pass on the error logged for the
    // first.
    engine::LogCapture log;
    FreeDiamondManager manager;
    manager.InitFreeDiamondManager();
    EXPECT_FALSE(manager.OpenFreeDimaondBonus());
    EXPECT_EQ(manager.FreeDiamondBonus().reward_diamonds, 0);
    EXPECT_EQ(manager.FreeDiamondBonus().free_times, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "is refused"));
  }
}

struct MidnightCase {
  const char* name;
  bool synced;
  int expectedClaims;
};

class FreeDiamondsAcrossMidnight : public FreeDiamondTest, public testing::WithParamInterface<MidnightCase> {};

TEST_P(FreeDiamondsAcrossMidnight, RefillOnlyWithATrustedClock) {
  const MidnightCase& c = GetParam();
  // A claim at 23:59 UTC.
  StartWithOffer(kOffer, [] { CommonDataManager::Instance().SetLastFreeDiamondTime(std::to_string(kNewYear)); });
  SetNow(kNewYear + kDay - 60);
  // One claim is left and the last claim time lies on the same date, so reading the count does not
  // refill it. The claim below then uses it up, and any claims seen after midnight must come from
  // a refill.
  CommonDataManager::Instance().SetTodayFreeDiamondTimes(1);
  ASSERT_EQ(Offer().TodayFreeTimes(), 1);
  Offer().RewardDiamond();
  ASSERT_EQ(ClaimsSaved(), 0);

  // 00:01 UTC the next day.
  SetNow(kNewYear + kDay + 60);
  Offer().HasSyncTimeSuccess = c.synced;
  EXPECT_EQ(Offer().TodayFreeTimes(), c.expectedClaims);
  EXPECT_EQ(Offer().TodayFreeTimes(), c.expectedClaims) << "the refill is once a date";
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeDiamondsAcrossMidnight,
                         testing::Values(MidnightCase{"Synced", true, 3}, MidnightCase{"NotSynced", false, 0}),
                         [](const testing::TestParamInfo<MidnightCase>& param) { return std::string(param.param.name); });

// The claim at 01:00 on the new date takes the count from 2 to 1 and marks that date as used. When
// the sync arrives later, the date no longer looks new, so the count stays at 1 and is not
// refilled to 3.
TEST_F(FreeDiamondTest, AClaimOnANewDateBeforeTheSyncLeavesThatDateWithoutARefill) {
  StartWithOffer(kOffer, [] { CommonDataManager::Instance().SetLastFreeDiamondTime(std::to_string(kNewYear)); });
  SetNow(kNewYear + kDay + 3600);
  CommonDataManager::Instance().SetTodayFreeDiamondTimes(2);
  ASSERT_EQ(Offer().TodayFreeTimes(), 2) << "not synced yet";
  Offer().RewardDiamond();

  Offer().HasSyncTimeSuccess = true;
  EXPECT_EQ(Offer().TodayFreeTimes(), 1);
}

TEST_F(FreeDiamondTest, AClaimIsPaidOnceByTheDiamondShower) {
  StartWithOffer(kOffer);
  const int before = Diamonds();
  ASSERT_EQ(Offer().TodayFreeTimes(), 3);
  Offer().RewardDiamond();
  // The claim is used up and saved at once, while the diamonds arrive only with the shower.
  EXPECT_EQ(ClaimsSaved(), 2);
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondAnimaView));
  host.RunFor(6.0);

  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondAnimaView));
  EXPECT_EQ(Diamonds(), before + 5);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
  // Two more seconds after the shower has closed and the ledger is empty would bring out a second
  // payment.
  host.RunFor(2.0);
  EXPECT_EQ(Diamonds(), before + 5);
}

// Stops the game between the claim and the payment. The balance has not moved yet, so the saved
// count of 2 and the ledger's record of 5 diamonds together have to carry the claim over the
// restart; losing one of them would cost the player the reward or give the claim back.
TEST_F(FreeDiamondTest, AKillBeforeTheShowerLandsKeepsTheClaimAndItsDiamondsTogether) {
  StartWithOffer(kOffer);
  const int before = Diamonds();
  ASSERT_EQ(Offer().TodayFreeTimes(), 3);
  Offer().RewardDiamond();
  ASSERT_EQ(Diamonds(), before);

  engine::Prefs::SimulateKillAndRestart();

  EXPECT_EQ(CommonDataManager::Instance().TodayFreeDiamondTimes(), 2);
  const auto records = PendingRewardLedger::Instance().Records();
  // Checked with ASSERT because the lines below read the first record, which an empty ledger would
  // not have.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "diamonds");
  EXPECT_EQ(records[0].payload.dump(), R"({"reason":"free_diamond_reward","count":5,"track":""})");
}

}  // namespace

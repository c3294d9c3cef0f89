/*
 * Drives the free bonus on a started game: which of two rows is offered, what a grant changes, how
 * a saved bonus comes back, when it ends and which interval is drawn. The controller's view model
 * holds the offer; its two save calls turn that into the running record in GameStateManager and
 * the saved text in NativeDataManager, or into planes on the waiting list. FreeBonusCounterHelper
 * reads the saved text back when it is built and later ends a bonus that has run out. The tests
 * share these singletons, so they set up the state first, clear the recorded notifications and
 * then act.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/random/Random.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "rewards/FreeBonusController.h"
#include "rewards/FreeBonusCounterHelper.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using main_screen_testing::MainScreenFixture;

constexpr int kProfitSeconds = 300;  // the shipped profit row: x2 for 300 s

// The real game on a new install, with the bus's free-bonus notifications
// kept in order ("42", "67").
class FreeBonusRulesTest : public MainScreenFixture {
 protected:
  // Listening begins last, so notifications from the start of the game and from raising the level
  // are not recorded. A level at or below the current maximum leaves the board as it is.
  void StartAtLevel(int maxPlaneLevel) {
    StartGame();
    UserDataManager& planes = *InstanceManager::Instance().UserDataManager();
    if (maxPlaneLevel > planes.MaxPlaneLevel()) planes.SetPlaneLevel(maxPlaneLevel);
    Listen();
  }
  // Both ids append to one list, so the tests can check the order across the two kinds and not
  // just their counts.
  void Listen() {
    for (std::uint32_t id : {NotifyConst::CMD_FREE_BONUS_PROFIT_CHANGE, NotifyConst::CMD_PROFIT_MULTIFY_CHANGED}) {
      Varkel::NotificationController::Instance().RegisterNotify(
          id, Varkel::NotificationDelegate(
                  [this, id](const Varkel::Notification&) { posted.push_back(std::to_string(id)); }));
    }
  }
  static std::int64_t Now() { return GameStateManager::Instance().CurrentUTCTimeSeconds(); }
  static const FreeBonusSaveModel& Running() { return GameStateManager::Instance().CurrentFreeBonus(); }
  // Goes through the game's own setter. Tests that check notifications clear the list afterwards,
  // so this setup does not count.
  static void SetRunning(std::int64_t startTime, int time, int rate) {
    GameStateManager::Instance().SetCurrentFreeBonus(FreeBonusSaveModel{startTime, time, rate, 1});
  }
  static std::string Stored() { return NativeDataManager::Instance().CurrentFreeBonus(); }
  static std::string StoredWaiting() { return NativeDataManager::Instance().WaitToPresentPlane(); }

  // Searches from the newest record back, so an earlier record of the same event does not hide the
  // latest one. A reference has to be returned even when nothing matches; the failure is recorded
  // first and the last record of any event stands in.
  const testing_support::BehaviorRecords::Record& LastRecord(const std::string& eventName) const {
    for (auto it = behaviour.All().rbegin(); it != behaviour.All().rend(); ++it) {
      if (it->event_name == eventName) return *it;
    }
    ADD_FAILURE() << "no " << eventName;
    return behaviour.Last();
  }

  std::vector<std::string> posted;
};

// ---- The offer ----

struct OfferCase {
  const char* name;
  // Saved "wait_to_present_box" text, and a list held only in memory.
  const char* stored;
  bool inMemoryOnly;
  bool profitRunning;
  // The offered row: 0, 1, or -1 for "either, by weight".
  int expectedRow;
};

class FreeBonusOffer : public FreeBonusRulesTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(FreeBonusOffer, FollowsTheWaitingPlanesAndTheRunningProfit) {
  const OfferCase& c = GetParam();
  StartAtLevel(6);
  GameStateManager& state = GameStateManager::Instance();
  if (c.inMemoryOnly) {
    // The saved text is emptied after the list is set, so nothing that setting the list may have
    // saved is left to explain the offer.
    state.SetWaitToPresentBox(std::vector<int>{5, 6});
    NativeDataManager::Instance().SetWaitToPresentPlane("");
  } else {
    NativeDataManager::Instance().SetWaitToPresentPlane(c.stored);
  }
  if (c.profitRunning) SetRunning(Now(), kProfitSeconds, 2);
  std::set<int> types;
  // The fixed seeds make the draws repeatable. Where the row is forced, all 40 seeds must agree;
  // where it is weighted, 40 draws are enough for both types to turn up.
  for (int seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(static_cast<std::uint64_t>(seed));
    const FreeBonusSaveModel offer = FreeBonusController().FreeBonusViewModel();
    // An offer has not begun, so its start time stays 0 until a grant stamps it.
    EXPECT_EQ(offer.StartTime, 0);
    types.insert(offer.Type);
  }
  if (c.expectedRow < 0) {
    EXPECT_EQ(types, (std::set<int>{1, 2})) << "both rows win now and then";
  } else {
    // Rows and types are numbered differently: the profit row has type 1 and the box row type 2.
    EXPECT_EQ(types, (std::set<int>{c.expectedRow == FreeBonusController::PROFIT_ID ? 1 : 2}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeBonusOffer,
    testing::Values(OfferCase{"NothingWaitingNoProfitPicksByWeight", "", false, false, -1},
                    OfferCase{"SavedPlanesWaitingOfferProfit", "[7,7]", false, false, 0},
                    OfferCase{"PlanesInMemoryOnlyOfferProfit", "", true, false, 0},
                    OfferCase{"RunningProfitOffersTheBox", "", false, true, 1},
                    OfferCase{"RunningProfitWinsOverWaitingPlanes", "[7]", false, true, 1}),
    [](const testing::TestParamInfo<OfferCase>& param) { return std::string(param.param.name); });

// ---- Grants ----

TEST_F(FreeBonusRulesTest, AWindowProfitGrantRestartsARunningOneAtTheOffersFullTime) {
  StartAtLevel(6);
  // 200 of 300 seconds are gone at x3. The grant takes over neither the 100 seconds left nor the
  // rate: the result is 300 seconds at x2 from now, where a spin grant would give 400 at x3.
  SetRunning(Now() - 200, kProfitSeconds, 3);
  posted.clear();
  FreeBonusController controller;
  controller.FreeBonusViewModel() = FreeBonusController::OfferOf(FreeBonusController::Row(FreeBonusController::PROFIT_ID));

  controller.SaveFreeBonus(true);

  EXPECT_EQ(Running(), (FreeBonusSaveModel{Now(), kProfitSeconds, 2, 1}));
  EXPECT_EQ(Stored(), Running().ToJson().dump());
  // The cleared record before it posts nothing.
  EXPECT_EQ(posted, (std::vector<std::string>{"42", "67"}));
}

TEST_F(FreeBonusRulesTest, ASpinProfitGrantAddsItsTimeToWhatIsLeftAtTheRunningRate) {
  StartAtLevel(6);
  // 100 s left of a x3 bonus.
  SetRunning(Now() - 200, 300, 3);
  posted.clear();
  FreeBonusController controller;
  // The offer is x2 for 300 seconds. The 100 seconds left are added to it, 100 + 300 = 400,
  // counted from a new start time, while the running x3 is kept over the offered x2.
  controller.FreeBonusViewModel() = FreeBonusSaveModel{0, 300, 2, 1};

  controller.SaveSpinFreeBonus(false);

  EXPECT_EQ(Running(), (FreeBonusSaveModel{Now(), 400, 3, 1}));
  EXPECT_EQ(posted, (std::vector<std::string>{"42", "67"}));
}

// With no bonus running there is no time to carry over and no rate to keep, so the offer's 300
// seconds and x2 are taken as they are.
TEST_F(FreeBonusRulesTest, ASpinProfitGrantWithoutARunningOneStartsTheOffer) {
  StartAtLevel(6);
  FreeBonusController controller;
  controller.FreeBonusViewModel() = FreeBonusSaveModel{0, 300, 2, 1};

  controller.SaveSpinFreeBonus(true);

  EXPECT_EQ(Running(), (FreeBonusSaveModel{Now(), 300, 2, 1}));
}

struct BoxCase {
  const char* name;
  bool fromSpin;
  bool fromAd;
  const char* reportedEvent;
  const char* reportedMethod;
};

class GoldBoxGrant : public FreeBonusRulesTest, public testing::WithParamInterface<BoxCase> {};

// Runs the same box offer through the window's and the spin's save call. They differ in the
// reported event, and the ad flag selects the reported method; the effect on the planes is the
// same.
TEST_P(GoldBoxGrant, AppendsFourHighLevelPlanesToTheSavedListAndLeavesTheProfitAlone) {
  const BoxCase& c = GetParam();
  StartAtLevel(6);
  SetRunning(Now() - 10, kProfitSeconds, 2);
  // The saved list is what counts, not the one in memory.
  GameStateManager::Instance().SetWaitToPresentBox(std::vector<int>{1, 1, 1});
  NativeDataManager::Instance().SetWaitToPresentPlane("[4]");
  // Running() returns a reference, so a copy is needed here; otherwise the later check would
  // compare the record with itself.
  const FreeBonusSaveModel before = Running();
  posted.clear();
  FreeBonusController controller;
  controller.FreeBonusViewModel() =
      FreeBonusController::OfferOf(FreeBonusController::Row(FreeBonusController::GOLDEN_BOX_ID));

  if (c.fromSpin) {
    controller.SaveSpinFreeBonus(c.fromAd);
  } else {
    controller.SaveFreeBonus(c.fromAd);
  }

  const std::vector<int> waiting = *GameStateManager::Instance().WaitToPresentBox();
  // One saved plane plus four new ones makes five; starting from the three in memory would make
  // seven. The assertion stops the test before the indexing below could run past a shorter list.
  ASSERT_EQ(waiting.size(), 5u);
  EXPECT_EQ(waiting[0], 4);
  // The shipped HighRandomPlane row of level 6 draws level 1 or 2.
  for (std::size_t i = 1; i < waiting.size(); ++i) EXPECT_TRUE(waiting[i] == 1 || waiting[i] == 2) << waiting[i];
  EXPECT_EQ(StoredWaiting(), nlohmann::ordered_json(waiting).dump());
  EXPECT_EQ(Running(), before);
  EXPECT_TRUE(posted.empty());
  ASSERT_EQ(SentCount(c.reportedEvent), 1);
  // The average covers the four new planes and leaves out the saved level 4. Draws of 1, 2, 2 and
  // 1 give 6 * 0.25 = 1.5.
  const double average = (waiting[1] + waiting[2] + waiting[3] + waiting[4]) * 0.25;
  const auto& record = LastRecord(c.reportedEvent);
  EXPECT_EQ(record.method, c.reportedMethod);
  EXPECT_EQ(record.reward_type, "plane");
  EXPECT_FLOAT_EQ(record.reward_plane_level_avg, static_cast<float>(average));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldBoxGrant,
    testing::Values(BoxCase{"WindowVideo", false, true, "get_reward_ufo", "ad"},
                    BoxCase{"WindowDiamonds", false, false, "get_reward_ufo", "gems"},
                    BoxCase{"SpinVideo", true, true, "get_reward_spin", "ad"}),
    [](const testing::TestParamInfo<BoxCase>& param) { return std::string(param.param.name); });

// ---- Restore, expiry and the interval ----

struct RestoreCase {
  const char* name;
  // Seconds since the saved bonus began, against its 300 s.
  std::int64_t elapsed;
  bool runs;
};

class FreeBonusRestore : public FreeBonusRulesTest, public testing::WithParamInterface<RestoreCase> {};

// A restored bonus keeps its original start time, so the seconds that passed while it was only
// saved count against it.
TEST_P(FreeBonusRestore, KeepsABonusWithTimeLeftAndSilentlyDropsOneWhoseTimeIsOver) {
  const RestoreCase& c = GetParam();
  StartAtLevel(6);
  // The running bonus is cleared before the saved text is written. In the other order, clearing
  // could overwrite the text the helper is meant to restore.
  GameStateManager::Instance().SetCurrentFreeBonus(FreeBonusSaveModel{});
  NativeDataManager::Instance().SetCurrentFreeBonus(
      FreeBonusSaveModel{Now() - c.elapsed, kProfitSeconds, 2, 1}.ToJson().dump());
  posted.clear();

  // Building the helper is the act under test: the restore happens in its constructor.
  FreeBonusCounterHelper helper;

  if (c.runs) {
    EXPECT_EQ(Running(), (FreeBonusSaveModel{Now() - c.elapsed, kProfitSeconds, 2, 1}));
    EXPECT_EQ(posted, (std::vector<std::string>{"42", "67"}));
  } else {
    EXPECT_EQ(Running(), FreeBonusSaveModel{});
    EXPECT_EQ(Stored(), FreeBonusSaveModel{}.ToJson().dump());
    EXPECT_TRUE(posted.empty());
  }
}

// At 299 of 300 seconds one is left and the bonus runs on; at exactly 300 it is dropped. The check
// on a running bonus is one second more lenient and still accepts 300.
INSTANTIATE_TEST_SUITE_P(Cases, FreeBonusRestore,
                         testing::Values(RestoreCase{"OneSecondLeft", 299, true},
                                         RestoreCase{"ExactlyOver", 300, false},
                                         RestoreCase{"LongOver", 5000, false}),
                         [](const testing::TestParamInfo<RestoreCase>& param) { return std::string(param.param.name); });

// The text is valid JSON, but its StartTime is a string where a number belongs. The failed read
// logs an error naming the saved key and does not write an empty record over the text.
TEST_F(FreeBonusRulesTest, AnUnreadableSavedBonusReadsAsNoneAndStaysUntilTheNextSave) {
  StartAtLevel(6);
  GameStateManager::Instance().SetCurrentFreeBonus(FreeBonusSaveModel{});
  NativeDataManager::Instance().SetCurrentFreeBonus("{\"StartTime\":\"soon\"}");

  FreeBonusCounterHelper helper;

  EXPECT_EQ(Running(), FreeBonusSaveModel{});
  EXPECT_EQ(Stored(), "{\"StartTime\":\"soon\"}");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "current_free_bonus"));
}

TEST_F(FreeBonusRulesTest, ARunningProfitEndsOnlyAfterItsLastSecond) {
  StartAtLevel(6);
  // Built before the bonus is set, because the constructor's restore would already drop a bonus
  // whose elapsed time equals its length.
  FreeBonusCounterHelper helper;
  SetRunning(Now() - kProfitSeconds, kProfitSeconds, 2);
  posted.clear();

  helper.CheckFreeBonusIsValid();
  EXPECT_TRUE(Running().IsProfitType()) << "elapsed equal to its time still runs";
  EXPECT_TRUE(posted.empty());

  // 301 seconds elapsed against 300 is the first second at which the check ends the bonus. Unlike
  // the silent drop on restore, this posts both notifications.
  SetRunning(Now() - kProfitSeconds - 1, kProfitSeconds, 2);
  helper.CheckFreeBonusIsValid();
  EXPECT_EQ(Running(), FreeBonusSaveModel{});
  EXPECT_EQ(Stored(), FreeBonusSaveModel{}.ToJson().dump());
  EXPECT_EQ(posted, (std::vector<std::string>{"42", "67"}));
}

TEST_F(FreeBonusRulesTest, TheIntervalIsThirtyToEightyNineSecondsOrFiveWithTheDebugSwitch) {
  StartAtLevel(6);
  FreeBonusCounterHelper helper;
  std::set<int> seen;
  // The set is ordered, so its ends are the smallest and largest draw. With 60 possible values,
  // 2000 draws miss one of the ends with a negligible chance.
  for (int i = 0; i < 2000; ++i) seen.insert(helper.UpdateFreeBonusInterval());
  EXPECT_EQ(*seen.begin(), 30);
  EXPECT_EQ(*seen.rbegin(), 89);
  // EXPECT_EQ takes its arguments by reference, so the field is read after the call beside it has
  // stored the new interval, whichever argument is evaluated first.
  EXPECT_EQ(helper.NextShowFreeBonusInterval, helper.UpdateFreeBonusInterval());

  DebugManager::Instance().SetIsDebug(true);
  // The test turns on both the general debug flag and this switch; whether they have an effect is
  // decided at compile time by GAME_DEV_TOOLS.
  DebugManager::Instance().SetConfig(static_cast<int>(DebugName::FreeBonus_Debug_4), true);
  for (int i = 0; i < 20; ++i) {
#ifdef GAME_DEV_TOOLS
    EXPECT_EQ(helper.UpdateFreeBonusInterval(), 5);
#else
    EXPECT_GE(helper.UpdateFreeBonusInterval(), 30) << "release builds ignore the switch";
#endif
  }
}

}  // namespace

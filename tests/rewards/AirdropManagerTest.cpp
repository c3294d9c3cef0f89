/*
 * Drives AirdropManager alone, on a clock set by hand, to check when its daily box (index 0) and
 * video box (index 1) can be claimed and what is saved about them. A test enters a scene, puts a
 * saved list in place if it needs one, and only then builds the manager, because building reads
 * the save, may refresh it and writes it back. After that it claims, moves the clock and compares
 * the state, the refresh notifications and the exact saved text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "rewards/AirdropManager.h"
#include "support/SaveStoreFixture.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

constexpr std::int64_t kStart = 1767225600;  // 2026-01-01

CSVModelManager::RowList<AirdropModel> NoRows() { return {}; }

// The free boxes of a board on their own, without box rows: a claim opens
// nothing (and says so), which leaves the boxes' state to look at.
class AirdropManagerTest : public testing_support::SaveStoreFixture {
 protected:
  // The listener is registered before a manager exists, so a refresh sent while one is being built
  // is counted too.
  AirdropManagerTest() {
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_FREE_AIRDROP_REFRESH, Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++refreshes; }));
    SetNow(kStart);
  }
  // Has to come before the manager is built: the scene sets how long the boxes take to return, and
  // the sync flag decides whether the clock may be used at all.
  void Enter(const char* scene, bool synced) {
    EnterScene(scene);
    LevelManager::Instance().GetCurrentLevel();
    GameStateManager::Instance().HasSyncTimeSuccess = synced;
  }
  static void SetNow(std::int64_t seconds) { GameStateManager::Instance().currentUTCTimeSeconds = seconds; }
  // Moves the clock without running a frame, so the manager learns of the passed time when it is
  // next called.
  static void Wait(std::int64_t seconds) { SetNow(GameStateManager::Instance().CurrentUTCTimeSeconds() + seconds); }

  int refreshes = 0;
  engine::LogCapture log;
};

struct Step {
  enum Kind { ClaimDaily, ClaimVideo, Wait } kind;
  // Read for Wait steps only; claims leave it at zero.
  std::int64_t seconds = 0;
};

struct FreeBoxCase {
  const char* name;
  const char* scene;
  bool synced;
  std::vector<Step> steps;
  FreeAirdropStatus status;
  // Seconds until both boxes return, counted from the daily claim; zero when the daily box is on
  // offer or the clock is not synced.
  std::int64_t countDown;
  int refreshes;
};

class FreeBoxStates : public AirdropManagerTest, public testing::WithParamInterface<FreeBoxCase> {};

TEST_P(FreeBoxStates, FollowTheDailyClaimAndTheBoardsRefreshTime) {
  const FreeBoxCase& c = GetParam();
  Enter(c.scene, c.synced);
  AirdropManager airdrops(NoRows());
  for (const Step& step : c.steps) {
    if (step.kind == Step::Wait) {
      Wait(step.seconds);
    } else {
      airdrops.GetFreeAirdropReward(step.kind == Step::ClaimDaily ? 0 : 1);
    }
  }

  EXPECT_EQ(airdrops.FreeAirDropCountDown(), c.countDown);
  EXPECT_EQ(airdrops.CurFreeAirdropStatus(), c.status);
  // The two buttons follow the status and exclude each other; during the countdown neither shows.
  EXPECT_EQ(airdrops.ShowDailyButton(), c.status == FreeAirdropStatus::free_to_claim);
  EXPECT_EQ(airdrops.ShowVideoButton(), c.status == FreeAirdropStatus::ad_to_claim);
  // Checked after the queries above, since a deadline passed in the last Wait can only be noticed
  // through them.
  EXPECT_EQ(refreshes, c.refreshes);
}

constexpr const char* kMain = "MainScene";
constexpr const char* kSpace = "SpaceEventScene";
using S = Step;

// The deadline hangs on the daily claim alone. In TheVideoClaimKeepsTheDailyDeadline 1000 + 500
// seconds pass after it, leaving 86400 - 1500 = 84900, although the video box was claimed in
// between. The deadline second itself counts as reached: 86399 leaves 1 and 86400 brings the boxes
// back. The event board does the same at 43200.
INSTANTIATE_TEST_SUITE_P(
    Clocks, FreeBoxStates,
    testing::Values(
        FreeBoxCase{"AFreshBoardOffersTheDailyBox", kMain, true, {}, FreeAirdropStatus::free_to_claim, 0, 0},
        FreeBoxCase{"TheDailyClaimOffersTheVideoBox", kMain, true, {{S::ClaimDaily}}, FreeAirdropStatus::ad_to_claim,
                    86400, 0},
        FreeBoxCase{"TheVideoClaimKeepsTheDailyDeadline",
                    kMain,
                    true,
                    {{S::ClaimDaily}, {S::Wait, 1000}, {S::ClaimVideo}, {S::Wait, 500}},
                    FreeAirdropStatus::countdown,
                    84900,
                    0},
        FreeBoxCase{"OneSecondBeforeTheMainDeadline",
                    kMain,
                    true,
                    {{S::ClaimDaily}, {S::ClaimVideo}, {S::Wait, 86399}},
                    FreeAirdropStatus::countdown,
                    1,
                    0},
        FreeBoxCase{"TheMainDeadlineBringsBothBack",
                    kMain,
                    true,
                    {{S::ClaimDaily}, {S::ClaimVideo}, {S::Wait, 86400}},
                    FreeAirdropStatus::free_to_claim,
                    0,
                    1},
        FreeBoxCase{"AnEventBoardRefreshesAfterTwelveHours",
                    kSpace,
                    true,
                    {{S::ClaimDaily}, {S::ClaimVideo}, {S::Wait, 43200}},
                    FreeAirdropStatus::free_to_claim,
                    0,
                    1},
        FreeBoxCase{"AnUnsyncedClockOffersNothingAndCountsNothing", kMain, false, {}, FreeAirdropStatus::countdown, 0,
                    0}),
    [](const testing::TestParamInfo<FreeBoxCase>& param) { return std::string(param.param.name); });

// Spells out the saved JSON character by character, because the tests compare whole strings: key
// order and the lack of spaces matter. The video box's time is fixed at zero, as its claim is not
// stamped.
std::string SavedList(bool dailyEnabled, std::int64_t dailyTime, bool videoEnabled) {
  return std::string(R"([{"freeBoxIndex":0,"enabled":)") + (dailyEnabled ? "true" : "false") +
         R"(,"lastGetRewardTime":)" + std::to_string(dailyTime) + R"(},{"freeBoxIndex":1,"enabled":)" +
         (videoEnabled ? "true" : "false") + R"(,"lastGetRewardTime":0}])";
}

TEST_F(AirdropManagerTest, ANewBoardSavesItsTwoFreeBoxes) {
  // An unsynced clock does not keep a new list from being created and saved.
  Enter(kMain, false);
  AirdropManager airdrops(NoRows());
  EXPECT_EQ(NativeDataManager::Instance().AirdropSaveModelListStr(), SavedList(true, 0, true));
}

TEST_F(AirdropManagerTest, ASavedListPastItsDeadlineIsRefreshedWhenBuiltOnASyncedClock) {
  Enter(kMain, true);
  // 90000 seconds ago is 3600 past the main board's 86400, so the refresh is due at once.
  NativeDataManager::Instance().SetAirdropSaveModelListStr(SavedList(false, kStart - 90000, false));

  AirdropManager airdrops(NoRows());

  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(airdrops.ShowDailyButton());
  // A refresh enables both boxes but leaves the old claim time as it was.
  EXPECT_EQ(NativeDataManager::Instance().AirdropSaveModelListStr(), SavedList(true, kStart - 90000, true));
}

TEST_F(AirdropManagerTest, OnlyTheDailyClaimStampsTheTimeAndEachClaimIsSaved) {
  Enter(kMain, true);
  AirdropManager airdrops(NoRows());
  airdrops.GetFreeAirdropReward(0);
  Wait(60);
  airdrops.GetFreeAirdropReward(1);
  // The video claim came at kStart + 60, yet the saved time is still that of the daily claim.
  EXPECT_EQ(NativeDataManager::Instance().AirdropSaveModelListStr(), SavedList(false, kStart, false));
}

TEST_F(AirdropManagerTest, ASavedListThatDoesNotHoldTheTwoBoxesIsSaidAndStartedOver) {
  Enter(kMain, true);
  // In turn: an array whose entries are not objects, a list lacking the daily box, and JSON that
  // is no array.
  for (const char* text : {"[1,2]", R"([{"freeBoxIndex":1,"enabled":true,"lastGetRewardTime":0}])", R"({"a":1})"}) {
    NativeDataManager::Instance().SetAirdropSaveModelListStr(text);
    AirdropManager airdrops(NoRows());
    EXPECT_TRUE(airdrops.ShowDailyButton()) << text;
    EXPECT_EQ(NativeDataManager::Instance().AirdropSaveModelListStr(), SavedList(true, 0, true)) << text;
  }
  // The log gathers over the whole loop, so three bad texts give three errors, one each.
  EXPECT_EQ(log.Count(engine::LogType::Error), 3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "air_drop_save_model_list"));
}

TEST_F(AirdropManagerTest, ABoxWithoutARowOpensNothingAndSaysSo) {
  Enter(kMain, true);
  AirdropManager airdrops(NoRows());
  airdrops.GetDiamondAirdropReward(2);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace

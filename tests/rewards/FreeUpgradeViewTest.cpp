/*
 * Plays the free-upgrade window inside the running game and checks what the ways out of it leave
 * behind. OpenOffer starts the game, opens the window, sends the command for a level 1 plane and
 * keeps its cell, so it must run before a test taps a part or reads that cell. The tests then tap
 * through the screen, let time pass and look at the plane's level, the diamonds, the reported task
 * and the reward ledger. The last test starts from a saved ledger record instead and expects the
 * level on the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "board/CurrencyManager.h"
#include "board/UserDataManager.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/MSTaskManager.h"
#include "rewards/FreeUpgradeView.h"
#include "rewards/PendingRewardLedger.h"
#include "support/ScriptedVideoAds.h"
#include "ui/GameUIUtils.h"
#include "engine/ui/Label.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/UICenterMasterManager.h"
#include "support/KeptShot.h"

namespace {

using main_screen_testing::MainScreenFixture;
using reward_testing::Diamonds;
using Varkel::WindowID;

constexpr WindowID kOffer = WindowID::WindowID_FreeUpgradeView;

// The real game on a new install (the shop's best plane is level 1, whose
// row upgrades by one level); the offer opens as a shop purchase opens it.
class FreeUpgradeViewTest : public MainScreenFixture {
 protected:
  // videoReady: a video is ready and ends with its reward.
  void OpenOffer(bool videoReady) {
    PlainWindows({WindowID::WindowID_DiamondShopView});
    // Recording is switched on before the start, so reports sent while the game boots are kept as
    // well and TaskCounted has a list to search.
    MSTaskManager::Instance().RecordReportsForTesting();
    StartGame();
    videos.emplace();
    if (videoReady) videos->Fill();
    GameUIUtils::OnShowWindow(kOffer);
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FREE_UPGRADE_PLANE, {1});
    // A fatal assertion leaves just this helper, not the test that called it; cell then keeps its
    // -1.
    ASSERT_NE(View(), nullptr);
    // The cell is copied out of the window because the tests read the plane's level after the
    // window has closed, when View() can't be asked.
    cell = View()->CurrentPlanePos();
    host.RunFor(0.6);
  }
  static FreeUpgradeView* View() {
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<FreeUpgradeView>(kOffer);
  }
  // An empty cell gives 0, so a missing plane can't be mistaken for one at level 1.
  static int LevelOn(int cell) {
    const auto* plane = InstanceManager::Instance().UserDataManager()->UserOwnedPlaneDic().Find(std::to_string(cell));
    return plane != nullptr ? (*plane)->OwnedPlaneLevel : 0;
  }
  void TapPart(const char* name) {
    host.Tap(ScreenOf(*View()->GetObject(name)));
    host.Step(2);
  }
  static bool TaskCounted() {
    const auto reports = MSTaskManager::Instance().RecordedReports();
    return std::find(reports.begin(), reports.end(), "MSDoFreeUpgradePlaneTask()") != reports.end();
  }

  // SKYPORT_OFFER_SHOTS=<dir> keeps a picture of the window.
  void KeepShot(const std::string& name) {
    testing_support::KeepShot(host.runtime(), "SKYPORT_OFFER_SHOTS", name);
  }

  std::optional<testing_support::ScriptedVideoAds> videos;
  int cell = -1;
};

TEST_F(FreeUpgradeViewTest, TheBoughtPlaneTakesItsReservedCellAtOnce) {
  OpenOffer(true);
  ASSERT_GE(cell, 0);
  EXPECT_EQ(LevelOn(cell), 1);
  EXPECT_EQ(View()->UpgradePlaneStr(), "1_2");
  EXPECT_TRUE(View()->GetObject("_WatchAdBtn")->ActiveInHierarchy());
  EXPECT_TRUE(View()->GetObject("_DiamondBtn")->ActiveInHierarchy());
  KeepShot("offer");
}

TEST_F(FreeUpgradeViewTest, AWatchedVideoUpgradesThePlaneAndCountsTheTask) {
  OpenOffer(true);
  TapPart("_WatchAdBtn");
  host.RunFor(0.5);
  ASSERT_TRUE(View() != nullptr && View()->GainUpgrade());
  EXPECT_FALSE(View()->GetObject("_WatchAdBtn")->ActiveInHierarchy());
  // 0.5, 1.2 and 1.8 seconds make 3.5 after the tap, past the 2.5 the window stays after the
  // grant; the picture falls in between, at about 1.7 seconds.
  host.RunFor(1.2);
  KeepShot("upgraded");
  host.RunFor(1.8);

  EXPECT_FALSE(GameUIUtils::IsShowWindow(kOffer)) << "it closes itself 2.5 s after the grant";
  EXPECT_EQ(LevelOn(cell), 2);
  EXPECT_TRUE(TaskCounted());
  // The grant stays recorded until it is paid; an empty ledger shows that the next start has
  // nothing to pay a second time.
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(FreeUpgradeViewTest, ThreeDiamondsUpgradeThePlaneWithoutTheTask) {
  OpenOffer(false);
  // A price of 3 out of 5 leaves the 2 checked below, which also shows that the new game began
  // with none.
  CurrencyManager::Instance().AddUserDiamond("test", 5, "");
  TapPart("_DiamondBtn");
  host.RunFor(3.5);

  EXPECT_EQ(Diamonds(), 2);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kOffer));
  EXPECT_EQ(LevelOn(cell), 2);
  EXPECT_FALSE(TaskCounted());
}

TEST_F(FreeUpgradeViewTest, TooFewDiamondsOpenTheDiamondShopAndGrantNothing) {
  OpenOffer(false);
  TapPart("_DiamondBtn");
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  EXPECT_FALSE(View()->GainUpgrade());
}

TEST_F(FreeUpgradeViewTest, WithoutAVideoTheVideoButtonDoesNothing) {
  OpenOffer(false);
  TapPart("_WatchAdBtn");
  host.RunFor(1.0);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kOffer));
  EXPECT_FALSE(View()->GainUpgrade());
  // GainUpgrade alone would not tell a refused tap from a video that played without a reward, so
  // the plays are counted too.
  EXPECT_EQ(videos->Plays(), 0);
}

TEST_F(FreeUpgradeViewTest, ClosingWithoutAGrantLeavesTheBoughtLevel) {
  OpenOffer(true);
  GameUIUtils::OnCloseWindow(kOffer);
  host.RunFor(0.5);
  EXPECT_EQ(LevelOn(cell), 1);
}

// The offer shows its way out: "No thanks" under the two buttons, which
// closes it as the dark panel does and keeps the bought level.
TEST_F(FreeUpgradeViewTest, NoThanksIsShownAndDeclinesTheOffer) {
  OpenOffer(true);
  engine::GameObject* decline = View()->GetObject(FreeUpgradeView::NO_THANKS_BUTTON);
  ASSERT_NE(decline, nullptr);
  EXPECT_TRUE(decline->ActiveInHierarchy());
  EXPECT_EQ(decline->GetComponent<engine::Label>()->Text(), "No thanks");
  KeepShot("free_upgrade_offer");

  TapPart(FreeUpgradeView::NO_THANKS_BUTTON);
  host.RunFor(0.5);

  EXPECT_FALSE(GameUIUtils::IsShowWindow(kOffer));
  EXPECT_EQ(videos->Plays(), 0);
  EXPECT_EQ(LevelOn(cell), 1);
}

TEST_F(FreeUpgradeViewTest, AKillDuringTheUpgradeLeavesItRecordedForTheNextStart) {
  OpenOffer(true);
  TapPart("_WatchAdBtn");
  host.RunFor(1.0);
  // The kill has to fall between the tap and the close: after 1.0 second the window still stands,
  // so the upgrade isn't finished.
  ASSERT_TRUE(GameUIUtils::IsShowWindow(kOffer));

  engine::Prefs::SimulateKillAndRestart();

  const auto records = PendingRewardLedger::Instance().Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "free_upgrade");
  // The payload names the level to reach, 2, rather than a step of one.
  EXPECT_EQ(records[0].payload.dump(), "{\"cell\":" + std::to_string(cell) + ",\"level\":2}");
}

TEST_F(FreeUpgradeViewTest, TheNextStartPutsTheUpgradeAKillLeftOnItsCell) {
  StartGame([] {
    // The save is seeded by hand with one record of the kind and payload shape the kill test
    // finds, and with next_id one above the id in use.
    CommonDataManager::Instance().SetPendingRewardRecords(
        R"({"next_id":2,"records":[{"id":1,"level":1,"event":"none","kind":"free_upgrade",)"
        R"("payload":{"cell":2,"level":2}}]})");
    CustomPlayerPrefs::Instance().SaveToDisk(true);
  });
  host.RunFor(1.0);

  EXPECT_EQ(LevelOn(2), 2);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

}  // namespace

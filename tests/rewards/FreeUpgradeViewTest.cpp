#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "ads/VideoAdsManager.h"
#include "board/CurrencyManager.h"
#include "board/UserDataManager.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "engine/render/OffscreenRenderer.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/MSTaskManager.h"
#include "rewards/FreeUpgradeView.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/UICenterMasterManager.h"

namespace {

using main_screen_testing::MainScreenFixture;
using reward_testing::Diamonds;
using Varkel::WindowID;

constexpr WindowID kOffer = WindowID::WindowID_FreeUpgradeView;

// The real game on a new install (the shop's best plane is level 1, whose
// row upgrades by one level); the offer opens as a shop purchase opens it.
class FreeUpgradeViewTest : public MainScreenFixture {
 protected:
  void OpenOffer(std::optional<AdResult> videoAnswer) {
    PlainWindows({WindowID::WindowID_DiamondShopView});
    StartGame();
    VideoAdsManager::Instance().SetReadyForTesting(AdPlaceName::free_upgrade, videoAnswer.has_value());
    VideoAdsManager::Instance().SetShowResultForTesting(videoAnswer);
    GameUIUtils::OnShowWindow(kOffer);
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FREE_UPGRADE_PLANE, {1});
    ASSERT_NE(View(), nullptr);
    cell = View()->CurrentPlanePos();
    host.RunFor(0.6);
  }
  static FreeUpgradeView* View() {
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<FreeUpgradeView>(kOffer);
  }
  static int LevelOn(int cell) {
    const auto* plane = InstanceManager::Instance().UserDataManager()->UserOwnedPlaneDic().Find(std::to_string(cell));
    return plane != nullptr ? (*plane)->OwnedPlaneLevel : 0;
  }
  void TapPart(const char* name) {
    host.Tap(ScreenOf(*View()->GetObject(name)));
    host.Step(2);
  }
  static bool TaskCounted() {
    const auto& reports = MSTaskManager::Instance().ShopReports();
    return std::find(reports.begin(), reports.end(), "MSDoFreeUpgradePlaneTask()") != reports.end();
  }

  // SKYPORT_OFFER_SHOTS=<dir> keeps a picture of the window.
  void KeepShot(const std::string& name) {
    const char* dir = std::getenv("SKYPORT_OFFER_SHOTS");
    if (dir == nullptr || *dir == '\0') return;
    std::filesystem::create_directories(dir);
    engine::OffscreenRenderer renderer;
    renderer.SaveScreenshot(host.runtime(), (std::filesystem::path(dir) / (name + ".png")).string());
  }

  int cell = -1;
};

TEST_F(FreeUpgradeViewTest, TheBoughtPlaneTakesItsReservedCellAtOnce) {
  OpenOffer(AdResult::AD_SUCCESS);
  ASSERT_GE(cell, 0);
  EXPECT_EQ(LevelOn(cell), 1);
  EXPECT_EQ(View()->UpgradePlaneStr(), "1_2");
  EXPECT_TRUE(View()->GetObject("_WatchAdBtn")->ActiveInHierarchy());
  EXPECT_TRUE(View()->GetObject("_DiamondBtn")->ActiveInHierarchy());
  KeepShot("offer");
}

TEST_F(FreeUpgradeViewTest, AWatchedVideoUpgradesThePlaneAndCountsTheTask) {
  OpenOffer(AdResult::AD_SUCCESS);
  TapPart("_WatchAdBtn");
  host.RunFor(0.5);
  ASSERT_TRUE(View() != nullptr && View()->GainUpgrade());
  EXPECT_FALSE(View()->GetObject("_WatchAdBtn")->ActiveInHierarchy());
  host.RunFor(1.2);
  KeepShot("upgraded");
  host.RunFor(1.8);

  EXPECT_FALSE(GameUIUtils::IsShowWindow(kOffer)) << "it closes itself 2.5 s after the grant";
  EXPECT_EQ(LevelOn(cell), 2);
  EXPECT_TRUE(TaskCounted());
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(FreeUpgradeViewTest, ThreeDiamondsUpgradeThePlaneWithoutTheTask) {
  OpenOffer(std::nullopt);
  CurrencyManager::Instance().AddUserDiamond("test", 5, "");
  TapPart("_DiamondBtn");
  host.RunFor(3.5);

  EXPECT_EQ(Diamonds(), 2);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kOffer));
  EXPECT_EQ(LevelOn(cell), 2);
  EXPECT_FALSE(TaskCounted());
}

TEST_F(FreeUpgradeViewTest, TooFewDiamondsOpenTheDiamondShopAndGrantNothing) {
  OpenOffer(std::nullopt);
  TapPart("_DiamondBtn");
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  EXPECT_FALSE(View()->GainUpgrade());
}

TEST_F(FreeUpgradeViewTest, WithoutAVideoTheVideoButtonDoesNothing) {
  OpenOffer(std::nullopt);
  TapPart("_WatchAdBtn");
  host.RunFor(1.0);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kOffer));
  EXPECT_FALSE(View()->GainUpgrade());
  EXPECT_TRUE(VideoAdsManager::Instance().ShownPlaces().empty());
}

TEST_F(FreeUpgradeViewTest, ClosingWithoutAGrantLeavesTheBoughtLevel) {
  OpenOffer(AdResult::AD_SUCCESS);
  GameUIUtils::OnCloseWindow(kOffer);
  host.RunFor(0.5);
  EXPECT_EQ(LevelOn(cell), 1);
}

TEST_F(FreeUpgradeViewTest, AKillDuringTheUpgradeLeavesItRecordedForTheNextStart) {
  OpenOffer(AdResult::AD_SUCCESS);
  TapPart("_WatchAdBtn");
  host.RunFor(1.0);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(kOffer));

  engine::Prefs::SimulateKillAndRestart();

  const auto records = PendingRewardLedger::Instance().Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "free_upgrade");
  EXPECT_EQ(records[0].payload.dump(), "{\"cell\":" + std::to_string(cell) + ",\"level\":2}");
}

TEST_F(FreeUpgradeViewTest, TheNextStartPutsTheUpgradeAKillLeftOnItsCell) {
  StartGame([] {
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

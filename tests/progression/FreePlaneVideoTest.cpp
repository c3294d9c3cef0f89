/*
 * Plays the plane shop's free-plane offer from the tap on its row, through a scripted video, to
 * the plane, the parking cell, the tutorial tasks and the logged event. OpenOnFreePlane builds the
 * scene and records how many cells and level 1 planes there were, and later assertions compare
 * against those two counts. The video's answer is held back, so a test can look at the pending
 * state between the tap and ReleaseHeld. Nothing may be tapped before OpenOnFreePlane has run,
 * because the game and the video script start there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlaneShopFixture.h"
#include "board/GameStateManager.h"
#include "board/PositionManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "quests/MSTaskManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "support/AnalyticsRecords.h"
#include "support/ScriptedVideoAds.h"

namespace progression_testing {
namespace {

using Varkel::WindowID;

// The free-plane offer names level 1 and the shop is open on it; a video is
// ready (unless the test says otherwise) and ends as scripted.
class FreePlaneVideoTest : public PlaneShopFixture {
 protected:
  // rewarded: how the video ends (none: never).
  void OpenOnFreePlane(std::optional<bool> rewarded, bool videoReady = true) {
    PlainWindows({WindowID::WindowID_ToastView});
    MSTaskManager::Instance().RecordReportsForTesting();
    StartGame();
    // The level is read as an int from the first parameter; any_cast throws if the sender packs
    // another type.
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_CONGRA_PLANE_LEVEL, Varkel::NotificationDelegate([this](const Varkel::Notification& sent) {
          congratulated.push_back(std::any_cast<int>(sent.param.at(0)));
        }));
    videos.emplace();
    if (videoReady) videos->Fill();
    videos->AnswerPlays(rewarded);
    videos->HoldAnswers(true);
    GameStateManager::Instance().SetFreePlaneLevel(1);
    OpenShop();
    // A fatal assertion leaves this helper but not the test that called it, so the counts below
    // then stay 0.
    ASSERT_TRUE(IsActive(InRow(1, "_FreeContent")));
    ASSERT_FALSE(IsActive(InRow(1, "_BuyButtonContent")));
    freeCells = FreeCells();
    planes = Planes().GetCurPlaneNumByLevel(1);
  }
  static int FreeCells() {
    return static_cast<int>(InstanceManager::Instance().PositionManager()->EmptyPositionList().size());
  }
  int Shown() const { return videos->Plays(); }
  static bool Logged(const std::string& event, const std::string& value) {
    for (const auto& logged : testing_support::StatisticsEvents()) {
      if (logged.event == event && logged.parameterValue == value) return true;
    }
    return false;
  }

  // Empty until OpenOnFreePlane fills it, so that the script is built after StartGame and not
  // together with the fixture.
  std::optional<testing_support::ScriptedVideoAds> videos;
  int freeCells = 0;
  int planes = 0;
  std::vector<int> congratulated;
};

TEST_F(FreePlaneVideoTest, AFinishedVideoPutsTheFreePlaneOnItsReservedCell) {
  OpenOnFreePlane(true);
  TapInRow(1, "_FreeContent");
  EXPECT_EQ(FreeCells(), freeCells - 1) << "the cell is reserved before the video";
  EXPECT_TRUE(ShopPlaneItem::IsFreePlanePending());
  videos->ReleaseHeld();
  host.Step(3);

  EXPECT_FALSE(ShopPlaneItem::IsFreePlanePending());
  EXPECT_EQ(Planes().GetCurPlaneNumByLevel(1), planes + 1);
  // The plane takes over the reserved cell instead of a second one: 5 free cells become 4 at the
  // tap and are still 4 here.
  EXPECT_EQ(FreeCells(), freeCells - 1);
  EXPECT_EQ(congratulated, std::vector<int>{1});
  EXPECT_EQ(GameStateManager::Instance().FreePlaneLevel(), -1) << "the offer is withdrawn";
  const auto reports = MSTaskManager::Instance().RecordedReports();
  // The gift counts once as a video plane and not at all as a shop purchase.
  EXPECT_EQ(std::count(reports.begin(), reports.end(), "MSDoGetVideoPlaneTask()"), 1);
  EXPECT_EQ(std::count(reports.begin(), reports.end(), "MSDoDailyBuyPlaneInShopTask()"), 0);
  // The lambda runs only if the assertion fails; it then lists the recorded events, to show what
  // was logged instead.
  EXPECT_TRUE(Logged("watch_video", "freeplane_ free_plane_scripted_video")) << [] {
    std::string all;
    for (const auto& logged : testing_support::StatisticsEvents()) all += logged.event + "=" + logged.parameterValue + "; ";
    return all;
  }();
  EXPECT_NE(NativeDataManager::Instance().LastShowFreePlaneTime(), "0");
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_PlaneShopView)) << "the shop steps aside";
}

TEST_F(FreePlaneVideoTest, AFailedVideoGivesTheCellBackAndWithdrawsTheOffer) {
  OpenOnFreePlane(false);
  TapInRow(1, "_FreeContent");
  videos->ReleaseHeld();
  host.Step(3);
  EXPECT_EQ(FreeCells(), freeCells);
  EXPECT_EQ(Planes().GetCurPlaneNumByLevel(1), planes);
  EXPECT_TRUE(congratulated.empty());
  EXPECT_EQ(GameStateManager::Instance().FreePlaneLevel(), -1);
  EXPECT_FALSE(IsActive(InRow(1, "_FreeContent"))) << "the row shows its buy button again";
}

TEST_F(FreePlaneVideoTest, AVideoThatNeverAnswersIsReleasedWhenTheShopOpensAgain) {
  // With nullopt no answer ever comes, so the reservation can end only by the shop opening again
  // below.
  OpenOnFreePlane(std::nullopt);
  TapInRow(1, "_FreeContent");
  host.Step(3);
  TapInRow(1, "_FreeContent");
  host.Step(3);
  EXPECT_EQ(Shown(), 1) << "a second tap while the video is pending starts nothing";
  EXPECT_EQ(FreeCells(), freeCells - 1);

  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
  host.RunFor(0.5);
  OpenShop();
  EXPECT_FALSE(ShopPlaneItem::IsFreePlanePending());
  EXPECT_EQ(FreeCells(), freeCells);
  EXPECT_EQ(GameStateManager::Instance().FreePlaneLevel(), -1);
}

TEST_F(FreePlaneVideoTest, ASuccessAfterTheReleaseStillGivesThePlaneOnAFreeCell) {
  OpenOnFreePlane(true);
  TapInRow(1, "_FreeContent");
  ShopPlaneItem::ReleasePendingFreePlane();  // the shop opened again before the answer came
  // The reservation is gone by now, so the late success has to take a cell anew: with 5 free cells
  // the count goes 4, 5 and 4 again.
  EXPECT_EQ(FreeCells(), freeCells);
  videos->ReleaseHeld();
  host.Step(3);
  EXPECT_EQ(Planes().GetCurPlaneNumByLevel(1), planes + 1);
  EXPECT_EQ(FreeCells(), freeCells - 1);
  EXPECT_EQ(congratulated, std::vector<int>{1});
}

TEST_F(FreePlaneVideoTest, WithoutAReadyVideoTheToastSaysSoAndNothingIsReserved) {
  // The second argument skips Fill, so no video is ready, and the scripted success is not reached.
  OpenOnFreePlane(true, false);
  TapInRow(1, "_FreeContent");
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView));
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(FreeCells(), freeCells);
  EXPECT_FALSE(ShopPlaneItem::IsFreePlanePending());
}

}  // namespace
}  // namespace progression_testing

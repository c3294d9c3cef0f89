/*
 * Follows the offline window from its opening to its payment. The payment tests let a board earn
 * through an absence, end the window in one way (close button, diamonds, video, closing all
 * windows) and compare the coins with the base amount read when it opened. The ledger record
 * stands for the debt: it exists while the coins are owed and goes when they are paid, so its
 * removal marks the paying frame. The layout tests compare the frame's height and the parts'
 * positions with and without the VIP advert and the cap notice.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "OfflineEarningsFixture.h"
#include "RewardBalances.h"
#include "ads/VideoAdsManager.h"
#include "foundation/BigNumber.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "rewards/OfflineMoneyManager.h"
#include "rewards/OfflineViewModel.h"
#include "rewards/PendingRewardLedger.h"
#include "support/ScriptedVideoAds.h"
#include "ui/GameUIUtils.h"
#include "support/KeptShot.h"
#include "support/WidgetRects.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using offline_testing::OfflineEarningsFixture;
using reward_testing::Diamonds;
using Varkel::WindowID;

class OfflineViewTest : public OfflineEarningsFixture {
 protected:
  // Leaves the window open with base holding its amount. An ASSERT that fails in here ends only
  // this helper; the calling test goes on with base at 0.
  void OpenAfter(double away) {
    PlainWindows({WindowID::WindowID_DiamondShopView});
    StartOnBoard();
    AwayFor(away);
    host.RunFor(0.4);
    ASSERT_TRUE(OfflineWindowShown());
    ASSERT_NE(View(), nullptr);
    base = Plain(View()->OfflineMoney());
  }
  // Steps until the window has paid (its record is gone); the coins of
  // that frame.
  double PaidWhenItEnds() {
    // The record must exist before the first step, or the loop does not run and 0 comes back.
    const auto unpaid = [] { return !PendingRewardLedger::Instance().Records().empty(); };
    double paid = 0.0;
    for (int frame = 0; frame < 120 && unpaid(); ++frame) {
      // Measured per frame so that laps flown during the closing fade do not count as payment.
      const double before = CoinsNow();
      host.Step();
      if (!unpaid()) paid = CoinsNow() - before;
    }
    EXPECT_FALSE(unpaid()) << "the window never paid";
    EXPECT_FALSE(OfflineWindowShown());
    return paid;
  }
  // A video is ready and ends with its reward or without it.
  void ScriptVideo(bool rewarded) {
    videos.emplace();
    videos->Fill();
    videos->AnswerPlays(rewarded);
  }

  // SKYPORT_OFFLINE_SHOTS=<dir> keeps a picture of the window.
  void KeepShot(const std::string& name) {
    testing_support::KeepShot(host.runtime(), "SKYPORT_OFFLINE_SHOTS", name);
  }

  double base = 0.0;
  // Empty until ScriptVideo is called, so tests without a video leave the ads alone.
  std::optional<testing_support::ScriptedVideoAds> videos;
};

TEST_F(OfflineViewTest, OpensWithTheAbsencesCoinsAndTheirMultiple) {
  OpenAfter(600);
  EXPECT_NEAR(View()->TimeInterval(), 601, 1) << "measured when the check reads the clock";
  EXPECT_NEAR(base, OfflineCoins(View()->TimeInterval()), base * 1e-9);
  EXPECT_EQ(View()->Times(), 2.0);
  EXPECT_FALSE(PendingRewardLedger::Instance().Records().empty());
  EXPECT_TRUE(LeaveTime().empty()) << "the ledger holds the absence now";
}

TEST_F(OfflineViewTest, TheCloseButtonPaysTheBaseAmountOnce) {
  OpenAfter(600);
  TapPart("_CloseBtn");
  EXPECT_NEAR(PaidWhenItEnds(), base, base * 1e-6);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
  host.RunFor(3.0);
  EXPECT_FALSE(OfflineWindowShown());
}

TEST_F(OfflineViewTest, FiveDiamondsTripleTheCoins) {
  OpenAfter(600);
  // Exactly the price, so the balance has to end at 0.
  CurrencyManager::Instance().AddUserDiamond("test", 5, "");
  TapPart("_DiamondBtn");
  EXPECT_NEAR(PaidWhenItEnds(), 3.0 * base, base * 1e-6);
  EXPECT_EQ(Diamonds(), 0);
}

TEST_F(OfflineViewTest, TooFewDiamondsOpenTheShopAndChangeNothing) {
  OpenAfter(600);
  CurrencyManager::Instance().AddUserDiamond("test", 4, "");
  TapPart("_DiamondBtn");
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  ASSERT_TRUE(OfflineWindowShown());
  EXPECT_EQ(Plain(View()->OfflineMoney()), base);
  EXPECT_EQ(Diamonds(), 4);
}

TEST_F(OfflineViewTest, AWatchedVideoPaysTheMultiple) {
  // 18000 s lies in the band from 4 h to 12 h, hence the multiple of 3.
  OpenAfter(5 * 3600);
  ASSERT_EQ(View()->Times(), 3.0);
  ScriptVideo(true);
  TapPart("_GetDoubleBtn");
  EXPECT_NEAR(PaidWhenItEnds(), 3.0 * base, base * 1e-6);
}

TEST_F(OfflineViewTest, AFailedVideoLeavesTheWindowWithTheBaseAmount) {
  OpenAfter(600);
  ScriptVideo(false);
  TapPart("_GetDoubleBtn");
  host.RunFor(0.5);
  // The window must still be there: a video without its reward costs the player nothing but the
  // multiple.
  ASSERT_TRUE(OfflineWindowShown());
  EXPECT_EQ(Plain(View()->OfflineMoney()), base);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_OfflineView);
  EXPECT_NEAR(PaidWhenItEnds(), base, base * 1e-6);
}

TEST_F(OfflineViewTest, AClearOfEveryWindowStillPaysOnce) {
  OpenAfter(600);
  const double before = CoinsNow();
  GameUIUtils::OnCloseAllWindows();
  host.Step(2);
  // The record is paid within two frames, with no fade to wait for, and the extra coin of
  // tolerance covers laps.
  EXPECT_NEAR(CoinsNow() - before, base, base * 1e-6 + 1.0);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(OfflineViewTest, ARequestDroppedFromTheQueuePaysAtOnce) {
  PlainWindows({WindowID::WindowID_DiamondShopView});
  StartOnBoard();
  auto model = std::make_shared<OfflineViewModel>();
  // Another pop-up on screen keeps the request waiting.
  GameUIUtils::OnShowWindow(WindowID::WindowID_RateUsView);
  host.Step(2);
  const double before = CoinsNow();
  OfflineMoneyManager::ShowOfflineView(600);
  const double expected = OfflineCoins(600);
  host.Step(2);
  // The record is made with the request, not with the window, so the coins are owed even while it
  // waits in the queue.
  ASSERT_EQ(PendingRewardLedger::Instance().Records().size(), 1u);
  ASSERT_FALSE(OfflineWindowShown());
  GameUIUtils::OnCloseAllWindows();
  // No frame is stepped in between: the call itself pays.
  EXPECT_NEAR(CoinsNow() - before, expected, expected * 1e-6);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(OfflineViewTest, AKillWhileItShowsLeavesTheCoinsInTheLedgerOnly) {
  OpenAfter(600);
  CurrencyManager::Instance().AddUserDiamond("test", 5, "");
  TapPart("_DiamondBtn");
  // Killed during the close's fade: the tripled amount is on disk, once.
  engine::Prefs::SimulateKillAndRestart();
  const std::string ledger = CommonDataManager::Instance().PendingRewardRecords();
  EXPECT_NE(ledger.find("\"source\":\"offline\""), std::string::npos) << ledger;
  EXPECT_TRUE(NativeDataManager::Instance().UserLeaveGameTime().empty())
      << "the next start measures no absence the ledger pays";
}

// The frame and the parts by the VIP advert and the cap, for a player who is
// not a member: the frame stays the non-member's whatever the advert does.
struct LayoutCase {
  const char* name;
  bool subscriptionsOn;
  // Three hours is beyond the cap and 600 s below it.
  double away;
  // Expected frame height. Advert and cap notice do not simply add up: the advert adds 225 to the
  // plain 945, the notice 130, both together 365.
  float height;
  bool capNotice;
};

class OfflineViewLayout : public OfflineViewTest, public testing::WithParamInterface<LayoutCase> {
 protected:
  // Needs an open window; the rectangles are in world space, so parts with different parents can
  // be compared.
  void ExpectTheAdvertInsideTheFrameAndClearOfTheButtons() {
    using testing_support::WorldRect;
    const engine::Rect frame = WorldRect(*View()->GetObject("_BgSprite"));
    const engine::Rect advert = WorldRect(*View()->GetObject("_NoVipHint"));
    testing_support::ExpectInside(advert, frame, "the advert's bar");
    testing_support::ExpectInside(WorldRect(*View()->GetObject("_CloseBtn")), frame, "the close button");
    testing_support::ExpectApart(advert, WorldRect(*View()->GetObject("_CloseBtn")), "the advert and the close button");
  }
};

TEST_P(OfflineViewLayout, FollowsTheAdvertAndTheCap) {
  const LayoutCase& c = GetParam();
  // Set before the window opens, so that its first layout already includes the advert or leaves it
  // out.
  GameStateManager::Instance().isSubOpen = c.subscriptionsOn;
  OpenAfter(c.away);
  host.RunFor(1.0);
  auto* frame = View()->GetObject("_BgSprite")->GetComponent<engine::Sprite>();
  EXPECT_EQ(frame->SpriteName(), "BG8");
  EXPECT_EQ(frame->Height(), c.height);
  EXPECT_EQ(View()->GetObject("_LargeLimitLabel")->ActiveSelf(), c.capNotice);
  EXPECT_EQ(View()->GetObject("_NoVipHint")->ActiveSelf(), c.subscriptionsOn);
  if (c.subscriptionsOn) ExpectTheAdvertInsideTheFrameAndClearOfTheButtons();
  KeepShot(c.name);
  // The flag lives on a shared manager and outlasts the window, so it is set back.
  GameStateManager::Instance().isSubOpen = false;
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineViewLayout,
                         testing::Values(LayoutCase{"AdvertCap", true, 3 * 3600, 1310.0f, true},
                                         LayoutCase{"Advert", true, 600, 1170.0f, false},
                                         LayoutCase{"Cap", false, 3 * 3600, 1075.0f, true},
                                         LayoutCase{"Plain", false, 600, 945.0f, false}),
                         [](const testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

// The store's switches arrive after the window opened: the advert joins the
// frame the player already sees, in its colour.
TEST_F(OfflineViewLayout, TheAdvertArrivingLaterKeepsTheFramesColour) {
  // Run with TEST_F on the parameterised fixture for its helper; there is no parameter here, so
  // GetParam must not be called.
  OpenAfter(600);
  auto* frame = View()->GetObject("_BgSprite")->GetComponent<engine::Sprite>();
  ASSERT_EQ(frame->SpriteName(), "BG8");

  // Changed before the notification goes out, so a handler reads the new value.
  GameStateManager::Instance().isSubOpen = true;
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_VIP_STATUS_CHANGE);
  host.RunFor(1.0);

  EXPECT_EQ(frame->SpriteName(), "BG8");
  EXPECT_TRUE(View()->GetObject("_NoVipHint")->ActiveSelf());
  ExpectTheAdvertInsideTheFrameAndClearOfTheButtons();
  GameStateManager::Instance().isSubOpen = false;
}

TEST(OfflineViewText, WritesTheMultipleInItsShortestForm) {
  // Trailing zeros and a bare point are dropped, but both decimals of 3.25 stay.
  EXPECT_EQ(OfflineView::TimesText(2.0), "x2");
  EXPECT_EQ(OfflineView::TimesText(1.5), "x1.5");
  EXPECT_EQ(OfflineView::TimesText(3.25), "x3.25");
}

}  // namespace

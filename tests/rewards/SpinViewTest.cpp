/*
 * Plays the spin wheel window through taps and simulated frames, and checks what it shows, what it
 * spends and which reward window it asks for. Open boots the game, sets up the scripted videos and
 * opens the wheel; a test that must change the clock or the save before that boots the game
 * itself. A spin runs from a tap, through a payment or a watched video, to a drawn sector that is
 * recorded in PendingRewardLedger before the wheel turns, and ends in a reward window or the queue
 * of SpinDataManager. The last tests stop the game in the middle of a turn and settle a win that
 * was left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/MSTaskManager.h"
#include "rewards/ObtainModel.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/SpinDataManager.h"
#include "rewards/SpinView.h"
#include "support/ScriptedVideoAds.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/UICenterMasterManager.h"
#include "support/KeptShot.h"

namespace {

using main_screen_testing::MainScreenFixture;
using reward_testing::Diamonds;
using Varkel::WindowID;

constexpr WindowID kWheel = WindowID::WindowID_SpinView;
constexpr std::int64_t kDay = 86400;
// 2026-01-01 00:00 UTC, the fake clock's start.
constexpr std::int64_t kNewYear = 1767225600;

// The real game on a new install with the spin wheel open; the reward
// window's requests are kept (and its window replaced by a plain one).
class SpinViewTest : public MainScreenFixture {
 protected:
  // The order matters: the plain windows are in place before the boot, afterBoot is handed to
  // StartGame, and the videos exist before the wheel opens. Half a second then lets the window
  // finish opening, so that taps land on it.
  void Open(bool videoReady = true, const std::function<void()>& afterBoot = {}) {
    PlainWindows({WindowID::WindowID_DiamondShopView, WindowID::WindowID_AdLoadingView});
    StartGame(afterBoot);
    videos.emplace();
    MSTaskManager::Instance().RecordReportsForTesting();
    if (videoReady) videos->Fill();
    GameUIUtils::OnShowWindow(kWheel);
    host.RunFor(0.5);
    ASSERT_NE(View(), nullptr);
  }
  static SpinView* View() { return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<SpinView>(kWheel); }
  static SpinDataManager& Spin() { return *InstanceManager::Instance().SpinDataManager(); }
  // Needs the wheel open and a name the window knows, as both pointers are followed without a
  // check.
  static engine::GameObject& Part(const char* name) { return *View()->GetObject(name); }
  static std::string Text(const char* name) { return Part(name).GetComponent<engine::Label>()->Text(); }
  // Taps the place on the screen where the part is drawn, so whatever lies over it takes the tap.
  // The two frames let the tap take effect.
  void TapPart(const char* name) {
    host.Tap(ScreenOf(Part(name)));
    host.Step(2);
  }
  // In degrees and not reduced to one turn, so a finished spin reads far below zero.
  static float WheelAngle() { return Part("_Spin").transform().LocalRotation(); }
  // The kind of the reward window's request on screen or queued, "" without.
  static std::string RewardWindowKind() {
    for (const auto& queued : GameUIUtils::WindowsQueue()) {
      if (queued.windowID != WindowID::WindowID_ObtainTipViw) continue;
      if (auto* model = dynamic_cast<ObtainModel*>(queued.contextData.get())) return model->_ObtainStr;
    }
    return "";
  }
  void SetNow(std::int64_t utcSeconds) {
    clock->SetUtcMillis(utcSeconds * 1000);
    host.Step();
  }
  void KeepShot(const std::string& name) {
    testing_support::KeepShot(host.runtime(), "SKYPORT_OFFER_SHOTS", name);
  }

  // Empty until Open builds it after the boot, so a test that starts the game without Open has no
  // videos to use.
  std::optional<testing_support::ScriptedVideoAds> videos;
};

// The amount's form depends on the kind of reward: hours or days for a time warp, minutes for a
// profit bonus, added seconds for a speed-up and a plain count for boxes and diamonds. The "5" is
// the price in diamonds that a spin takes in the tests below.
TEST_F(SpinViewTest, TheSectorsShowWhatTheyPay) {
  Open();
  EXPECT_EQ(Text("RewardLabel1"), "4h");
  EXPECT_EQ(Text("RewardLabel2"), "x4");
  EXPECT_EQ(Text("RewardLabel3"), "x10");
  EXPECT_EQ(Text("RewardLabel4"), "5 min");
  EXPECT_EQ(Text("RewardLabel5"), "1d");
  EXPECT_EQ(Text("RewardLabel6"), "+150s");
  EXPECT_EQ(Text("_DiamondLabel"), "5");
  EXPECT_EQ(Text("_FreeSpinTimesLable"), "(3/3)");
  KeepShot("spin-wheel");
}

TEST_F(SpinViewTest, WithoutFreeSpinsOnlyTheDiamondButtonShowsCentredWithTheCountdown) {
  Open(true, [] { NativeDataManager::Instance().SetTodayFreeSpinTimes(0); });
  // Opened the same UTC day as the last free spin.
  Spin().UpdateNormalTimes(true);
  // Sets the count directly while the wheel is open; the notice sent next tells the window about
  // it.
  Spin().SetTodayFreeSpinTimes(0);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FREE_SPIN_TIMES_CHANGED);
  SetNow(kNewYear + kDay - (7 * 3600 + 15 * 60 + 2));
  host.Step();
  EXPECT_FALSE(Part("_FreeSpinButton").ActiveSelf());
  EXPECT_FALSE(Part("_FreeSpinTimesLable").ActiveSelf());
  EXPECT_TRUE(Part("_CountDownLable").ActiveSelf());
  // 0 is the middle. With free spins left, the button stands at DIAMOND_BUTTON_X to make room for
  // the other one.
  EXPECT_FLOAT_EQ(Part("_DiamondSpinButton").transform().LocalPosition().x, 0.0f);
  // The last digit is left out of the search, because the frames since the clock was set may have
  // taken a second off 07:15:02.
  EXPECT_NE(Text("_CountDownLable").find("07:15:0"), std::string::npos) << Text("_CountDownLable");
}

TEST_F(SpinViewTest, OpeningOnALaterUtcDayRefillsTheFreeSpins) {
  // Does without Open, because the free spins have to be used and the day has to change before the
  // wheel opens for the first time.
  PlainWindows({WindowID::WindowID_DiamondShopView, WindowID::WindowID_AdLoadingView});
  StartGame();
  SetNow(kNewYear + 23 * 3600);
  for (int i = 0; i < 3; ++i) Spin().UpdateNormalTimes(true);
  SetNow(kNewYear + kDay + 5);
  // A new day alone refills nothing. Opening the window does, as the next lines show.
  EXPECT_EQ(Spin().TodayFreeSpinTimes(), 0);
  GameUIUtils::OnShowWindow(kWheel);
  host.RunFor(0.5);
  EXPECT_EQ(Spin().TodayFreeSpinTimes(), 3);
  EXPECT_TRUE(Part("_FreeSpinButton").ActiveSelf());
  EXPECT_FLOAT_EQ(Part("_DiamondSpinButton").transform().LocalPosition().x, SpinView::DIAMOND_BUTTON_X);
}

TEST_F(SpinViewTest, ADiamondSpinTurnsSixTurnsBackwardsOntoTheDrawnSectorAndShowsItsWin) {
  Open();
  // Enough for two spins at 5 each, so the ignored second tap is due to the spin under way and not
  // to a lack of diamonds.
  CurrencyManager::Instance().AddUserDiamond("test", 12, "");
  const int diamonds = Diamonds();
  TapPart("_DiamondSpinButton");
  TapPart("_DiamondSpinButton");
  EXPECT_EQ(Diamonds(), diamonds - 5) << "the second tap while paying is ignored";
  EXPECT_EQ(Spin().TotalSpinFrequency(), 1);
  ASSERT_TRUE(View()->IsTurning());
  // The draw is random, so the rest of the test derives what it expects from this sector's id.
  const SpinDataModel won = View()->CurrentSpin();
  ASSERT_GE(won.id, 1);
  ASSERT_EQ(PendingRewardLedger::Instance().Records().size(), 1u) << "the drawn sector is kept from the start";
  // Still in the middle of the turn, when _SpinBoxColider is active; the further 3.5 seconds
  // outlast the turn.
  host.RunFor(2.0);
  KeepShot("spin-turning");
  EXPECT_TRUE(Part("_SpinBoxColider").ActiveSelf());
  host.RunFor(3.5);

  EXPECT_FALSE(View()->IsTurning());
  EXPECT_FALSE(Part("_SpinBoxColider").ActiveSelf());
  // Six full turns backwards are 6 x 360 = 2160 degrees. Sector 4 rests at 180, so the wheel ends
  // at 180 - 2160 = -1980.
  EXPECT_NEAR(WheelAngle(), SpinView::SectorRotation(won.id) - 2160.0f, 0.01f);
  // Indexed by sector id, so slot 0 is unused. Sectors 1 and 5 are time warps, 3 pays diamonds,
  // and 2, 4 and 6 go to the queue and share one kind of window.
  const std::string kinds[] = {"", "obtain_clock", "obtain_spin", "obtain_diamond", "obtain_spin", "obtain_clock",
                               "obtain_spin"};
  EXPECT_EQ(RewardWindowKind(), kinds[won.id]);
  const std::vector<std::string> reports = MSTaskManager::Instance().RecordedReports();
  EXPECT_EQ(std::count(reports.begin(), reports.end(), "MSDoGetSpinRewardTask()"), 1);
}

// Upright: the label's text runs no more than a quarter turn from level.
bool ReadsUpright(const engine::GameObject& label) {
  // std::remainder brings the angle into -180 to 180: 300 becomes -60 and reads upright, 200
  // becomes -160 and does not. The world rotation is used because it includes the turn of the
  // wheel that carries the label.
  return std::fabs(std::remainder(label.transform().WorldRotation(), 360.0f)) <= 90.0f;
}

TEST_F(SpinViewTest, NoSectorsLabelReadsUpsideDownAtRestOrWhereverTheWheelStops) {
  Open();
  for (int k = 1; k <= 6; ++k) {
    const std::string name = "RewardLabel" + std::to_string(k);
    EXPECT_TRUE(ReadsUpright(Part(name.c_str()))) << name << " when the wheel opens";
  }
  CurrencyManager::Instance().AddUserDiamond("test", 10, "");
  // The stop checked below is that of whichever sector this spin draws.
  TapPart("_DiamondSpinButton");
  host.RunFor(5.5);
  ASSERT_FALSE(View()->IsTurning());
  for (int k = 1; k <= 6; ++k) {
    const std::string name = "RewardLabel" + std::to_string(k);
    EXPECT_TRUE(ReadsUpright(Part(name.c_str()))) << name << " where the wheel stopped";
  }
}

// Works on the angles alone and needs no game. Adding the 2160 back and reducing to one turn
// leaves 60 degrees per sector, counted from 0 for the first, so sector 4 gives 180.
TEST_F(SpinViewTest, EverySectorStopsAtItsAngle) {
  for (int id = 1; id <= 6; ++id) {
    const float angle = SpinView::SectorRotation(id) - 2160.0f;
    EXPECT_FLOAT_EQ(std::fmod(angle + 2160.0f, 360.0f), static_cast<float>((id - 1) * 60)) << id;
  }
  // Pins the unreduced angle, which the reduced one above could not tell from an angle one turn
  // off.
  EXPECT_FLOAT_EQ(SpinView::SectorRotation(4) - 2160.0f, -1980.0f);
}

TEST_F(SpinViewTest, AVideoSpinUsesAFreeSpinOnlyWhenTheVideoEndsWithItsReward) {
  Open();
  // The video plays but ends without its reward, so the tap costs no free spin and turns nothing.
  videos->AnswerPlays(false);
  TapPart("_FreeSpinButton");
  host.RunFor(1.0);
  EXPECT_EQ(Spin().TodayFreeSpinTimes(), 3);
  EXPECT_FALSE(View()->IsTurning());

  videos->AnswerPlays(true);
  // A new video has to be made ready for the second tap, and the two frames let the window take
  // notice of it.
  videos->Fill();
  host.Step(2);
  TapPart("_FreeSpinButton");
  host.RunFor(0.5);
  EXPECT_EQ(Spin().TodayFreeSpinTimes(), 2);
  EXPECT_TRUE(View()->IsTurning());
  EXPECT_EQ(Text("_FreeSpinTimesLable"), "(2/3)");
  TapPart("_FreeSpinButton");
  // One video without its reward and one with it; the third tap started none.
  EXPECT_EQ(videos->Plays(), 2) << "ignored while the wheel turns";
  EXPECT_EQ(Spin().TotalSpinFrequency(), 0) << "video spins leave the diamond count alone";
}

TEST_F(SpinViewTest, TooFewDiamondsOpenTheShopAndSpinNothing) {
  Open();
  // A new install has fewer than the 5 diamonds a spin costs. Nothing is drawn, so no record is
  // written either.
  TapPart("_DiamondSpinButton");
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  EXPECT_FALSE(View()->IsTurning());
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(SpinViewTest, QueuedWinsArePaidOnlyAfterTheWheelCloses) {
  Open();
  CurrencyManager::Instance().AddUserDiamond("test", 100, "");
  // Spin until a queued kind is won.
  for (int spin = 0; spin < 15 && Spin().PrepareSpinRewardList().empty(); ++spin) {
    TapPart("_DiamondSpinButton");
    host.RunFor(5.5);
    // Reward windows left open would cover the wheel and take the next tap. The front of the queue
    // is closed first, then the window on screen, with a pause after each so that the following
    // one can come up.
    while (GameUIUtils::IsShowWindow(WindowID::WindowID_ObtainTipViw) || !GameUIUtils::WindowsQueue().empty()) {
      GameUIUtils::OnCloseWindow(GameUIUtils::WindowsQueue().empty() ? WindowID::WindowID_ObtainTipViw
                                                                       : GameUIUtils::WindowsQueue().front().windowID);
      host.RunFor(0.3);
    }
  }
  ASSERT_FALSE(Spin().PrepareSpinRewardList().empty());
  EXPECT_NE(NativeDataManager::Instance().SpinRewardList(), "");
  // Closing the wheel is what pays the queue, and it empties the saved text along with the list.
  TapPart("_CloseBtn");
  host.Step(2);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kWheel));
  EXPECT_TRUE(Spin().PrepareSpinRewardList().empty());
  EXPECT_EQ(NativeDataManager::Instance().SpinRewardList(), "");
}

TEST_F(SpinViewTest, AKillDuringTheTurnLeavesTheWinToBePaidOnceAtTheNextStart) {
  Open();
  // Exactly the price of one spin, so a balance of 0 after the restart proves that the spend was
  // saved.
  CurrencyManager::Instance().AddUserDiamond("test", 5, "");
  TapPart("_DiamondSpinButton");
  host.RunFor(2.0);
  ASSERT_TRUE(View()->IsTurning());

  engine::Prefs::SimulateKillAndRestart();

  const auto records = PendingRewardLedger::Instance().Records();
  // The record was written when the sector was drawn, so it outlives a turn that never ended. It
  // is still of kind "spin", not yet settled into a reward window.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "spin");
  EXPECT_EQ(Diamonds(), 0) << "the spend is kept with it";
}

TEST_F(SpinViewTest, AWinAKillLeftIsSettledAtTheNextStart) {
  // Puts the record into the save through the callback given to StartGame, as if a run before had
  // left it. The two raw strings join into one JSON text with a win of sector 3, worth 10
  // diamonds.
  StartGame([] {
    CommonDataManager::Instance().SetPendingRewardRecords(
        R"({"next_id":2,"records":[{"id":1,"level":1,"event":"none","kind":"spin","payload":{"sector":)"
        R"({"id":3,"reward_type":5,"reward_num":10,"weight_normal":5,"weight_special":25,"isRewardFromAd":false}}}]})");
  });
  host.RunFor(1.0);
  // A new install starts with no diamonds, so the balance is the win alone, paid without opening
  // the wheel.
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

}  // namespace

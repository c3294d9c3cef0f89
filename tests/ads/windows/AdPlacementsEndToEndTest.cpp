/*
 * Runs rewarded videos, the loading window and the shop's interstitials from the game's side down
 * to simulated networks. A test sets a network's mode, starts both mediations, then waits in game
 * time for an ad to be ready or an answer to come. Videos come from admob and interstitials from
 * ironsource, so a test sets the mode of just the network it depends on. The managers are
 * singletons, so counts are compared with a value read beforehand.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "ads/AdLoadingModel.h"
#include "ads/InterstitialAdManager.h"
#include "ads/PlayableAdManager.h"
#include "ads/VideoAdsManager.h"
#include "board/GameStateManager.h"
#include "foundation/save/CommonDataManager.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastModel.h"

namespace {

using main_screen_testing::MainScreenFixture;
using platform::SimulatedAdMode;
using platform::SimulatedAdNetworks;
using Varkel::WindowID;

// The game over the real adapters and the simulated AdMob network: the
// videos and interstitials load from a configuration of one id each, show on
// the ad screen (which pauses the game, headless as in the window) and come
// back through the ads queue.
class AdPlacementsEndToEndTest : public MainScreenFixture {
 protected:
  void SetUp() override {
    StartGame();
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, [this](const GameUIUtils::ContextData& data) {
      if (auto toast = std::dynamic_pointer_cast<ToastModel>(data)) toasts.push_back(toast->ToastStr);
    });
  }
  // Starts both mediations once the test has chosen the networks' modes.
  static void StartAds() {
    VideoAdsManager::Instance().StartVideo(std::string(
        R"({"sdk_config": {"admob": {"app_id": "e2e-app", "max_concurrent_placement_number": 1}},)"
        R"("placement_config": {"global": ["admob#e2e-video#100"]}})"));
    InterstitialAdManager::Instance().StartInterstitial(std::string(
        R"({"sdk_config": {"ironsource": {"app_id": "e2e-is", "max_concurrent_placement_number": 1}},)"
        R"("placement_config": {"global": ["ironsource#e2e-interstitial#100"]}})"));
  }
  void TearDown() override { GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, nullptr); }

  // Checks before each wait of 0.1 s and once more after the last, so a condition met in the final
  // step still counts. False means the time ran out: with 10.0 that is after about a hundred
  // waits.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += 0.1) {
      if (done()) return true;
      host.RunFor(0.1);
    }
    return done();
  }
  // Writes result, network, place and id into one line, the first two as enum numbers, as in "1 6
  // spin e2e-video". The callback holds this fixture, so it must not be called after the test has
  // ended.
  VideoAdsManager::AdCallback Recorder() {
    return [this](AdResult result, OrvoVideoAdType network, const std::string& place, const std::string& id) {
      answers.push_back(std::to_string(static_cast<int>(result)) + " " + std::to_string(static_cast<int>(network)) +
                        " " + place + " " + id);
    };
  }

  std::vector<std::string> answers;
  std::vector<std::string> toasts;
};

TEST_F(AdPlacementsEndToEndTest, ARewardedVideoPlaysOnTheAdScreenAndIsAnsweredOnce) {
  SimulatedAdNetworks::SetMode("admob", SimulatedAdMode::AlwaysFill);
  StartAds();
  ASSERT_TRUE(RunUntil([] { return VideoAdsManager::Instance().CanShowVideoAd(AdPlaceName::spin, true); }, 10.0));
  // Read before the show because the count may include ads of earlier tests in the same process;
  // the check is on the difference.
  const int shownBefore = SimulatedAdNetworks::ShownCount();

  VideoAdsManager::Instance().ShowVideo(Recorder(), AdPlaceName::spin, nullptr);
  // The mark is set within ShowVideo itself, before another frame runs.
  EXPECT_TRUE(GameStateManager::Instance().IsInAd);
  ASSERT_TRUE(RunUntil([this] { return !answers.empty(); }, 60.0));
  // The extra second gives a second answer time to arrive, which the comparison below would catch,
  // and lets the game come back from the pause.
  host.RunFor(1.0);

  EXPECT_EQ(SimulatedAdNetworks::ShownCount(), shownBefore + 1);
  EXPECT_EQ(answers, std::vector<std::string>{"1 6 spin e2e-video"});
  EXPECT_FALSE(GameStateManager::Instance().IsInAd) << "the return from the ad's pause takes the mark off";
  EXPECT_GT(VideoAdsManager::Instance().CurrentAdsShowTime(), 0.0);
}

TEST_F(AdPlacementsEndToEndTest, WithNoFillTheLoadingWindowEndsInItsToast) {
  SimulatedAdNetworks::SetMode("admob", SimulatedAdMode::NeverFill);
  StartAds();
  // Gives the requests time to come back unfilled, so that the window opens with no video at hand.
  host.RunFor(2.0);
  ASSERT_FALSE(VideoAdsManager::Instance().CanShowVideoAd(AdPlaceName::spin, false));
  GameUIUtils::OnShowWindow(WindowID::WindowID_AdLoadingView,
                            std::make_shared<AdLoadingModel>(Recorder(), AdPlaceName::spin, nullptr));
  // The window gives up 5.5 s after opening, half a second and then five of polling, so 6 s covers
  // it. The recorder stays empty because giving up does not call the offer back.
  host.RunFor(6.0);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView));
  EXPECT_EQ(toasts, std::vector<std::string>{"No Video, Please Try Later"});
  EXPECT_TRUE(answers.empty());
}

// The order "interstitial,none" alternates over the closes and the limit allows two interstitials.
// Closes 1 and 3 show one, 2 and 4 fall on "none", 5 would be an interstitial but the two are used
// up, and 6 is "none" again: "A-A---".
TEST_F(AdPlacementsEndToEndTest, TheShopsClosesFollowTheOrderAndTheLimitAgainstTheSimulatedInterstitial) {
  SimulatedAdNetworks::SetMode("ironsource", SimulatedAdMode::AlwaysFill);
  StartAds();
  CommonDataManager::Instance().SetPlayableConfig(
      PlayableAdManager::SHOP, R"({"display_order": "interstitial,none", "playLimit": 2, "start_level": "0,0,0,0"})");
  PlayableAdManager::Instance().Init();
  std::string closes;
  for (int close = 0; close < 6; ++close) {
    // An interstitial is ready before each close, so a "-" comes from the order or the limit and
    // not from an empty network.
    ASSERT_TRUE(RunUntil([] { return InterstitialAdManager::Instance().CanShowInterstitialAd(); }, 10.0));
    std::vector<AdResult> heard;
    PlayableAdManager::Instance().PlayShopPlayableItem(
        [&heard](AdResult result, const std::string&) { heard.push_back(result); });
    // A close that shows nothing is answered too, with a result other than AD_SUCCESS, so the wait
    // ends in both cases. It also keeps heard alive until the callback that refers to it has run.
    ASSERT_TRUE(RunUntil([&heard] { return !heard.empty(); }, 60.0));
    closes += heard.front() == AdResult::AD_SUCCESS ? "A" : "-";
    host.RunFor(6.0);  // past the mediation's guard
  }
  EXPECT_EQ(closes, "A-A---");
}

}  // namespace

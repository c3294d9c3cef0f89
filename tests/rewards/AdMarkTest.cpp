/*
 * Checks that the IsInAd mark is down again after a show, however that show ended, and that a
 * ten-minute absence afterwards still opens the offline window. The first group plays scripted
 * videos and interstitials, the second runs simulated networks under the real mediation with a
 * timed ad screen. Each test takes the same path: start on the board, ask for an ad, run the host
 * until the show is over, read the mark, then go away for 600 seconds. The order matters, because
 * a mark left up by the show would reach into the absence that follows it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "OfflineEarningsFixture.h"
#include "ads/InterstitialAdManager.h"
#include "ads/OrvoVideoAdType.h"
#include "ads/VideoAdsManager.h"
#include "board/GameStateManager.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "support/ScriptedInterstitialAds.h"
#include "support/ScriptedVideoAds.h"

namespace {

using offline_testing::OfflineEarningsFixture;
using platform::SimulatedAdNetworks;
using testing_support::ScriptedInterstitialAds;
using testing_support::ScriptedVideoAds;

bool InAd() { return GameStateManager::Instance().IsInAd; }

void ShowVideo() {
  VideoAdsManager::Instance().ShowVideo(nullptr, AdPlaceName::offline, nullptr);
}

void ShowInterstitial() { InterstitialAdManager::Instance().ShowInterstitalAD("plane_shop", nullptr); }

// How a show ends before the player leaves the game for ten minutes.
struct MarkCase {
  // Doubles as the suffix of the generated test's name, so it has to be unique in the suite and
  // made of letters, digits or underscores.
  const char* name;
  // Asks for the ad, scripting how its network ends it.
  void (*show)(std::optional<ScriptedVideoAds>& videos, std::optional<ScriptedInterstitialAds>& interstitials);
};

// googletest finds this by argument-dependent lookup and prints the name for a failing case;
// without it the struct would be dumped as raw bytes.
void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class AdMarkCases : public OfflineEarningsFixture, public testing::WithParamInterface<MarkCase> {
 protected:
  // Empty until the case's show function fills the one it needs, which happens after the board has
  // started. As fixture members they outlive that function, so the script is still in place during
  // the wait and the absence.
  std::optional<ScriptedVideoAds> videos;
  std::optional<ScriptedInterstitialAds> interstitials;
};

TEST_P(AdMarkCases, IsClearOnceTheShowIsOverSoTheNextAbsenceOpensTheOfflineWindow) {
  StartOnBoard();
  GetParam().show(videos, interstitials);
  // Gives the scripted ending time to arrive before the mark is read.
  host.RunFor(1.5);
  EXPECT_FALSE(InAd()) << "no ad screen is up";

  AwayFor(600);
  EXPECT_TRUE(OfflineWindowShown()) << "the absence is a real one";
}

INSTANTIATE_TEST_SUITE_P(
    Shows, AdMarkCases,
    testing::Values(
        MarkCase{"NoVideoLoaded", [](auto& videos, auto&) { videos.emplace(); ShowVideo(); }},
        MarkCase{"VideoStartFails",
                 [](auto& videos, auto&) {
                   videos.emplace();
                   videos->Fill();
                   // Scripted after Fill and before the show: with a video loaded, the request
                   // gets as far as starting, which sets this case apart from NoVideoLoaded.
                   videos->FailNextStart();
                   ShowVideo();
                 }},
        MarkCase{"VideoNetworkError",
                 [](auto& videos, auto&) {
                   videos.emplace();
                   videos->Fill();
                   videos->FailNextStart("network error: the connection was lost");
                   ShowVideo();
                 }},
        MarkCase{"VideoClosedEarly",
                 [](auto& videos, auto&) {
                   videos.emplace();
                   videos->Fill();
                   // The video plays but ends without its reward, unlike VideoWatched, which
                   // leaves the script's default answer.
                   videos->AnswerPlays(false);
                   ShowVideo();
                 }},
        MarkCase{"VideoWatched",
                 [](auto& videos, auto&) {
                   videos.emplace();
                   videos->Fill();
                   ShowVideo();
                 }},
        MarkCase{"NoInterstitialLoaded", [](auto&, auto& interstitials) { interstitials.emplace(); ShowInterstitial(); }},
        MarkCase{"InterstitialStartFails",
                 [](auto&, auto& interstitials) {
                   interstitials.emplace();
                   interstitials->Fill();
                   interstitials->FailNextStart();
                   ShowInterstitial();
                 }},
        MarkCase{"InterstitialAfterTheNetworksWaitFails",
                 [](auto&, auto& interstitials) {
                   interstitials.emplace("admob");
                   interstitials->Fill();
                   interstitials->FailNextStart("network error");
                   ShowInterstitial();
                 }},
        MarkCase{"InterstitialShown",
                 [](auto&, auto& interstitials) {
                   interstitials.emplace();
                   interstitials->Fill();
                   ShowInterstitial();
                 }}),
    [](const testing::TestParamInfo<MarkCase>& param) { return std::string(param.param.name); });

// The simulated networks under the real mediation: their ad screen pauses
// the game, and some fail a show with no screen at all.
class AdScreenMarkTest : public OfflineEarningsFixture {
 protected:
  // One network serves the videos, its ad screen up for `seconds`.
  // shows fail or not.
  void UseNetwork(const std::string& network, const std::string& row, double seconds, bool showsFail = false) {
    // Rates of exactly 1 or 0 take chance out of the outcome: a load is always filled, and a show
    // either always fails or never does.
    SimulatedAdNetworks::UseSettings(platform::SimulatedAdSettings::Parse(
        R"({"networks": {")" + network + R"(": {"fill_rate": 1, "load_seconds": 0.5, "show_fail_rate": )" +
        (showsFail ? "1" : "0") + R"(, "creative_seconds": )" + std::to_string(seconds) +
        R"(, "skippable_after_seconds": 5}}})"));
    // The row name goes into both sdk_config and the global placement list, so the single
    // placement entry refers to the single configured network.
    VideoAdsManager::Instance().StartVideo(
        R"({"management_config": {"cap_reset_interval": 86400}, "sdk_config": {")" + row +
        R"(": {"app_id": "app", "max_concurrent_placement_number": 1}}, "placement_config": {"global": [")" + row +
        R"(#v1#10"]}})");
    // Loading takes simulated time (load_seconds is 0.5), so frames are stepped until a video can
    // be shown. The limit of 3000 frames turns a load that never comes into a failed assertion
    // below instead of an endless loop.
    for (int frame = 0; frame < 3000 && !VideoAdsManager::Instance().CanShowVideoAd(AdPlaceName::offline, false);
         ++frame) {
      host.Step();
    }
    ASSERT_TRUE(VideoAdsManager::Instance().CanShowVideoAd(AdPlaceName::offline, false));
  }
};

// A network that reports from its own thread, and one that reports on the
// main thread, from inside the ad's screen.
struct NetworkCase {
  const char* network;
  // Its name in the mediation's configuration.
  const char* row;
};

void PrintTo(const NetworkCase& c, std::ostream* out) { *out << c.network; }

class NetworkAdMark : public AdScreenMarkTest, public testing::WithParamInterface<NetworkCase> {};

TEST_P(NetworkAdMark, AShowTheNetworkFailsLeavesNoMarkAndTheNextAbsenceOpensTheWindow) {
  const auto [network, row] = GetParam();
  StartOnBoard();
  UseNetwork(network, row, 15, true);
  // The count is static and shared by the tests of the process, so it is compared with its value
  // from before the show and not with zero.
  const int shown = SimulatedAdNetworks::ShownCount();
  ShowVideo();
  host.RunFor(1.0);
  EXPECT_EQ(SimulatedAdNetworks::ShownCount(), shown) << "no screen came";
  EXPECT_FALSE(InAd());

  AwayFor(600);
  EXPECT_TRUE(OfflineWindowShown());
}

// A long video's own pause is no absence.
TEST_P(NetworkAdMark, ALongVideoIsPaidSilentlyAndTheNextAbsenceOpensTheWindow) {
  const auto [network, row] = GetParam();
  StartOnBoard();
  UseNetwork(network, row, 120);
  const int shown = SimulatedAdNetworks::ShownCount();
  ShowVideo();
  // The creative lasts 120 seconds, yet the show is expected to be over after 2.5 seconds of host
  // time, as the ad screen pauses the game meanwhile.
  host.RunFor(2.5);
  EXPECT_EQ(SimulatedAdNetworks::ShownCount(), shown + 1);
  EXPECT_FALSE(OfflineWindowShown()) << "the ad's two minutes are no absence";
  EXPECT_FALSE(InAd());

  AwayFor(600);
  EXPECT_TRUE(OfflineWindowShown());
}

// The simulated network and its mediation row may be named differently, as with fb_an and
// facebook, so both are passed; the test name uses the network's.
INSTANTIATE_TEST_SUITE_P(Networks, NetworkAdMark,
                         testing::Values(NetworkCase{"admob", "admob"}, NetworkCase{"fb_an", "facebook"}),
                         [](const auto& param) { return std::string(param.param.network); });

}  // namespace

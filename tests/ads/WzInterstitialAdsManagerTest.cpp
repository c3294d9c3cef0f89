/*
 * Plays scripted ad networks against the interstitial mediation and checks the journal of what
 * follows. A test starts a configuration through the fixture, fills ids on a network, asks for a
 * show through the facade and then calls the mediator's callbacks itself, as a network would. The
 * journal mixes network calls, debug events, "qo" events and the "game" handlers in the order they
 * happen, so a Golden comparison fixes the order as well as the content. Mediator and facade are
 * singletons whose state carries from step to step, and journal.Take() drops the lines of the
 * preparation.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MediationFixture.h"
#include "ads/DebugEventLogManager.h"
#include "ads/OrvoInterstitialHelper.h"
#include "ads/WzInterstitialAdsManager.h"

namespace ads_testing {
namespace {

using Lines = std::vector<std::string>;

// Two networks with one id each. Filling A leaves B unfilled, so A is the last filled ad when it
// is shown and the status falls back to loading.
constexpr const char* kTwoIds = R"({"sdk_config": {"admob": {"app_id": "am"}, "vungle": {"app_id": "vg"}},
    "placement_config": {"global": ["admob#A#2", "vungle#B#1"]}})";
// Both ids belong to one network, so the tests that use them raise its maxLoads to 2 before the
// start, which lets A and B be in flight together.
constexpr const char* kTwoAdmobIds = R"({"sdk_config": {"admob": {"app_id": "am"}},
    "placement_config": {"global": ["admob#A#5", "admob#B#5"]}})";

class WzInterstitialAdsManagerTest : public MediationFixture {
 protected:
  static WzInterstitialAdsManager& Mediator() { return WzInterstitialAdsManager::Instance(); }
  static OrvoInterstitialHelper& Facade() { return OrvoInterstitialHelper::Instance(); }
  // The place and key given here do not turn up in the expected journal lines, which name the
  // placement "global" and leave "place:" empty.
  static void Show() { Facade().ShowInterstitial("plane_shop", "some_key"); }
  // Plays admob's report on a show it was asked for. No error, or an empty one, counts as a start;
  // other text is a failed start, which ends the show and sends the game a dismissal.
  static void WillShow(const std::string& id, const std::optional<std::string>& error) {
    Mediator().InterstitialAdWillShow(WzInterstitialAdPlatform::admob, id, error);
  }
};

// Nothing is taken from the journal before the end, so the requests of the start belong to the
// comparison. The show logs a second mediation request and fill because it looks for a playable ad
// before it calls the network. A was the last filled id, so the status turns to loading before the
// network reports the start. On the close the id is loaded again before the game hears of the
// dismissal, so the reload is already under way when the game's handler runs.
TEST_F(WzInterstitialAdsManagerTest, AFullCycleReportsEveryStepInOrder) {
  StartInterstitial(Interstitial(kTwoIds));
  Turk("admob").Fill("A");
  Show();
  WillShow("A", std::nullopt);
  Mediator().InterstitialAdDidImpression(WzInterstitialAdPlatform::admob, "A");
  Mediator().InterstitialAdDidClick(WzInterstitialAdPlatform::admob, "A");
  Mediator().InterstitialAdDidClose(WzInterstitialAdPlatform::admob, "A");
  EXPECT_EQ(journal.Take(), Golden({
                                "admob load A",
                                "debug Interstitial DidRequest admob A",
                                "qo request/interstitials admob global A #1",
                                "vungle load B",
                                "debug Interstitial DidRequest vungle B",
                                "qo request/interstitials vungle global B #2",
                                "qo mediation_request/interstitials",
                                "debug Interstitial LoadOK admob A",
                                "qo fill/interstitials admob global A #1 fills 1/1",
                                "qo mediation_fill/interstitials",
                                "game status global ready",
                                "qo mediation_request/interstitials",
                                "qo mediation_fill/interstitials",
                                "admob show A",
                                "qo try_play/interstitials place: result:ok",
                                "game status global loading",
                                "debug Interstitial PlayOK admob A",
                                "qo will_play/interstitials admob global A #1",
                                "debug Interstitial Impression admob A",
                                "game impression admob global A",
                                "qo impression/interstitials admob global A #1",
                                "debug Interstitial Click admob A",
                                "game click admob global A",
                                "qo click/interstitials admob global A #1",
                                "debug Interstitial Close admob A",
                                "admob load A",
                                "debug Interstitial DidRequest admob A",
                                "qo request/interstitials admob global A #1",
                                "game dismiss admob global A",
                                "qo close/interstitials admob global A #1",
                            }));
}

// B is still filled at the second show, so the refusal comes from the guard that follows a
// successful start, not from a lack of ads. The refused show calls no network and sends no status,
// and its dismissal carries a reason where a real one carries the ad id.
TEST_F(WzInterstitialAdsManagerTest, ARefusedShowIsADismissalWithItsOwnTexts) {
  Turk("admob").maxLoads = 2;
  StartInterstitial(Interstitial(kTwoAdmobIds));
  Turk("admob").Fill("A");
  Turk("admob").Fill("B");
  Show();
  WillShow("A", std::nullopt);
  host.RunFor(2.0);
  journal.Take();
  Show();
  EXPECT_EQ(journal.Take(),
            Golden({
                "debug Interstitial PlayFailed unknown unknown err:there is a interstitial showing",
                "qo try_play/interstitials place: result:there's already a interstitial playing",
                "game dismiss unknown global unknown-error-already-show",
            }));
}

// The failed id is requested again first, then will_play goes out with the error as its msg, and
// the game's dismissal comes last. The game is not told which ad failed: the network is "unknown"
// and the reason is the same as when nothing was filled.
TEST_F(WzInterstitialAdsManagerTest, AFailedStartEndsTheShowForTheGameAfterTheMediationsOwnSteps) {
  Turk("admob").maxLoads = 2;
  StartInterstitial(Interstitial(kTwoAdmobIds));
  Turk("admob").Fill("A");
  Show();
  journal.Take();
  WillShow("A", "not playable");
  EXPECT_EQ(journal.Take(), Golden({
                                "debug Interstitial PlayFailed admob A err:not playable",
                                "admob load A",
                                "debug Interstitial DidRequest admob A",
                                "qo request/interstitials admob global A #1",
                                "qo will_play/interstitials admob global A #1 msg:not playable",
                                "game dismiss unknown global unknown-error-not-playable",
                            }));
  // No close will follow a show that did not start, so the failed start has to end the show
  // itself.
  EXPECT_FALSE(Mediator().IsShowing());
}

// The search logs a mediation request without a mediation_fill, and no network is asked to show.
// The game hears the dismissal first and the loading status after it.
TEST_F(WzInterstitialAdsManagerTest, AShowWithNothingFilledIsADismissalThenARefresh) {
  StartInterstitial(Interstitial(kTwoIds));
  journal.Take();
  Show();
  EXPECT_EQ(journal.Take(), Golden({
                                "qo mediation_request/interstitials",
                                "qo try_play/interstitials place: result:did not find a playable interstitial",
                                "game dismiss unknown global unknown-error-not-playable",
                                "game status global loading",
                            }));
  EXPECT_FALSE(Mediator().IsShowing());
}

// What the game hears, row by row of the ways interstitials differ from
// rewarded videos.
TEST_F(WzInterstitialAdsManagerTest, TheGameHearsOfShowsAsDismissalsImpressionsAndClicks) {
  // The lines caused by before are thrown away. Those caused by act are filtered to the ones
  // starting with "game ", so a row lists what the game hears of that one action.
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<void()> act;
    Lines game;
  };
  const auto filledAB = [this] {
    Turk("admob").Fill("A");
    Turk("admob").Fill("B");
  };
  const auto filledA = [this] { Turk("admob").Fill("A"); };
  const auto filledAShown = [this] {
    Turk("admob").Fill("A");
    Show();
  };
  // Returns a closure instead of running at once, so that the row prepares itself after the loop's
  // restart. filledAB is copied into it because the closure outlives this call. Afterwards A is
  // used up and B is still filled.
  const auto startedSecondsAgo = [this, filledAB](double seconds) {
    return [this, filledAB, seconds] {
      filledAB();
      Show();
      WillShow("A", std::nullopt);
      host.RunFor(seconds);
    };
  };
  const auto show = [] { Show(); };
  // The guard ends between the two timed rows: 2 s after a start a show is refused, after 6 s it
  // passes and uses B, the last filled ad, hence loading. The last two rows report from networks
  // that the configuration does not name, since the mediator passes such reports on without a show
  // of its own.
  const Case cases[] = {
      {"a show 2 s after a successful show: no status refresh", startedSecondsAgo(2.0), show,
       {"game dismiss unknown global unknown-error-already-show"}},
      {"a show 6 s after a successful show passes the guard", startedSecondsAgo(6.0), show,
       {"game status global loading"}},
      {"a show with nothing filled", [] {}, show,
       {"game dismiss unknown global unknown-error-not-playable", "game status global loading"}},
      {"the show of the last filled one turns the status to loading at once", filledA, show,
       {"game status global loading"}},
      {"a show of one of two keeps it ready", filledAB, show, {"game status global ready"}},
      {"a start is not told", filledAShown, [] { WillShow("A", std::nullopt); }, {}},
      {"an empty error is a start", filledAShown, [] { WillShow("A", ""); }, {}},
      {"impression and click reach the game", [] {},
       [] {
         Mediator().InterstitialAdDidImpression(WzInterstitialAdPlatform::fb_an, "F");
         Mediator().InterstitialAdDidClick(WzInterstitialAdPlatform::fb_an, "F");
       },
       {"game impression fb_an global F", "game click fb_an global F"}},
      {"a close is a dismissal with the network's name", [] {},
       [] { Mediator().InterstitialAdDidClose(WzInterstitialAdPlatform::applovin, "L"); },
       {"game dismiss applovin global L"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The singletons carry over from row to row, so the mediator is restarted and the networks'
    // pending loads are dropped; otherwise loads of one row would still be in flight in the next.
    Mediator().RestartForTests();
    for (auto& [name, turk] : turks) turk->inFlight.clear();
    Turk("admob").maxLoads = 2;
    StartInterstitial(Interstitial(kTwoAdmobIds));
    c.before();
    journal.Take();
    c.act();
    EXPECT_EQ(journal.With("game "), c.game);
  }
}

// Starts twice, the second time on a running front, and asks for readiness in between, the moments
// at which such events could arise. The slash in "ready/" keeps texts such as "already playing"
// from matching.
TEST_F(WzInterstitialAdsManagerTest, NoLaunchVersionOrReadinessEventIsEverSent) {
  StartInterstitial(Interstitial(kTwoIds));
  Turk("admob").Fill("A");
  EXPECT_TRUE(Facade().IsInterstitialReady("any"));
  Facade().StartInterstitial(Interstitial(kTwoIds));
  for (const std::string& line : journal.With("qo ")) {
    EXPECT_EQ(line.find("launch"), std::string::npos) << line;
    EXPECT_EQ(line.find("ready/"), std::string::npos) << line;
  }
}

// The second start replaces the first configuration, so the period follows the new
// management_config instead of staying at the default.
TEST_F(WzInterstitialAdsManagerTest, TheCapPeriodIs1200SecondsUnlessConfigured) {
  StartInterstitial(Interstitial(kTwoIds));
  EXPECT_EQ(Mediator().WorkDispatcher().InterstitialCache()->CapResetInterval(), 1200);
  StartInterstitial(Interstitial(R"({"management_config": {"cap_reset_interval": 300},
      "placement_config": {"global": ["admob#A#1"]}})"));
  EXPECT_EQ(Mediator().WorkDispatcher().InterstitialCache()->CapResetInterval(), 300);
}

TEST_F(WzInterstitialAdsManagerTest, TheFacadePassesANoneHandlerOnAndNeedsAFront) {
  // The facade has no front until InitializeBuilder makes one. A start before that is dropped
  // silently: no configuration is kept and nothing reaches the journal.
  Facade().StartInterstitial(Interstitial(kTwoIds));
  EXPECT_FALSE(Facade().ConfigModel()) << "without a front nothing starts";
  EXPECT_FALSE(Facade().IsInterstitialReady("any"));
  EXPECT_EQ(journal.Take(), Lines{});

  Facade().InitializeBuilder(OrvoAdsTypeRegistry::kVideoBuilderTypeName);
  EXPECT_FALSE(Facade().HasManager()) << "a video builder is no interstitial builder";

  StartInterstitial(Interstitial(kTwoIds));
  EXPECT_TRUE(Facade().ConfigModel());
  EXPECT_NE(OrvoAdsHelper::DebugEventLogManager::Instance().GetInterstitialConfig().find("admob#A#2"),
            std::string::npos)
      << "the debug log shows the current configuration";
  // With nothing filled a show gives a dismissal and then a loading status. Once the handler is
  // cleared the dismissal must be skipped without stopping the status that follows it.
  Facade().SetInterstitialDidDismissHandler(nullptr);
  journal.Take();
  Show();
  EXPECT_EQ(journal.With("game "), (Lines{"game status global loading"})) << "the dismiss handler was cleared";
}

// Nothing is filled, so the show ends in a dismissal at once. The counter stays at 0 because
// handlers set on the old front do not move to the new one; a caller has to set them again after
// InitializeBuilder.
TEST_F(WzInterstitialAdsManagerTest, AReplacedFrontIsNeverCalledAgain) {
  StartInterstitial(Interstitial(kTwoIds));
  int oldFrontCalls = 0;
  Facade().SetInterstitialDidDismissHandler(
      [&oldFrontCalls](const std::string&, const std::string&, const std::string&) { ++oldFrontCalls; });
  Facade().InitializeBuilder(OrvoAdsTypeRegistry::kInterstitialBuilderTypeName);
  Show();
  EXPECT_EQ(oldFrontCalls, 0);
}

}  // namespace
}  // namespace ads_testing

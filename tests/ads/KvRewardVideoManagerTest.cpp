/*
 * Drives the rewarded video mediator through its facade with scripted adapters and compares the
 * journal of what happened with the expected lines. A test starts a model, answers loads with Fill
 * or Fail, asks for a show through the facade, then plays the network's part by calling the
 * mediator's callbacks itself. Order matters: a show needs a filled id, and a start or close
 * report answers a show already asked for. Reading the journal empties it, so a Take before the
 * step under test leaves just that step's lines. Mediator and facade are singletons, so a second
 * launch inside one test needs explicit restarts.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MediationFixture.h"
#include "ads/DebugEventLogManager.h"
#include "ads/KvRewardVideoManager.h"
#include "ads/OrvoVideoAdsHelper.h"
#include "ads/OrvoVideoSavedConfig.h"
#include "engine/time/Time.h"
#include "online/QoEventTracker.h"

namespace ads_testing {
namespace {

using Lines = std::vector<std::string>;

class KvRewardVideoManagerTest : public MediationFixture {
 protected:
  static KvRewardVideoManager& Mediator() { return KvRewardVideoManager::Instance(); }
  static OrvoVideoAdsHelper& Facade() { return OrvoVideoAdsHelper::Instance(); }
  // The placement key is arbitrary, because the mediator works under "global" whatever key the
  // game passes.
  static void Play(const std::string& place = "spin") { Facade().PlayVideo(place, "some_key"); }
  // A started show of the id: filled, played and started.
  void ShowStarted(const std::string& id) {
    Turk("admob").Fill(id);
    Play();
    // The scripted adapter only writes a show down, so the start has to be reported here; this
    // report is what the play guard is measured from.
    Mediator().videoWillStart(OrvoVideoAdType::admob, id, std::nullopt);
  }
  // Filtering drains the whole journal, so lines of other kinds are gone after this call.
  Lines GameLines() { return journal.With("game "); }
};

TEST_F(KvRewardVideoManagerTest, AFullCycleReportsEveryStepInOrder) {
  StartVideo(Video({"admob:A:2", "vungle:B:1"}));
  // The fill arrives while B is still loading on the other network. It is the first one, so it
  // brings the mediation fill and the ready status along with its own record.
  Turk("admob").Fill("A");
  Play("spin");
  Mediator().videoWillStart(OrvoVideoAdType::admob, "A", std::nullopt);
  Mediator().videoDidImpression(OrvoVideoAdType::admob, "A");
  Mediator().videoDidClick(OrvoVideoAdType::admob, "A");
  // By now the play has used one of A's two shows. The close therefore finds one left and loads A
  // again, and that reload is journalled before the game hears of the finish.
  Mediator().videoClosedWithReward(OrvoVideoAdType::admob, "A", true);
  EXPECT_EQ(journal.Take(), Golden({
                                "qo launch",
                                "admob load A",
                                "debug Video DidRequest admob A",
                                "qo request/video admob global A #1",
                                "vungle load B",
                                "debug Video DidRequest vungle B",
                                "qo request/video vungle global B #2",
                                "qo mediation_request/video",
                                "debug Video LoadOK admob A",
                                "qo fill/video admob global A #1 fills 1/1",
                                "qo mediation_fill/video",
                                "game status global ready",
                                // the play: a pass (nothing new to load), the checked mark, the show
                                "qo mediation_request/video",
                                "qo mediation_fill/video",
                                "admob play A",
                                "qo try_play/video place:spin result:ok",
                                "debug Video PlayOK admob A",
                                "game will-play admob A no-error",
                                "qo will_play/video admob global A #1",
                                "debug Video Impression admob A",
                                "qo impression/video admob global A #1",
                                "debug Video Click admob A",
                                "qo click/video admob global A #1",
                                // the close: the pass reloads A (one show of two left), then the game
                                "debug Video Close admob A reward",
                                "admob load A",
                                "debug Video DidRequest admob A",
                                "qo request/video admob global A #1",
                                "game finish admob A reward",
                                "qo close/video admob global A #1 msg:has reward",
                            }));
}

TEST_F(KvRewardVideoManagerTest, APlayWithinFiveSecondsOfAStartIsRefused) {
  StartVideo(Video({"admob:A:3"}));
  ShowStarted("A");
  // A is filled again so that a playable video exists; otherwise the refusal could come from an
  // empty cache instead of the guard.
  Turk("admob").Fill("A");
  journal.Take();
  host.RunFor(1.0);
  Play("shop");
  // The guard answers before a pass is run: no mediation request is marked, no status is sent, and
  // the game gets the placeholder "count dummy" in place of a network and id.
  EXPECT_EQ(journal.Take(), Golden({
                                "debug Video PlayFailed unknown unknown err:there is a video playing",
                                "qo try_play/video place:shop result:there's already a video playing",
                                "game will-play count dummy err:already a playing video",
                            }));
}

TEST_F(KvRewardVideoManagerTest, APlayWithNothingFilledMarksTheRequestAndTellsTheGame) {
  StartVideo(Video({"admob:A:1"}));
  journal.Take();
  Play("shop");
  // With an empty cache the request is still marked, but no mediation fill follows it. The status
  // observer is told "loading" before the play handler gets the error.
  EXPECT_EQ(journal.Take(), Golden({
                                "qo mediation_request/video",
                                "qo try_play/video place:shop result:did not find a playable video",
                                "game status global loading",
                                "game will-play count dummy err:did not find a playable video",
                            }));
  EXPECT_FALSE(Mediator().IsPlaying());
}

TEST_F(KvRewardVideoManagerTest, AFailedStartReachesTheGameAndRequestsAReplacement) {
  StartVideo(Video({"admob:A:3"}));
  Turk("admob").Fill("A");
  Play();
  journal.Take();
  Mediator().videoWillStart(OrvoVideoAdType::admob, "A", "not playable");
  // The game hears of the error before the replacement is loaded, the reverse of a close, where
  // the load comes first. The analytics record of the failed start is queued last.
  EXPECT_EQ(journal.Take(), Golden({
                                "debug Video PlayFailed admob A err:not playable",
                                "game will-play admob A err:not playable",
                                "admob load A",
                                "debug Video DidRequest admob A",
                                "qo request/video admob global A #1",
                                "qo will_play/video admob global A #1 msg:not playable",
                            }));
  EXPECT_FALSE(Mediator().IsPlaying());
}

TEST_F(KvRewardVideoManagerTest, AFailedLoadRestsTheIdAndRunsAPass) {
  StartVideo(Video({"admob:A:1", "admob:B:1"}));
  journal.Take();
  // The adapter takes one load at a time, so B had to wait for A. The failure frees the slot and
  // the pass it triggers moves on to B; A still has its show left but is passed over because it is
  // resting.
  Turk("admob").Fail("A", "no fill");
  EXPECT_EQ(journal.Take(), Golden({
                                "debug Video LoadFailed admob A err:no fill",
                                "qo fill_failed/video admob global A #1 msg:no fill",
                                "admob load B",
                                "debug Video DidRequest admob B",
                                "qo request/video admob global B #2",
                            }));
}

TEST_F(KvRewardVideoManagerTest, AnIdOnlyInTheNegativeListHasNoOrder) {
  StartVideo(Video({"admob:A:1"}, {"vungle:N:1"}));
  journal.Take();
  // Orders in the global list count from 1. N is not in that list, so its record carries -1 while
  // still being filed under the global key.
  Mediator().videoDidImpression(OrvoVideoAdType::vungle, "N");
  EXPECT_EQ(journal.With("qo "), (Lines{"qo impression/video vungle global N #-1"}));
}

// The guard runs on scaled game time: it stands still at time scale 0 and
// while the app is paused under an ad, and a close or a failed start opens
// it early.
TEST_F(KvRewardVideoManagerTest, ThePlayGuardFollowsScaledGameTime) {
  // What happens between the first show and the second attempt. FailedStart replaces the
  // successful start report, while Close comes after the time has passed.
  enum class Between { Run, Pause, Close, FailedStart };
  struct Case {
    const char* name;
    float timeScale;
    Between between;
    double seconds;
    bool refused;
  };
  // The guard lasts five game seconds, so frame time is multiplied by the scale: 6 s at 0.5 gives
  // 3 and is refused, 3 s at 2.0 gives 6 and is let through. Paused time adds nothing, so ten
  // seconds under the ad are still refused.
  const Case cases[] = {
      {"one second later", 1.0f, Between::Run, 1.0, true},
      {"six seconds later, no close", 1.0f, Between::Run, 6.0, false},
      {"six frame seconds at half speed", 0.5f, Between::Run, 6.0, true},
      {"three frame seconds at double speed", 2.0f, Between::Run, 3.0, false},
      {"ten seconds paused under the ad", 1.0f, Between::Pause, 10.0, true},
      {"closed after one second", 1.0f, Between::Close, 1.0, false},
      {"failed to start", 1.0f, Between::FailedStart, 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mediator outlives a case, so without a restart the guard and cache of the previous row
    // would decide the next one.
    Mediator().RestartForTests();
    StartVideo(Video({"admob:A:9", "admob:B:9"}, {}, std::nullopt, OrvoVideoSingleSDKConfig{}));
    host.RunFor(0.5);
    engine::Time::SetTimeScale(c.timeScale);
    Turk("admob").Fill("A");
    Play();
    if (c.between == Between::FailedStart) {
      Mediator().videoWillStart(OrvoVideoAdType::admob, "A", "not playable");
    } else {
      Mediator().videoWillStart(OrvoVideoAdType::admob, "A", std::nullopt);
    }
    if (c.between == Between::Pause) {
      host.PauseFor(c.seconds);
    } else {
      host.RunFor(c.seconds);
    }
    // The close is reported after the second has run, so the attempt that follows is well inside
    // the five seconds and passes only because the close opened the guard.
    if (c.between == Between::Close) Mediator().videoClosedWithReward(OrvoVideoAdType::admob, "A", false);
    Turk("admob").inFlight.clear();
    // B gives the second attempt a playable video that does not depend on A being reloaded, which
    // leaves the guard as the only reason for a refusal.
    Turk("admob").Fill("B");
    journal.Take();
    Play();
    const Lines game = GameLines();
    if (c.refused) {
      EXPECT_EQ(game, (Lines{"game will-play count dummy err:already a playing video"}));
    } else {
      EXPECT_EQ(journal.Take(), Lines{});
      // No start has been reported for the second show, so an accepted play alone already counts
      // as playing. The failed start row shows this best, since the failure had cleared the flag.
      EXPECT_TRUE(Mediator().IsPlaying());
    }
    // The scale is global; left as it was, it would also stretch or shrink the half second at the
    // head of the next row.
    engine::Time::SetTimeScale(1.0f);
  }
}

TEST_F(KvRewardVideoManagerTest, ReadinessStaysStaleAfterTheLastVideoUntilAFailedAttempt) {
  StartVideo(Video({"admob:A:5"}));
  journal.Take();
  // The last argument asks for an analytics event. With nothing filled, the event's top id is the
  // literal text "get nothing" and not an empty string.
  EXPECT_FALSE(Facade().IsVideoReady("any", "spin", true));
  EXPECT_EQ(journal.With("qo "), (Lines{"qo not_ready/video place:spin top:get nothing"}));

  Turk("admob").Fill("A");
  EXPECT_TRUE(Facade().IsVideoReady("any", "spin", true));
  EXPECT_EQ(journal.With("qo ready"), (Lines{"qo ready/video place:spin top:A"}));

  Play();
  Mediator().videoWillStart(OrvoVideoAdType::admob, "A", std::nullopt);
  EXPECT_TRUE(Facade().IsVideoReady("any", "spin", false)) << "the status is not refreshed by a start";
  // Six seconds take the play past the guard. A refused play sends no status, so without this wait
  // readiness would stay true; past the guard the play looks for a video, finds none and corrects
  // it.
  host.RunFor(6.0);
  Play();
  EXPECT_FALSE(Facade().IsVideoReady("any", "spin", false));
  EXPECT_EQ(journal.With("qo ready"), Lines{}) << "no event without the log flag";
}

TEST_F(KvRewardVideoManagerTest, TheLaunchEventAndTheFirstRequestMarkAreSentOncePerProcess) {
  StartVideo(Video({"admob:A:1"}));
  // The version is overwritten between two starts so that finding 2.2.2 afterwards proves the
  // second start wrote it again. The journal is not read in between, so the counts below span both
  // starts.
  QoEventSystem::QoEventTracker::Instance().ConfigSDKVersion("changed meanwhile");
  StartVideo(Video({"vungle:B:1"}));
  EXPECT_EQ(QoEventSystem::QoEventTracker::Instance().CommonData()->ad_sdk_version, "2.2.2")
      << "every start sets the SDK version";
  const Lines analytics = journal.With("qo ");
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "qo launch"), 1);
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "qo mediation_request/video"), 1);
}

TEST_F(KvRewardVideoManagerTest, TheMediationFillIsSentOnlyWhenTheCacheHadBeenEmpty) {
  // The limit must be raised before the start, because the first pass asks for the loads inside
  // that call. With a limit of one, B would not be in flight when A fills.
  Turk("admob").maxLoads = 2;
  StartVideo(Video({"admob:A:1", "admob:B:1"}));
  journal.Take();
  Turk("admob").Fill("A");
  Turk("admob").Fill("B");
  const Lines analytics = journal.With("qo ");
  EXPECT_EQ(analytics, (Lines{"qo fill/video admob global A #1 fills 1/1", "qo mediation_fill/video",
                              "qo fill/video admob global B #2 fills 2/2"}));
}

TEST_F(KvRewardVideoManagerTest, FillsAreCountedInAllAndPerNetwork) {
  Turk("admob").maxLoads = 2;
  StartVideo(Video({"admob:A:1", "vungle:B:1", "admob:C:1"}));
  journal.Take();
  Turk("admob").Fill("A");
  Turk("vungle").Fill("B");
  Turk("admob").Fill("C");
  const Lines fills = journal.With("qo fill/");
  // The first number counts fills across networks, the second those of the filling network. B is
  // the second fill but vungle's first, giving 2/1; C is the third and admob's second, giving 3/2.
  EXPECT_EQ(fills, (Lines{"qo fill/video admob global A #1 fills 1/1", "qo fill/video vungle global B #2 fills 2/1",
                          "qo fill/video admob global C #3 fills 3/2"}));
}

TEST_F(KvRewardVideoManagerTest, TheTopReadyIdFollowsTheConfiguredOrder) {
  Turk("admob").maxLoads = 2;
  StartVideo(Video({"admob:A:1", "admob:B:1"}));
  EXPECT_EQ(Mediator().GetTopPriorityReadyPlacementId("global"), "get nothing");
  EXPECT_FALSE(Mediator().GetTopPriorityReadyAds("global"));
  // The lower id is filled first, so B leads until A arrives. A then takes the top although it
  // filled later, which shows that list order decides and not fill time.
  Turk("admob").Fill("B");
  EXPECT_EQ(Mediator().GetTopPriorityReadyPlacementId("global"), "B");
  Turk("admob").Fill("A");
  const auto top = Mediator().GetTopPriorityReadyAds("global");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->placementId, "A");
  EXPECT_EQ(top->platform, OrvoVideoAdType::admob);
}

TEST_F(KvRewardVideoManagerTest, EveryPlacementKeyTheGamePassesBecomesGlobal) {
  StartVideo(Video({"admob:A:1"}));
  Turk("admob").Fill("A");
  journal.Take();
  Facade().PlayVideo("spin", "a_key_nobody_configured");
  EXPECT_EQ(journal.With("admob "), (Lines{"admob play A"}));
  // The cap of 1 is spent as soon as the play is passed to the adapter, with no start reported,
  // and it is counted under "global" and not under the key the game gave.
  EXPECT_EQ(Mediator().WorkDispatcher().VideoCache()->ShowsLeft("A", "global"), 0);
}

// The facade without a front, without a model and with none handlers.
TEST_F(KvRewardVideoManagerTest, TheFacadeIgnoresWhatItCannotServe) {
  // The facade is called directly, since the fixture's StartVideo would install a builder first.
  Facade().StartVideo(Video({"admob:A:1"}));
  Play();
  EXPECT_FALSE(Facade().IsVideoReady("k", "p", true));
  EXPECT_FALSE(Facade().AddVideoStatusUpdatingObserver([](const std::string&, bool) {}));
  EXPECT_EQ(journal.Take(), Lines{}) << "nothing starts without a front";

  Facade().InitializeBuilder("NoSuch.Builder");
  EXPECT_FALSE(Facade().HasManager());
  Facade().InitializeBuilder(OrvoAdsTypeRegistry::kInterstitialBuilderTypeName);
  EXPECT_FALSE(Facade().HasManager()) << "an interstitial builder is no video builder";

  Facade().InitializeBuilder(OrvoAdsTypeRegistry::kVideoBuilderTypeName);
  Facade().StartVideo(std::nullopt);
  EXPECT_FALSE(Facade().ConfigModel());
  EXPECT_EQ(journal.Take(), Lines{}) << "no configuration and no saved copy: nothing starts";

  StartVideo(Video({"admob:A:1"}));
  // A null handler is ignored and does not clear the earlier one, so the failed play below still
  // reaches the journal through it.
  Facade().SetVideoWillPlayHandler(nullptr);
  journal.Take();
  Play();
  EXPECT_EQ(GameLines(), (Lines{"game status global loading",
                                "game will-play count dummy err:did not find a playable video"}))
      << "a none handler leaves the one set";
}

TEST_F(KvRewardVideoManagerTest, AStartWithoutAModelMediatesWithTheSavedCopy) {
  StartVideo(Video({"admob:A:1"}));
  const auto saved = OrvoVideoSavedConfig::Load();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->GetPlacementIdOrder("global", "A"), 1) << "a start with a model saves it";
  EXPECT_NE(OrvoAdsHelper::DebugEventLogManager::Instance().GetVideoConfig().find("\"A\""), std::string::npos)
      << "the debug log shows the current model";

  // The next launch, after a failed sign-in.
  Facade().RestartForTests();
  Mediator().RestartForTests();
  // A is still in flight from the first launch. With a limit of one load the adapter would decline
  // the new request and no load line would appear.
  Turk("admob").inFlight.clear();
  Facade().InitializeBuilder(OrvoAdsTypeRegistry::kVideoBuilderTypeName);
  journal.Take();
  Facade().StartVideo(std::nullopt);
  EXPECT_EQ(journal.With("admob "), (Lines{"admob load A"}));
  ASSERT_TRUE(Facade().ConfigModel());
  EXPECT_EQ(Facade().ConfigModel()->GetPlacementIdOrder("global", "A"), 1);
}

TEST_F(KvRewardVideoManagerTest, ACloseTellsTheGameWhetherTheRewardWasEarned) {
  StartVideo(Video({"admob:A:5"}));
  ShowStarted("A");
  journal.Take();
  // The reward flag is passed through to the game unchanged, and the close ends the playing state
  // whether or not a reward was earned.
  Mediator().videoClosedWithReward(OrvoVideoAdType::admob, "A", false);
  EXPECT_EQ(GameLines(), (Lines{"game finish admob A no-reward"}));
  EXPECT_FALSE(Mediator().IsPlaying());
}

}  // namespace
}  // namespace ads_testing

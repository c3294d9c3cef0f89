/*
 * Drives rewarded-video requests and picks through the mediator and reads the outcome from the
 * journal of the scripted adapters. StartVideo begins a request pass, Fill and Fail answer a load
 * as a network would, and Play picks from the global list; a failed load, a play or the fill of a
 * capped id can set off another pass. Calls pile up in the journal until taken, so a test empties
 * it before the step it measures. Request states, cached items and caps live in the dispatcher and
 * outlast a reconfiguration.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MediationFixture.h"
#include "ads/KvRewardVideoManager.h"
#include "ads/OrvoVideoAdsHelper.h"

namespace ads_testing {
namespace {

using Lines = std::vector<std::string>;

// The request passes and picks of rewarded videos, driven as the game and
// the adapters drive them, seen through the scripted adapters.
class OrvoVideoWorkDispatcherTest : public MediationFixture {
 protected:
  static KvRewardVideoManager& Mediator() { return KvRewardVideoManager::Instance(); }
  static OrvoVideoWorkDispatcher& Dispatcher() { return Mediator().WorkDispatcher(); }
  static void Play() { OrvoVideoAdsHelper::Instance().PlayVideo("spin", "global"); }
  // The adapters' loads and shows since the last look.
  Lines AdapterCalls() {
    Lines calls;
    // Take empties the journal, so lines that are neither loads nor plays are lost here as well; a
    // test that needs them must read the journal first.
    for (const std::string& line : journal.Take()) {
      if (line.find(" load ") != std::string::npos || line.find(" play ") != std::string::npos) {
        calls.push_back(line);
      }
    }
    return calls;
  }
  // The network is fixed to admob, so this does not serve for vungle ids.
  PlacementIDState StateOf(const std::string& id) { return Dispatcher().RequestState()->State(OrvoVideoAdType::admob, id); }
};

TEST_F(OrvoVideoWorkDispatcherTest, APassLoadsEveryEligibleIdButNoMorePerNetworkThanItsAdapterTakes) {
  struct Case {
    std::size_t admobLoads;
    Lines firstPass;
  };
  // With one place, A takes it and C is skipped, while B goes out on vungle's own place. With two,
  // the loads follow the configured order A, B, C.
  const Case cases[] = {
      {1, {"admob load A", "vungle load B"}},
      {2, {"admob load A", "vungle load B", "admob load C"}},
      {0, {"vungle load B"}},  // a network whose SDK loads by itself is never asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.admobLoads);
    Mediator().RestartForTests();
    // The scripted adapters outlive the mediator's restart, so loads the previous case left
    // unanswered are cleared; they could otherwise still fill up this case's places.
    for (auto& [name, turk] : turks) turk->inFlight.clear();
    Turk("admob").maxLoads = c.admobLoads;
    StartVideo(Video({"admob:A:1", "vungle:B:1", "admob:C:1"}));
    EXPECT_EQ(AdapterCalls(), c.firstPass);
  }
}

TEST_F(OrvoVideoWorkDispatcherTest, AFailedLoadRestsItsIdAndTheNextPassLoadsTheNextOne) {
  StartVideo(Video({"admob:A:1", "vungle:B:1", "admob:C:1"}));
  AdapterCalls();
  // The failure frees admob's place and sets off a pass, which skips the resting A and comes to C.
  Turk("admob").Fail("A");
  EXPECT_EQ(AdapterCalls(), (Lines{"admob load C"})) << "A rests, B is in flight";
  EXPECT_EQ(StateOf("A"), PlacementIDState::CalmDown);
  EXPECT_EQ(StateOf("C"), PlacementIDState::Requesting);
}

TEST_F(OrvoVideoWorkDispatcherTest, ARestingIdWaitsForAPassEvenLongAfterItsInterval) {
  StartVideo(Video({"admob:A:1"}));
  Turk("admob").Fail("A");
  AdapterCalls();
  host.PauseFor(600.0);
  host.RunFor(1.0);
  EXPECT_EQ(AdapterCalls(), Lines{}) << "there is no timer";
  // The rest ran out during the 600 seconds, but A is looked at again only by the pass that this
  // play starts.
  Play();
  EXPECT_EQ(AdapterCalls(), (Lines{"admob load A"}));
}

TEST_F(OrvoVideoWorkDispatcherTest, AnIdFailingFiveTimesInARowIsNeverLoadedAgain) {
  StartVideo(Video({"admob:A:1"}));
  for (int attempt = 0; attempt < 5; ++attempt) {
    // The first load comes from StartVideo; attempts 1 to 4 first wait 91 seconds, past the rest,
    // and get their pass from Play. The fifth failure disables the id, and even 10000 more seconds
    // do not bring it back.
    if (attempt > 0) {
      host.PauseFor(91.0);
      Play();
    }
    ASSERT_EQ(AdapterCalls(), (Lines{"admob load A"})) << "attempt " << attempt;
    Turk("admob").Fail("A");
  }
  EXPECT_EQ(StateOf("A"), PlacementIDState::Disable);
  host.PauseFor(10000.0);
  Play();
  EXPECT_EQ(AdapterCalls(), Lines{});
}

TEST_F(OrvoVideoWorkDispatcherTest, AFillOfACappedIdRunsAnotherPassAndOtherFillsDoNot) {
  Turk("vungle").maxLoads = 0;  // vungle fills by itself
  // V has a cap of 0, so its fill is cached but offers no show, and the pass goes on to find
  // another video. A's fill had already freed admob's place, yet B waits for V's fill because A
  // still has a show left.
  StartVideo(Video({"vungle:V:0", "admob:A:1", "admob:B:1"}));
  EXPECT_EQ(AdapterCalls(), (Lines{"admob load A"}));
  Turk("admob").Fill("A");
  EXPECT_EQ(AdapterCalls(), Lines{}) << "A is free to show: no pass";
  Turk("vungle").Fill("V");
  EXPECT_EQ(AdapterCalls(), (Lines{"admob load B"})) << "V has no shows left";
  EXPECT_TRUE(Dispatcher().VideoCache()->HasCacheAtPlacementId("V"));
}

TEST_F(OrvoVideoWorkDispatcherTest, APickHandsOverToTheNextIdWhenAnAdapterCanNoLongerPlay) {
  Turk("admob").maxLoads = 3;
  StartVideo(Video({"admob:A:1", "admob:B:1", "admob:C:1"}));
  // The fills arrive in the reverse of the configured order, so picking B after A drops out shows
  // that the configuration decides and not the time of the fill.
  Turk("admob").Fill("C");
  Turk("admob").Fill("B");
  Turk("admob").Fill("A");
  Turk("admob").unplayable = {"A"};
  AdapterCalls();
  Play();
  EXPECT_EQ(AdapterCalls(), (Lines{"admob play B"}));
  EXPECT_FALSE(Dispatcher().VideoCache()->HasCacheAtPlacementId("A")) << "the item that could not play is dropped";
  EXPECT_TRUE(Dispatcher().VideoCache()->HasCacheAtPlacementId("C"));
  // B's cap was 1, and the one show that took place brings it to 0.
  EXPECT_EQ(Dispatcher().VideoCache()->ShowsLeft("B", "global"), 0);
}

TEST_F(OrvoVideoWorkDispatcherTest, APlaceholderIsPickedThroughTheAnyItemFallback) {
  StartVideo(Video({"admob:A:1"}));
  // A fill reported without an id is cached as admob_missed_placement, which is on no configured
  // list. The list therefore has nothing ready, but a play falls back to whatever item is cached.
  Turk("admob").Fill("");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "about to cache admob video, but the placement id is empty"));
  EXPECT_FALSE(Mediator().IsVideoReady("spin", false)) << "a placeholder is not of the global list";
  AdapterCalls();
  Play();
  EXPECT_EQ(AdapterCalls(), (Lines{"admob play admob_missed_placement"}));
}

TEST_F(OrvoVideoWorkDispatcherTest, AFilledItemOfANetworkWithoutAdapterEndsThePickWithNothing) {
  StartVideo(Video({"admob:A:1"}));
  // The report goes straight to the mediator, since there is no adapter to send it. The pick takes
  // the item out of the cache before it ends without a video, so a second play would not meet it
  // again.
  Mediator().videoLoaded(OrvoVideoAdType::fyber, "F");
  journal.Take();
  Play();
  EXPECT_EQ(journal.With("game will-play"), (Lines{"game will-play count dummy err:did not find a playable video"}));
  EXPECT_EQ(Mediator().GetTopPriorityReadyPlacementId("global"), "get nothing") << "the item is gone";
}

TEST_F(OrvoVideoWorkDispatcherTest, CapsAreNotTestedAtShowTime) {
  Turk("admob").maxLoads = 2;
  StartVideo(Video({"admob:A:1"}, {"admob:A:1"}));
  Turk("admob").Fill("A");
  // Both caps of 1 are used up directly in the cache's counters, without a show, so A stays
  // cached. A video that is already filled is still played after its cap is reached.
  Dispatcher().VideoCache()->OnPlayVideo("A", "global");
  Dispatcher().VideoCache()->OnPlayVideo("A", "negative");
  ASSERT_TRUE(Dispatcher().VideoCache()->IsCapReached("A", "global"));
  AdapterCalls();
  Play();
  EXPECT_EQ(AdapterCalls(), (Lines{"admob play A"}));
}

TEST_F(OrvoVideoWorkDispatcherTest, AReconfigurationKeepsStatesCacheAndTheCapPeriod) {
  StartVideo(Video({"admob:A:1", "vungle:B:1"}, {}, 600));
  Turk("admob").Fill("A");
  Turk("vungle").Fail("B");
  AdapterCalls();
  // The second start names no period and raises A's cap from 1 to 2. C is new, and A's earlier
  // fill left a place free for it.
  StartVideo(Video({"admob:A:2", "vungle:B:1", "admob:C:1"}));
  EXPECT_EQ(AdapterCalls(), (Lines{"admob load C"})) << "A is still filled, B still rests";
  EXPECT_EQ(Dispatcher().VideoCache()->CapResetInterval(), 600) << "no new period keeps the old one";
  EXPECT_EQ(Dispatcher().VideoCache()->ShowsLeft("A", "global"), 2) << "configured keys take their caps again";
  EXPECT_EQ(Dispatcher().RequestState()->TotalFailures("B"), 1);
  EXPECT_TRUE(Mediator().IsVideoReady("spin", false));
}

TEST_F(OrvoVideoWorkDispatcherTest, WithoutAConfigurationEveryOperationLogsAndDoesNothing) {
  // This dispatcher is separate from the mediator's own, so nothing started elsewhere can give it
  // a configuration.
  OrvoVideoWorkDispatcher dispatcher(std::make_shared<OrvoVideoRequestStrategyByConfigOrder>());
  dispatcher.OnInitializationConfig(nullptr, &Mediator());
  dispatcher.OnRequestBegin("A");
  dispatcher.OnRequestFinished(OrvoVideoAdType::admob, "A", true);
  dispatcher.RequestVideo("global", std::nullopt);
  EXPECT_EQ(dispatcher.PlayVideo("global"), nullptr);
  EXPECT_FALSE(dispatcher.GetTopPriorityReadyVideo("global"));
  int noConfig = 0;
  for (const auto& entry : log.Entries()) {
    if (entry.message.find("No Video Config") != std::string::npos) ++noConfig;
  }
  // Six operations were called, which makes one line for each. The finish reported for A as filled
  // must leave neither a cached item nor a changed state.
  EXPECT_EQ(noConfig, 6);
  EXPECT_FALSE(dispatcher.VideoCache()->HasCache());
  EXPECT_EQ(dispatcher.RequestState()->State(OrvoVideoAdType::admob, "A"), PlacementIDState::Idle);
}

}  // namespace
}  // namespace ads_testing

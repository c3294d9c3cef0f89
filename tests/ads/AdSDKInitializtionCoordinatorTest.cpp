/*
 * Tests the coordinator through which ad SDK events, pause reports and routines reach the game.
 * Events from an SDK thread and routines begun through it wait until the host's next step, so the
 * tests check that nothing has happened before host.Step and that everything has after it.
 * Handlers and observers are added against a token, which takes them off again. A second entry for
 * AppLovin events passes by the queue and calls the observers directly.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdSDKInitializtionCoordinator.h"
#include "ads/AdsComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/routine/MainThread.h"
#include "platform/ads/IronSourceEvents.h"

namespace {

using engine::GameObject;

class AdSDKInitializtionCoordinatorTest : public ads_testing::AdsFixture {
 protected:
  AdSDKInitializtionCoordinator& Coordinator() { return AdSDKInitializtionCoordinator::Instance(); }
};

TEST_F(AdSDKInitializtionCoordinatorTest, LivesOnAPersistentObjectNamedAfterItsClass) {
  EXPECT_EQ(Coordinator().gameObject().Name(), "AdSDKInitializtionCoordinator");
  EXPECT_TRUE(Coordinator().gameObject().IsPersistent());
}

TEST_F(AdSDKInitializtionCoordinatorTest, PauseHandlersHearEveryPauseAndResumeUntilRemoved) {
  std::vector<bool> heard;
  const auto token = Coordinator().AddApplicationPauseHandler([&](bool paused) { heard.push_back(paused); });
  // Lets whatever is reported on starting arrive first; once that is cleared, the list holds only
  // what PauseFor causes.
  host.Step();
  heard.clear();
  host.PauseFor(2.0);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  Coordinator().RemoveApplicationPauseHandler(token);
  host.PauseFor(2.0);
  // Still the two entries of the first pause; a handler left in place would have made them four.
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AdSDKInitializtionCoordinatorTest, TheIronSourceBridgeIsMadeOnceWithTheRegisteredReceiver) {
  // Comes first because the bridge is to be made with the receiver type registered here.
  RegisterAdsComponentTypes();
  Coordinator().AddIronSourceBridge();
  // The second call must change nothing; if it made another receiver, the count below would be 2.
  Coordinator().AddIronSourceBridge();

  int bridges = 0;
  for (platform::IronSourceEvents* receiver : GameObject::FindObjectsOfType<platform::IronSourceEvents>()) {
    EXPECT_EQ(receiver->gameObject().Name(), "IronSourceEvents");
    ++bridges;
  }
  EXPECT_EQ(bridges, 1);
  EXPECT_TRUE(Coordinator().HasIronSourceBridge());
}

TEST_F(AdSDKInitializtionCoordinatorTest, AppLovinEventsFromAnotherThreadReachEveryObserverOnTheMainThread) {
  std::vector<std::string> video;
  std::vector<std::string> interstitial;
  std::vector<bool> onMain;
  (void)Coordinator().AddApplovinEventsObserver([&](const std::string& ev) {
    video.push_back(ev);
    onMain.push_back(engine::MainThread::IsMainThread());
  });
  (void)Coordinator().AddApplovinEventsObserver([&](const std::string& ev) { interstitial.push_back(ev); });

  // The instance is fetched on the main thread, so the SDK thread only uses the pointer and never
  // asks for the singleton itself.
  AdSDKInitializtionCoordinator* coordinator = &Coordinator();
  std::thread sdk([coordinator] { coordinator->onAppLovinEventReceived("{\"name\":\"OnRewardedAdLoadedEvent\"}"); });
  // After the join the call has surely returned, so an empty list means that the event was held
  // back and is not merely late.
  sdk.join();
  EXPECT_TRUE(video.empty());
  host.Step();

  EXPECT_EQ(video, (std::vector<std::string>{"{\"name\":\"OnRewardedAdLoadedEvent\"}"}));
  EXPECT_EQ(interstitial, video);
  EXPECT_EQ(onMain, (std::vector<bool>{true}));
}

TEST_F(AdSDKInitializtionCoordinatorTest, AppLovinEventsWithoutObserversDoNothing) {
  // Nobody has been added yet, so the queued event finds an empty list of observers when the step
  // delivers it.
  Coordinator().onAppLovinEventReceived("{}");
  host.Step();
  std::vector<std::string> heard;
  const auto token = Coordinator().AddApplovinEventsObserver([&](const std::string& ev) { heard.push_back(ev); });
  Coordinator().RemoveApplovinEventsObserve(token);
  // Now the list is empty because its observer was removed; the direct entry must cope with that
  // as well, and the log must show no exception from either case.
  Coordinator().mHandlerApploveinEvents("{}");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(AdSDKInitializtionCoordinatorTest, TheDirectAppLovinEntryCallsTheObserversAtOnce) {
  std::vector<std::string> heard;
  (void)Coordinator().AddApplovinEventsObserver([&](const std::string& ev) { heard.push_back(ev); });
  Coordinator().mHandlerApploveinEvents("now");
  // No host.Step is needed in between, unlike with onAppLovinEventReceived.
  EXPECT_EQ(heard, (std::vector<std::string>{"now"}));
}

// Notes one word before the wait and one in the frame after it. The list is held by reference
// across the wait, so it must outlive the routine.
engine::Routine Tick(std::vector<std::string>& ticks) {
  ticks.push_back("first");
  co_await engine::NextFrame{};
  ticks.push_back("second");
}

TEST_F(AdSDKInitializtionCoordinatorTest, ARoutineBegunThroughItStartsFromTheQueueOnItsObject) {
  std::vector<std::string> ticks;
  Coordinator().BeginCoroutine(Tick(ticks));
  // Not even the part before the first wait has run yet. The first step starts the routine and
  // brings the first word, the next step resumes it and brings the second.
  EXPECT_TRUE(ticks.empty());
  host.Step();
  EXPECT_EQ(ticks, (std::vector<std::string>{"first"}));
  host.Step();
  EXPECT_EQ(ticks, (std::vector<std::string>{"first", "second"}));
}

}  // namespace

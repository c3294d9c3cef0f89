/*
 * Checks that work given to the dispatcher waits in a queue until the next frame and then runs on
 * the main thread in the order it was queued. Frames pass when a test calls host.Step(), so each
 * test can look at the state just before and just after one.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/OrvoAdsMainThreadDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/routine/MainThread.h"
#include "engine/scene/SceneManager.h"

namespace {

using OrvoAdsMainThreadDispatcherTest = ads_testing::AdsFixture;

TEST_F(OrvoAdsMainThreadDispatcherTest, CallbacksOfAWorkerThreadRunInOrderInTheNextFrameOnTheMainThread) {
  std::vector<std::string> ran;
  std::vector<bool> onMain;
  std::thread network([&] {
    for (const char* callback : {"request", "loaded", "closed"}) {
      OrvoAdsMainThreadDispatcher::Enqueue([&ran, &onMain, callback] {
        ran.push_back(callback);
        onMain.push_back(engine::MainThread::IsMainThread());
      });
    }
  });
  // Joining first means all three callbacks are queued and the vectors have no second user when
  // the frame runs them.
  network.join();
  EXPECT_TRUE(ran.empty());

  host.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"request", "loaded", "closed"}));
  EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
}

TEST_F(OrvoAdsMainThreadDispatcherTest, AnActionQueuedFromAQueuedActionRunsInTheSameFrame) {
  std::vector<std::string> ran;
  OrvoAdsMainThreadDispatcher::Enqueue([&] {
    ran.push_back("outer");
    OrvoAdsMainThreadDispatcher::Enqueue([&] { ran.push_back("inner"); });
  });
  // One step is enough for both, so the queue must also take in what is added while it is being
  // emptied.
  host.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

// Counts before it waits, so the first frame already gives 1. The counter is a reference and must
// outlive the routine.
engine::Routine CountFrames(int& frames) {
  for (int i = 0; i < 3; ++i) {
    ++frames;
    co_await engine::NextFrame{};
  }
}

TEST_F(OrvoAdsMainThreadDispatcherTest, AQueuedRoutineStartsInTheNextFrameAndRunsOnAcrossScenes) {
  int frames = 0;
  OrvoAdsMainThreadDispatcher::Enqueue(CountFrames(frames));
  EXPECT_EQ(frames, 0);
  host.Step();
  EXPECT_EQ(frames, 1);
  host.runtime().Scenes().Register("Other", [] {});
  (void)host.runtime().Scenes().LoadScene("Other");
  host.Step(4);
  EXPECT_EQ(frames, 3);
}

TEST_F(OrvoAdsMainThreadDispatcherTest, IsAComponentSingletonOfTheAdsLayerOnAPersistentObject) {
  OrvoAdsMainThreadDispatcher& dispatcher = OrvoAdsMainThreadDispatcher::Instance();
  EXPECT_EQ(dispatcher.gameObject().Name(), "OrvoAdsMainThreadDispatcher");
  EXPECT_TRUE(dispatcher.gameObject().IsPersistent());
  EXPECT_EQ(&OrvoAdsMainThreadDispatcher::Instance(), &dispatcher);
}

}  // namespace

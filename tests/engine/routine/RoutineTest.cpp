/*
 * Drives coroutine routines and the main-thread queue through a headless host, one frame at a
 * time, and checks exactly what ran and in which order. Runner's routines write to a journal owned
 * by the fixture, so each test starts some routines, steps the host and compares the journal.
 * Frame numbers in the entries show when a wait ended. The MainThread tests do the same for posted
 * work: its order, the limit on rounds per frame, posting from other threads and survival across a
 * scene load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/routine/MainThread.h"
#include "engine/scene/SceneManager.h"

using engine::GameObject;
using engine::Routine;
using testing::ElementsAre;

namespace {

// Runs the routines the tests hand it and writes what they do to a journal.
class Runner : public engine::Component {
 public:
  // Must be set before a routine starts, because the body runs up to its first wait inside
  // StartRoutine. The fixture's SetUp does this.
  std::vector<std::string>* journal = nullptr;
  bool noteLateUpdate = false;

  Routine Steps() {
    journal->push_back("step 1");
    co_await engine::NextFrame{};
    journal->push_back("step 2 @" + std::to_string(engine::Time::FrameCount()));
    co_await engine::NextFrame{};
    journal->push_back("step 3 @" + std::to_string(engine::Time::FrameCount()));
  }

  Routine Scaled(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    journal->push_back("scaled");
  }

  Routine Real(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    journal->push_back("real");
  }

  // `name` is taken by value so that the coroutine frame keeps its own copy. A reference would
  // dangle after the first wait, as the caller's temporary string is gone by then.
  Routine Forever(std::string name) {
    for (int i = 0;; ++i) {
      journal->push_back(name + " " + std::to_string(i));
      co_await engine::NextFrame{};
    }
  }

  Routine StopsEverything() {
    journal->push_back("stopper");
    co_await engine::NextFrame{};
    // Stops this routine too, but it can't be cut off in the middle of a step. It goes on to its
    // next co_await and isn't resumed from there.
    StopAllRoutines();
    journal->push_back("after stop-all");  // the current step runs to its wait
    co_await engine::NextFrame{};
    journal->push_back("never");
  }

  Routine Child() {
    journal->push_back("child start");
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    journal->push_back("child end");
  }

  Routine Parent() {
    journal->push_back("parent start");
    // The child starts at once, within the parent's step, and the parent stays suspended until the
    // child's body has ended.
    co_await Child();
    journal->push_back("parent resumed @" + std::to_string(engine::Time::FrameCount()));
  }

  Routine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("routine failure");
  }

  Routine UntilFlag(bool* flag) {
    // The predicate reads the flag through the pointer each time, so the caller's variable must
    // outlive the routine.
    co_await engine::WaitUntil{[flag] { return *flag; }};
    journal->push_back("flag seen @" + std::to_string(engine::Time::FrameCount()));
  }

  Routine EndOfFrameThenUpdate() {
    co_await engine::WaitForEndOfFrame{};
    journal->push_back("end of frame");
  }
  void LateUpdate() override {
    if (noteLateUpdate) journal->push_back("late");
  }
};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    object = GameObject::Create("Runner");
    runner = object->AddComponent<Runner>();
    runner->journal = &journal;
  }

  std::vector<std::string> journal;  // outlives the host, which quits on destruction
  // A frame of 0.1 seconds makes the timed waits easy to count: 0.25 seconds takes three frames.
  engine::HeadlessHost host{{.frameDelta = 0.1f}};
  GameObject* object = nullptr;
  Runner* runner = nullptr;
};

TEST_F(Routines, TheBodyRunsSynchronouslyUpToItsFirstWait) {
  runner->StartRoutine(runner->Steps());
  EXPECT_THAT(journal, ElementsAre("step 1"));
  // One step more than the routine needs, which shows that a finished routine isn't resumed again.
  host.Step(3);
  EXPECT_THAT(journal, ElementsAre("step 1", "step 2 @1", "step 3 @2"));
}

TEST_F(Routines, ScaledWaitsFreezeAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
  engine::Time::SetTimeScale(0.0f);
  runner->StartRoutine(runner->Scaled(0.25f));
  runner->StartRoutine(runner->Real(0.25f));
  // After two frames 0.2 real seconds have passed, short of 0.25. The third makes 0.3 and ends the
  // realtime wait.
  host.Step(2);
  EXPECT_TRUE(journal.empty());
  host.Step(1);
  EXPECT_THAT(journal, ElementsAre("real"));
  // Fifty frames at scale zero add nothing to scaled time, so the wait still has its full 0.25
  // seconds left and needs three frames once the scale is back at 1.
  host.Step(50);
  EXPECT_THAT(journal, ElementsAre("real"));
  engine::Time::SetTimeScale(1.0f);
  host.Step(3);
  EXPECT_THAT(journal, ElementsAre("real", "scaled"));
}

TEST_F(Routines, StopAllFromInsideARoutineEndsEveryRoutineOfTheComponent) {
  runner->StartRoutine(runner->Forever("loop"));
  runner->StartRoutine(runner->StopsEverything());
  host.Step(3);
  // In the first frame the loop, started earlier, takes its turn before the stopper, hence "loop
  // 1". There is no "loop 2" because the stop came right after it.
  EXPECT_THAT(journal, ElementsAre("loop 0", "stopper", "loop 1", "after stop-all"));
  EXPECT_EQ(host.runtime().Routines().Count(), 0u);
}

TEST_F(Routines, StopByHandle) {
  auto handle = runner->StartRoutine(runner->Forever("loop"));
  host.Step(1);
  runner->StopRoutine(handle);
  host.Step(3);
  // "loop 0" comes from StartRoutine itself and "loop 1" from the single step before the stop.
  EXPECT_THAT(journal, ElementsAre("loop 0", "loop 1"));
}

TEST_F(Routines, DeactivationStopsRoutinesAndInactiveObjectsRefuseNewOnes) {
  runner->StartRoutine(runner->Forever("loop"));
  object->SetActive(false);
  host.Step(2);
  // Switching the object back on doesn't revive the routine; it would have to be started again.
  object->SetActive(true);
  host.Step(2);
  EXPECT_THAT(journal, ElementsAre("loop 0"));

  object->SetActive(false);
  engine::LogCapture log;
  auto handle = runner->StartRoutine(runner->Forever("refused"));
  // A refused start gives an empty handle, and the body doesn't run even up to its first wait, so
  // the journal stays unchanged.
  EXPECT_FALSE(handle);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "inactive"));
  EXPECT_THAT(journal, ElementsAre("loop 0"));
}

TEST_F(Routines, DestroyingTheOwnerStopsItsRoutines) {
  runner->StartRoutine(runner->Forever("loop"));
  engine::Destroy(*object);
  host.Step(3);
  EXPECT_EQ(host.runtime().Routines().Count(), 0u);
  // Destroy doesn't take effect on the spot: the loop still gets its turn in the next frame, which
  // writes "loop 1", and is gone after that.
  EXPECT_THAT(journal, ElementsAre("loop 0", "loop 1"));
}

TEST_F(Routines, AwaitingANestedRoutineResumesWhenItEnds) {
  runner->StartRoutine(runner->Parent());
  EXPECT_THAT(journal, ElementsAre("parent start", "child start"));
  host.Step(2);
  // The child waits two frames, and the parent goes on in the same frame in which the child ends,
  // with no extra frame between them.
  EXPECT_THAT(journal, ElementsAre("parent start", "child start", "child end", "parent resumed @2"));
}

TEST_F(Routines, AThrowingRoutineEndsAndIsLogged) {
  engine::LogCapture log;
  runner->StartRoutine(runner->Throws());
  host.Step(2);
  // The exception doesn't leave host.Step. It ends up in the log, and the routine is removed from
  // the count.
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "routine failure"));
  EXPECT_EQ(host.runtime().Routines().Count(), 0u);
}

TEST_F(Routines, WaitUntilChecksOncePerFrame) {
  bool flag = false;
  runner->StartRoutine(runner->UntilFlag(&flag));
  host.Step(2);
  flag = true;
  host.Step(1);
  // The flag is set between the second and third frames, so the check in frame 3 is the first that
  // can see it.
  EXPECT_THAT(journal, ElementsAre("flag seen @3"));
}

TEST_F(Routines, EndOfFrameWaitsResumeAfterLateUpdate) {
  host.Step();
  journal.clear();
  // Switched on only for the frame under test, so the journal holds a single "late" to compare
  // against.
  runner->noteLateUpdate = true;
  runner->StartRoutine(runner->EndOfFrameThenUpdate());
  host.Step();
  EXPECT_THAT(journal, ElementsAre("late", "end of frame"));
}

TEST(MainThread, WorkPostedDuringTheDrainRunsInTheSameDrain) {
  engine::HeadlessHost host;
  std::vector<int> order;
  engine::MainThread::Post([&] {
    order.push_back(1);
    engine::MainThread::Post([&] { order.push_back(3); });
  });
  engine::MainThread::Post([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());  // never inside Post
  host.Step();
  // The nested post joins behind work that was already waiting, so 3 comes after 2 although it was
  // posted from inside 1.
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

// Work that posts its next step again, `steps` times in all.
void PostChain(int* ran, int steps) {
  // Captures by value because the lambda runs after this call has returned. `ran` must outlive the
  // drains. With steps = 3 the chain posts 2, then 1, and adds three in all.
  engine::MainThread::Post([ran, steps] {
    ++*ran;
    if (steps > 1) PostChain(ran, steps - 1);
  });
}

TEST(MainThread, ADrainRunsABoundedNumberOfRoundsOfNewlyPostedWork) {
  // The expected counts after one and two frames for a chain of the given length. Each link is
  // posted by the one before it, so each takes a round of its own.
  struct Case {
    int chainSteps;
    int afterFirstFrame;
    int warningsAfterFirstFrame;
    int afterSecondFrame;
  };
  const int bound = engine::MainThread::kMaxDrainRounds;
  // For bound + 1 links, the first frame runs `bound` of them and logs one warning, and the second
  // runs the last one. The billion-link chain stands in for endless work: without the limit, the
  // first Step would not come back in reasonable time.
  const Case cases[] = {
      {bound, bound, 0, bound},                 // a long real chain finishes in one drain
      {bound + 1, bound, 1, bound + 1},         // the rest waits one frame
      {3 * bound, bound, 1, 2 * bound},         // and so on, a bound a frame
      {1'000'000'000, bound, 1, 2 * bound},     // work that posts itself for ever
  };
  for (const auto& c : cases) {
    // A fresh host and log for each case, so warnings from one don't count in the next.
    engine::HeadlessHost host;
    engine::LogCapture log;
    int ran = 0;
    PostChain(&ran, c.chainSteps);
    host.Step();
    EXPECT_EQ(ran, c.afterFirstFrame) << c.chainSteps;
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warningsAfterFirstFrame) << c.chainSteps;
    host.Step();
    EXPECT_EQ(ran, c.afterSecondFrame) << c.chainSteps;
  }
}

TEST(MainThread, PostsFromOtherThreadsAllArriveOnTheMainThread) {
  engine::HeadlessHost host;
  const auto mainId = std::this_thread::get_id();
  // Atomic because it would be changed from other threads if the rule were broken. `received` can
  // be a plain int, as the posted work is expected to run on the main thread alone.
  std::atomic<int> offMain{0};
  int received = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) {
        engine::MainThread::Post([&] {
          if (std::this_thread::get_id() != mainId) ++offMain;
          ++received;
        });
      }
    });
  }
  // Joining before the step makes sure all 4 * 250 = 1000 posts are queued, so a single frame must
  // deliver them all.
  for (auto& t : threads) t.join();
  host.Step();
  EXPECT_EQ(received, 1000);
  EXPECT_EQ(offMain.load(), 0);
}

// A free coroutine without a component as owner, so no scene object's end can stop it. It notes
// the active scene in three successive frames.
Routine CountFrames(std::vector<std::string>* journal) {
  for (int i = 0; i < 3; ++i) {
    journal->push_back("posted " + engine::SceneManager::Current().ActiveSceneName());
    co_await engine::NextFrame{};
  }
}

TEST(MainThread, PostedRoutinesSurviveASceneLoad) {
  // Declared before the host so that it is destroyed after it, since the routine writes through a
  // pointer to it.
  std::vector<std::string> journal;
  engine::HeadlessHost host;
  host.runtime().Scenes().Register("First", [] { GameObject::Create("FirstThing"); });
  host.runtime().Scenes().Register("Second", [] { GameObject::Create("SecondThing"); });
  ASSERT_TRUE(host.Boot("First"));
  engine::MainThread::Post(CountFrames(&journal));
  host.Step();
  // The switch isn't immediate: the routine's next turn still sees "First", and the one after sees
  // "Second". Its three entries therefore span the load.
  host.runtime().Scenes().LoadScene("Second");
  host.Step(4);
  EXPECT_THAT(journal, ElementsAre("posted First", "posted First", "posted Second"));
  EXPECT_EQ(GameObject::Find("FirstThing"), nullptr);
  // The dispatcher's object must outlast the load that removes FirstThing, or work posted to the
  // main thread would end with the scene.
  EXPECT_NE(GameObject::Find("MainThreadDispatcher"), nullptr);
}

}  // namespace

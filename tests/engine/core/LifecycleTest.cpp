/*
 * Pins down the order in which components get their hooks, from Awake through the frame loop to
 * destruction and quit, and how pausing, time scale and exceptions affect that loop. Recorder
 * components append lines such as "a.Update" to the fixture's journal, and a test steps the host
 * and compares the lines with the expected sequence. Many tests clear the journal after the
 * set-up, so that only the lines of the action under test remain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/routine/MainThread.h"
#include "support/EventRecorder.h"
#include "support/ScriptedRecorder.h"

// Has external linkage so that its name shows in stack texts.
namespace stack_probe {
// Kept out of line so that it has a stack frame of its own. Inlined into its caller, its name
// could be missing from the stack text that a later test searches.
[[gnu::noinline]] void ThrowFromDeepInside() { throw std::runtime_error("deep"); }
}  // namespace stack_probe

using engine::GameObject;
using testing::ElementsAre;
using testing_support::EventRecorder;
using testing_support::HookScripts;
using testing_support::ScriptedRecorder;

namespace {

// One frame lasts 0.02 s, and the expected journals show one fixed step in each frame at normal
// time scale.
class Lifecycle : public ::testing::Test {
 protected:
  // Returns the journal lines that begin with the prefix, in their original order. The prefix
  // should include the dot, as in "a.", to keep apart recorders whose names begin alike.
  std::vector<std::string> FramesOf(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : journal) {
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    }
    return out;
  }

  std::vector<std::string> journal;  // outlives the host, which quits on destruction
  engine::HeadlessHost host{{.frameDelta = 0.02f}};
};

// Awake and OnEnable run before AddComponent returns. The first frame then delivers the resume
// notice, Start, the fixed step, Update and LateUpdate, in that order.
TEST_F(Lifecycle, AwakeRunsInsideAddComponentAndStartWaitsForTheNextFrame) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<EventRecorder>(&journal, "a");
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));

  host.Step();
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Pause(false)", "a.Start", "a.FixedUpdate", "a.Update",
                                   "a.LateUpdate"));
}

// The new component arrives after the fixed step of its first frame. Its Start therefore has to
// run at the head of the next frame, or FixedUpdate would see a component that has not started.
TEST_F(Lifecycle, StartPrecedesTheFirstFixedStepOfAComponentAddedMidFrame) {
  struct Spawner : engine::Component {
    std::vector<std::string>* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (!spawned) {
        spawned = true;
        GameObject::Create("B")->AddComponent<EventRecorder>(journal, "b");
      }
    }
  };
  GameObject::Create("S")->AddComponent<Spawner>()->journal = &journal;
  host.Step();  // spawns b during Update: Awake now, no Update this frame
  EXPECT_THAT(journal, ElementsAre("b.Awake", "b.OnEnable"));
  host.Step();
  EXPECT_THAT(FramesOf("b."), ElementsAre("b.Awake", "b.OnEnable", "b.Start", "b.FixedUpdate", "b.Update",
                                          "b.LateUpdate"));
}

// Three frames pass without a line, since an inactive object delays even Awake. The launch notice
// went by in those frames, so Start directly follows the two activation lines at index 2.
TEST_F(Lifecycle, InactiveObjectAwakesOnlyAtFirstActivationAndNeverStartsBefore) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  go->AddComponent<EventRecorder>(&journal, "a");
  host.Step(3);
  EXPECT_TRUE(journal.empty());

  go->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
  host.Step();
  EXPECT_EQ(journal[2], "a.Start");
}

// Disabled before its first frame, the component gets neither the launch notice nor Start. Start
// is held back, not lost: it comes in the first frame after enabling, without a second Awake.
TEST_F(Lifecycle, DisabledComponentGetsNoUpdateButStillAwakes) {
  GameObject* go = GameObject::Create("A");
  auto* rec = go->AddComponent<EventRecorder>(&journal, "a");
  rec->SetEnabled(false);
  host.Step(2);
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));

  journal.clear();
  rec->SetEnabled(true);
  host.Step();
  EXPECT_THAT(journal, ElementsAre("a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

// The parent's component is told before the child's. The recorder on the hidden object was never
// enabled, so it has nothing to disable and stays silent. The child's own flag remains on,
// although it is no longer active in the hierarchy.
TEST_F(Lifecycle, DeactivatingAParentDisablesTheWholeSubtree) {
  GameObject* parent = GameObject::Create("P");
  parent->AddComponent<EventRecorder>(&journal, "p");
  GameObject* child = GameObject::Create("C", parent);
  child->AddComponent<EventRecorder>(&journal, "c");
  GameObject* hidden = GameObject::Create("H", parent);
  hidden->SetActive(false);
  hidden->AddComponent<EventRecorder>(&journal, "h");
  journal.clear();

  parent->SetActive(false);
  EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable"));
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
}

// Whether an object is active in the hierarchy is asked so often that the
// answer is kept: every activation and every move to another parent, at
// any height above it, must show at once.
TEST_F(Lifecycle, ActiveInHierarchyFollowsActivationsAndMovesAboveIt) {
  GameObject* top = GameObject::Create("Top");
  GameObject* middle = GameObject::Create("Middle", top);
  GameObject* leaf = GameObject::Create("Leaf", middle);
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  EXPECT_TRUE(leaf->ActiveInHierarchy());

  top->SetActive(false);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  EXPECT_FALSE(middle->ActiveInHierarchy());
  // The leaf's own flag never changes in this test. Its answers come from the parents alone, so a
  // kept answer that a move failed to refresh would show here.
  leaf->transform().SetParent(&elsewhere->transform());
  EXPECT_TRUE(leaf->ActiveInHierarchy()) << "moved out from under the inactive top";
  elsewhere->SetActive(false);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  middle->transform().SetParent(nullptr);
  EXPECT_TRUE(middle->ActiveInHierarchy()) << "a root of its own now";
  leaf->transform().SetParent(&middle->transform());
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  middle->SetActive(false);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  middle->SetActive(true);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  // The two objects switched off earlier stay off, whatever happened to the objects moved out from
  // under them.
  EXPECT_FALSE(elsewhere->ActiveInHierarchy());
  EXPECT_FALSE(top->ActiveInHierarchy());
}

// Destroy only marks the object. Until the next frame ends it can be found, its references hold
// and no hook has run.
TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRunsChildrenFirst) {
  GameObject* parent = GameObject::Create("P");
  parent->AddComponent<EventRecorder>(&journal, "p");
  GameObject* child = GameObject::Create("C", parent);
  child->AddComponent<EventRecorder>(&journal, "c");
  host.Step();
  journal.clear();

  engine::Ref<GameObject> ref(parent);
  // A reference to a component on the child, to show that destroying the parent also clears
  // references to what hangs below it.
  engine::Ref<EventRecorder> comp(child->GetComponent<EventRecorder>());
  engine::Destroy(*parent);
  EXPECT_TRUE(ref);
  EXPECT_EQ(GameObject::Find("P"), parent);  // still findable until the frame ends
  EXPECT_TRUE(journal.empty());

  host.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_EQ(GameObject::Find("P"), nullptr);
  // The frame still ran for them, then children first: OnDisable, OnDestroy.
  EXPECT_THAT(FramesOf("c.On"), ElementsAre("c.OnDisable", "c.OnDestroy"));
  // Looking at the last four lines proves that the teardown comes after all the updates of that
  // frame, and that the child is finished before the parent begins.
  const auto tail = std::vector<std::string>(journal.end() - 4, journal.end());
  EXPECT_THAT(tail, ElementsAre("c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"));
}

// The doomed component still takes part in the whole frame before its two closing hooks. The other
// one on the same object stays and gets no enable or disable line.
TEST_F(Lifecycle, DestroyingOneComponentRunsOnlyItsOwnHooks) {
  GameObject* go = GameObject::Create("A");
  auto* first = go->AddComponent<EventRecorder>(&journal, "a");
  go->AddComponent<EventRecorder>(&journal, "b");
  host.Step();
  journal.clear();

  engine::Destroy(*first);
  host.Step();
  EXPECT_THAT(FramesOf("a."), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
  EXPECT_EQ(go->GetComponents<EventRecorder>().size(), 1u);
  EXPECT_EQ(FramesOf("b.On").size(), 0u);
}

// The order is that in which components were added. "Late" is the older object, yet its component
// runs second, between the two on "Early".
TEST_F(Lifecycle, UpdateRunsInCreationOrderAcrossObjects) {
  GameObject* late = GameObject::Create("Late");
  GameObject* early = GameObject::Create("Early");
  early->AddComponent<EventRecorder>(&journal, "first");
  late->AddComponent<EventRecorder>(&journal, "second");
  early->AddComponent<EventRecorder>(&journal, "third");
  host.Step();
  EXPECT_THAT(FramesOf("first.Update"), ElementsAre("first.Update"));
  std::vector<std::string> updates;
  for (const auto& e : journal) {
    if (e.ends_with(".Update")) updates.push_back(e);
  }
  EXPECT_THAT(updates, ElementsAre("first.Update", "second.Update", "third.Update"));
}

TEST_F(Lifecycle, LaunchResumeNoticeComesOnceAfterAwakesAndBeforeStarts) {
  GameObject::Create("A")->AddComponent<EventRecorder>(&journal, "a");
  GameObject::Create("B")->AddComponent<EventRecorder>(&journal, "b");
  host.Step(3);
  EXPECT_THAT(FramesOf("a.Pause"), ElementsAre("a.Pause(false)"));
  // Gives the index of a line's first appearance, or the journal's size if it is absent. The two
  // checks compare across objects: both Awakes precede the first notice, and both notices precede
  // the first Start.
  const auto pos = [&](const std::string& e) { return std::find(journal.begin(), journal.end(), e) - journal.begin(); };
  EXPECT_LT(pos("b.Awake"), pos("a.Pause(false)"));
  EXPECT_LT(pos("b.Pause(false)"), pos("a.Start"));
}

// The pause reaches the component at once, but the resume is held and merged with the launch
// notice of the first frame, so there is one Pause(false), not two. The lines of "a" are Awake,
// OnEnable, Pause(true), Pause(false), Start, which puts the last two at indices 3 and 4.
TEST_F(Lifecycle, APauseBeforeTheFirstFrameEndsInOneResumeNotice) {
  GameObject::Create("A")->AddComponent<EventRecorder>(&journal, "a");
  host.PauseFor(5.0);
  host.Step(3);
  EXPECT_THAT(FramesOf("a.Pause"), ElementsAre("a.Pause(true)", "a.Pause(false)"));
  // The notice still comes after the Awakes and before the Starts.
  EXPECT_EQ(FramesOf("a.")[3], "a.Pause(false)");
  EXPECT_EQ(FramesOf("a.")[4], "a.Start");
}

TEST_F(Lifecycle, OnEnableAndOnDisableStrictlyAlternate) {
  // Each case does something to a fresh object "A" holding the recorders
  // "a" and "b"; the journal of "b" must alternate OnEnable / OnDisable,
  // beginning with OnEnable.
  struct Case {
    const char* name;
    HookScripts aScripts;
    HookScripts bScripts;
    std::vector<std::string> expectedB;
  };
  bool toggled = false;
  // Switching the object back on calls the same hook again, so the flag stops an endless
  // recursion. It is reset for each case.
  const auto toggleOnce = [&toggled](engine::Component& c) {
    if (toggled) return;
    toggled = true;
    c.gameObject().SetActive(false);
    c.gameObject().SetActive(true);
  };
  // In the first case b is disabled before it was ever enabled, so it gets neither OnEnable nor
  // OnDisable. In the second the inner activation already enables b, and the outer one, once it
  // resumes, must not enable it again.
  const Case cases[] = {
      {"Awake disables its own component", {}, {.awake = [](engine::Component& c) { c.SetEnabled(false); }},
       {"b.Awake", "b.OnDestroy"}},
      {"a sibling's OnEnable re-activates the object before b is enabled", {.onEnable = toggleOnce}, {},
       {"b.Awake", "b.OnEnable", "b.OnDisable", "b.OnDestroy"}},
  };
  for (const auto& c : cases) {
    toggled = false;
    journal.clear();
    GameObject* object = GameObject::Create("A");
    // With the object inactive, both recorders can be attached before any hook runs. The
    // activation then wakes them together, which the second case needs.
    object->SetActive(false);
    object->AddComponent<ScriptedRecorder>(&journal, "a", c.aScripts);
    object->AddComponent<ScriptedRecorder>(&journal, "b", c.bScripts);
    object->SetActive(true);
    engine::DestroyImmediate(*object);
    EXPECT_EQ(FramesOf("b."), c.expectedB) << c.name;
  }
}

// The ten refused steps leave no line in the journal, and the 30 s show in real time alone. The
// frame after the resume adds its usual 0.02 s, so the time spent paused is not caught up.
TEST_F(Lifecycle, PauseStopsFramesAndScaledAndUnscaledTimeButNotRealtime) {
  GameObject::Create("A")->AddComponent<EventRecorder>(&journal, "a");
  host.Step(5);
  const double scaled = engine::Time::ScaledTime();
  const double unscaled = engine::Time::UnscaledTime();
  const double real = engine::Time::Realtime();
  journal.clear();

  host.Pause();
  host.Step(10);  // refused while paused
  host.runtime().AdvanceRealtime(30.0);
  host.Resume();
  EXPECT_THAT(journal, ElementsAre("a.Pause(true)", "a.Pause(false)"));
  EXPECT_DOUBLE_EQ(engine::Time::ScaledTime(), scaled);
  EXPECT_DOUBLE_EQ(engine::Time::UnscaledTime(), unscaled);
  EXPECT_DOUBLE_EQ(engine::Time::Realtime(), real + 30.0);

  host.Step();
  EXPECT_NEAR(engine::Time::ScaledTime(), scaled + 0.02, 1e-6);
}

// The shutdown handler runs last, so it can still save what components change in their closing
// hooks. A second Quit adds nothing to the five lines.
TEST_F(Lifecycle, QuitPausesThenQuitsThenTearsDownThenFlushes) {
  GameObject::Create("A")->AddComponent<EventRecorder>(&journal, "a");
  (void)host.runtime().OnShutdown().Add([&] { journal.push_back("flush"); });
  host.Step();
  journal.clear();

  host.Quit();
  EXPECT_THAT(journal, ElementsAre("a.Pause(true)", "a.Quit", "a.OnDisable", "a.OnDestroy", "flush"));
  host.Quit();  // idempotent
  EXPECT_EQ(journal.size(), 5u);
}

// The throwing component is kept and called again in the next frame, so two frames give two log
// entries. The recorder, which was added after it, still gets both of its updates.
TEST_F(Lifecycle, AnExceptionInUpdateIsLoggedAndTheLoopGoesOn) {
  struct Thrower : engine::Component {
    int updates = 0;
    void Update() override {
      ++updates;
      throw std::runtime_error("boom");
    }
  };
  auto* thrower = GameObject::Create("T")->AddComponent<Thrower>();
  GameObject::Create("A")->AddComponent<EventRecorder>(&journal, "a");
  engine::LogCapture log;
  host.Step(2);
  EXPECT_EQ(thrower->updates, 2);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "boom"));
  EXPECT_FALSE(log.Entries().front().stack.empty());
  EXPECT_EQ(FramesOf("a.Update").size(), 2u);
}

// Waiting for a frame first moves the throw out of StartRoutine and into a later resumption by the
// frame loop, which is the path the test wants to cover.
engine::Routine ThrowingRoutine() {
  co_await engine::NextFrame{};
  stack_probe::ThrowFromDeepInside();
}

// Covers three ways in which the loop calls user code: a hook, posted work and a resumed routine.
// Each must log the stack of the throw, not that of the place that caught it.
TEST_F(Lifecycle, ALoggedExceptionCarriesTheStackOfWhereItWasThrown) {
  struct Thrower : engine::Component {
    void Update() override { stack_probe::ThrowFromDeepInside(); }
  };
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // An exception thrown inside the C++ library itself (std::vector::at) is
  // not seen at its throw; it gets the stack of where it was caught.
  const Case cases[] = {
      {"a component's Update", [] { GameObject::Create("T")->AddComponent<Thrower>(); }},
      {"posted work", [] { engine::MainThread::Post([] { stack_probe::ThrowFromDeepInside(); }); }},
      {"a routine", [] { GameObject::Create("R")->AddComponent<EventRecorder>()->StartRoutine(ThrowingRoutine()); }},
  };
  for (const auto& c : cases) {
    // A new host and log for each case, so that the first entry read below is the exception of
    // that case. Two steps are needed because the routine throws only after waiting for a frame.
    engine::HeadlessHost caseHost{{.frameDelta = 0.02f}};
    engine::LogCapture log;
    c.arrange();
    caseHost.Step(2);
    // A lower bound, because the component throws again in each frame while the posted work and
    // the routine throw once. The assertion also guards the call to front() below.
    ASSERT_GE(log.Count(engine::LogType::Exception), 1) << c.name;
    const std::string& stack = log.Entries().front().stack;
    EXPECT_NE(stack.find("stack_probe::ThrowFromDeepInside"), std::string::npos) << c.name << ":\n" << stack;
  }
}

// Update still runs in all five frozen frames. Scaled time stays at the 0.02 s of the first frame,
// while unscaled time reaches 6 * 0.02 = 0.12 s.
TEST_F(Lifecycle, TimeScaleZeroFreezesScaledTimeAndFixedSteps) {
  GameObject::Create("A")->AddComponent<EventRecorder>(&journal, "a");
  host.Step();
  engine::Time::SetTimeScale(0.0f);
  journal.clear();
  host.Step(5);
  EXPECT_EQ(FramesOf("a.FixedUpdate").size(), 0u);
  EXPECT_EQ(FramesOf("a.Update").size(), 5u);
  EXPECT_NEAR(engine::Time::ScaledTime(), 0.02, 1e-6);
  EXPECT_NEAR(engine::Time::UnscaledTime(), 0.12, 1e-6);
}

// One frame of 2 s stands for a long hitch. The cap limits how far the scaled clock, and with it
// the fixed steps, can jump in a single frame: 16 steps of 0.02 s make 0.32 s, and a seventeenth
// would need 0.34 s, more than the third of a second allowed.
TEST(Time, DeltaIsCappedAtAThirdOfASecondButUnscaledDeltaIsNot) {
  engine::Runtime runtime;
  runtime.Frame(2.0f);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 2.0f);
  EXPECT_NEAR(engine::Time::ScaledTime(), 1.0 / 3.0, 1e-6);
  // 1/3 s of scaled time holds 16 whole fixed steps.
  EXPECT_EQ(engine::Time::FixedStepCount(), 16u);
}

}  // namespace

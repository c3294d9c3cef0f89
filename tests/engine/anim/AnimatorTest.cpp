/*
 * Drives a small state machine through triggers, exit times, direct jumps, stopping and disabling,
 * and checks which states are entered and left, and when. The controller and its clips are JSON
 * files in a temporary folder, and the behaviours named there write to a shared journal with the
 * frame number. Frames last 0.1 s, so normalized time can be worked out by hand. A frame number of
 * 0 in the journal marks what happened before the first step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/Resources.h"
#include "support/TempDir.h"

using engine::Animator;
using engine::AnimatorStateInfo;
using engine::GameObject;
using testing::ElementsAre;

namespace {

// The behaviours are registered by name and named in the controller file, so they find the journal
// through this pointer, which SetUp sets for each test.
std::vector<std::string>* g_journal = nullptr;

std::string At() { return "@" + std::to_string(engine::Time::FrameCount()); }

// Notes every call it gets, with the state's length on entry.
class StateNotes : public engine::AnimatorStateBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
    // The length is written in tenths of a second, and adding 0.5 rounds it so that a float just
    // under 1 s still prints 10. A state without a clip prints 0.
    g_journal->push_back("enter " + s.name + " len " + std::to_string(static_cast<int>(s.length * 10 + 0.5f)) + At());
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { g_journal->push_back("exit " + s.name + At()); }
};

// Counts frame time in its state and reports once it reaches the state's
// length (what the merge animation's end does).
class EndOfState : public engine::AnimatorStateBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&) override { runningTime_ = 0.0f; }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override {
    runningTime_ += engine::Time::DeltaTime();
    // Frame time is compared with a length that already includes the state's speed: 1 s for
    // "Merge", whose 0.5 s clip runs at half speed. The small margin is there because repeated
    // additions of 0.1f are not exact, and a sum just short of the length would otherwise report a
    // frame late.
    if (!reported_ && runningTime_ >= s.length - 1e-4f) {
      reported_ = true;
      g_journal->push_back("end of " + s.name + At());
    }
  }

 private:
  float runningTime_ = 0.0f;
  bool reported_ = false;
};

class Animators : public ::testing::Test {
 protected:
  // The behaviours are registered before any controller is loaded, since the file refers to them
  // by name. "Idle" leads to "Merge" on a trigger, "Merge" to "Done" when its clip has run once,
  // and "reset" leads back to "Idle" from any state.
  void SetUp() override {
    g_journal = &journal;
    engine::AnimatorStateBehaviour::Register<StateNotes>("StateNotes");
    engine::AnimatorStateBehaviour::Register<EndOfState>("EndOfState");
    engine::Resources::SetRoot(assets.Path());
    std::filesystem::create_directories(assets.Path() / "Anim");
    Write("Anim/Idle", R"({"loop": true, "curves": [{"property": "rotation", "keys": [[0, 0], [1, 10]]}]})");
    Write("Anim/Merge", R"({"curves": [{"property": "scale", "keys": [[0, [1, 1]], [0.5, [2, 2]]]}]})");
    Write("Anim/Star", R"({
      "defaultState": "Idle",
      "states": [
        { "name": "Idle", "clip": "Anim/Idle", "behaviours": ["StateNotes"] },
        { "name": "Merge", "clip": "Anim/Merge", "speed": 0.5, "behaviours": ["StateNotes", "EndOfState"] },
        { "name": "Done", "behaviours": ["StateNotes"] }
      ],
      "transitions": [
        { "from": "Idle", "to": "Merge", "trigger": "merge" },
        { "from": "Merge", "to": "Done", "exitTime": 1.0 },
        { "from": "Any", "to": "Idle", "trigger": "reset" }
      ]
    })");
  }

  void Write(const std::string& path, const std::string& text) {
    std::ofstream(assets.Path() / (path + ".json")) << text;
  }

  // The component is switched off while it gets its controller, so that enabling it is what starts
  // the default state. This puts the first "enter Idle" at frame 0, ahead of any step.
  Animator* MakeAnimator() {
    auto* animator = object->AddComponent<Animator>();
    animator->SetEnabled(false);
    animator->SetController(engine::AnimatorController::Load("Anim/Star"));
    animator->SetEnabled(true);
    return animator;
  }

  testing_support::TempDir assets;
  // Declared before the object below, whose initialiser creates it and so relies on the host being
  // there already.
  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.1f}};
  std::vector<std::string> journal;
  GameObject* object = GameObject::Create("Star");
};

// Half a second is the middle of the 1 s clip, where the rotation is half of its 10 degrees.
TEST_F(Animators, StartsInTheDefaultStateWhenEnabled) {
  auto* animator = MakeAnimator();
  EXPECT_EQ(animator->CurrentState(), "Idle");
  host.Step(5);
  EXPECT_NEAR(object->transform().LocalRotation(), 5.0f, 1e-2f);
  EXPECT_THAT(journal, ElementsAre("enter Idle len 10@0"));
}

TEST_F(Animators, ATriggerMovesToTheNextStateAndAnExitTimeEndsIt) {
  auto* animator = MakeAnimator();
  host.Step(2);
  animator->SetTrigger("merge");
  host.Step(1);
  EXPECT_EQ(animator->CurrentState(), "Merge");
  EXPECT_FALSE(animator->IsTriggerSet("merge")) << "used up";
  // Merge's clip lasts 0.5 s at half speed: 1 s, from frame 4 to 13.
  host.Step(9);
  // Nine frames of 0.1 s in a 1 s state give 0.9, one frame short of the exit time.
  EXPECT_EQ(animator->CurrentState(), "Merge");
  EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 0.9f, 1e-4f);
  host.Step(1);
  EXPECT_EQ(animator->CurrentState(), "Done");
  EXPECT_NEAR(object->transform().LocalScale().x, 2.0f, 1e-3f) << "the clip's end stays shown";
  // Within frame 13 the order matters: the behaviour still gets its update and reports the end
  // before the state is left and "Done" is entered.
  EXPECT_THAT(journal, ElementsAre("enter Idle len 10@0", "exit Idle@3", "enter Merge len 10@3", "end of Merge@13",
                                   "exit Merge@13", "enter Done len 0@13"));
}

TEST_F(Animators, AnimatorSpeedScalesStatesAndTriggersWaitForTheirState) {
  auto* animator = MakeAnimator();
  animator->SetTrigger("nothing-uses-this");
  animator->SetSpeed(2.0f);
  host.Step(2);
  // Two frames of 0.1 s at double speed cover 0.4 of the 1 s state.
  EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 0.4f, 1e-4f);
  animator->SetTrigger("reset");
  host.Step(1);
  EXPECT_EQ(animator->CurrentState(), "Idle") << "Any -> Idle restarts Idle";
  EXPECT_TRUE(animator->IsTriggerSet("nothing-uses-this"));
  // "Idle" is left and entered again even though it is its own target. Its length still reads 10,
  // so the animator's speed does not change the length that behaviours see.
  EXPECT_THAT(journal, ElementsAre("enter Idle len 10@0", "exit Idle@3", "enter Idle len 10@3"));
}

// Play switches at once, without waiting for a frame, so leaving "Idle" and entering "Merge" are
// both noted at frame 0. The failed jump to "Fly" leaves "Merge" running.
TEST_F(Animators, PlayJumpsToAStateAndStopLeavesIt) {
  engine::LogCapture log;
  auto* animator = MakeAnimator();
  EXPECT_TRUE(animator->Play("Merge", 0.5f));
  EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 0.5f, 1e-4f);
  EXPECT_FALSE(animator->Play("Fly"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no state 'Fly'"));
  host.Step(1);
  animator->Stop();
  EXPECT_FALSE(animator->IsRunning());
  host.Step(20);
  // Stop does call the exit, and the twenty frames after it add nothing: no end of "Merge" and no
  // "Done".
  EXPECT_THAT(journal, ElementsAre("enter Idle len 10@0", "exit Idle@0", "enter Merge len 10@0", "exit Merge@1"));
}

// The trigger moves to "Merge" in frame 1. Disabling there writes no "exit Merge", unlike Stop,
// and enabling enters the default state afresh rather than resuming "Merge".
TEST_F(Animators, DisablingStopsWithoutExitAndEnablingStartsAgain) {
  auto* animator = MakeAnimator();
  animator->SetTrigger("merge");
  host.Step(1);
  animator->SetEnabled(false);
  EXPECT_FALSE(animator->IsRunning());
  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_THAT(journal, ElementsAre("enter Idle len 10@0", "exit Idle@1", "enter Merge len 10@1", "enter Idle len 10@1"));
}

// The transition leads to "B", which is not among the states, and this one bad name makes the
// whole load return null.
TEST_F(Animators, ControllersNameRealStates) {
  Write("Anim/Broken", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "trigger": "go"}]})");
  engine::LogCapture log;
  EXPECT_EQ(engine::AnimatorController::Load("Anim/Broken"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "unknown state"));
}

}  // namespace

/*
 * Drives tweens and sequences through a host that advances time in fixed 0.1 s frames, then checks
 * values, callbacks and liveness at known frames. A typical case starts a tween on the fixture's
 * object, calls host.Step(n) to let time pass, and reads the result through X() or a list of call
 * names stamped by Now(). Most moves run from 0 to 10 in 1 s, so one frame is worth one unit of x
 * and the expected numbers follow from the frame count. Sequences are checked the same way, as one
 * timeline that carries its parts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/tween/Tweens.h"

using engine::GameObject;
using engine::LoopType;
using engine::Tweens;
using testing::ElementsAre;

namespace {

// Frames of exactly 0.1 s keep the arithmetic of the cases readable.
class TweenLibrary : public ::testing::Test {
 protected:
  // Declared before the object, so the host already exists when GameObject::Create runs.
  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.1f}};
  GameObject* object = GameObject::Create("Mover");

  float X() const { return object->transform().LocalPosition().x; }
  // Scaled time in tenths of a second, which equals the frame number while the time scale is 1.
  // The 0.5 rounds to nearest: a summed time of 1.4999 s gives 15.499 and so 15, where truncation
  // alone would give 14.
  std::string Now() const { return std::to_string(static_cast<int>(engine::Time::ScaledTime() * 10.0 + 0.5)); }
};

struct LoopCase {
  LoopType type;
  int frames;  // of 0.1 s; one loop is 1 s
  // Expected local x after those frames, for a move from 0 to 10.
  float x;
  int completedLoops;
};

class TweenLoops : public TweenLibrary, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, RestartJumpsBackAndYoyoTurnsRound) {
  const auto& c = GetParam();
  auto tween = Tweens::MoveLocal(*object, {10.0f, 0.0f}, 1.0f);
  tween->SetLoops(3, c.type);
  host.Step(c.frames);
  EXPECT_NEAR(X(), c.x, 1e-3f);
  EXPECT_EQ(tween->CompletedLoops(), c.completedLoops);
}

// At 14 frames the second loop is 0.4 s in: Restart shows 4, while Yoyo runs that loop from 10
// down and shows 6. At 24 frames Yoyo's third loop goes forwards again, giving 4. After 30 frames
// both rest at 10, because Yoyo's third loop ends at the far side and Restart does not jump back
// after its last loop.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 4, 4.0f, 0},
                                           LoopCase{LoopType::Restart, 14, 4.0f, 1},
                                           LoopCase{LoopType::Restart, 30, 10.0f, 3},
                                           LoopCase{LoopType::Yoyo, 14, 6.0f, 1},
                                           LoopCase{LoopType::Yoyo, 24, 4.0f, 2},
                                           LoopCase{LoopType::Yoyo, 30, 10.0f, 3}));

TEST_F(TweenLibrary, LoopCallbacksFireOncePerLoopAndCompletionOnceAtTheEnd) {
  std::vector<std::string> calls;
  auto tween = Tweens::MoveLocal(*object, {10.0f, 0.0f}, 0.5f);
  tween->SetLoops(2, LoopType::Yoyo)
      .OnStepComplete([&] { calls.push_back("loop@" + Now()); })
      .OnComplete([&] { calls.push_back("done@" + Now()); })
      .OnKill([&] { calls.push_back("killed@" + Now()); });
  // Two loops of 0.5 s end at frame 10; the five extra frames would expose a callback that fires
  // again.
  host.Step(15);
  // Frame 10 fixes the order of the three callbacks: the loop, then the completion, then the kill.
  EXPECT_THAT(calls, ElementsAre("loop@5", "loop@10", "done@10", "killed@10"));
  EXPECT_FALSE(tween->IsActive()) << "killed on completion by default";
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(TweenLibrary, ADelayHoldsTheStartAndASpeedFactorScalesTime) {
  auto tween = Tweens::MoveLocal(*object, {10.0f, 0.0f}, 1.0f);
  tween->SetDelay(0.3f).SetSpeed(2.0f);
  host.Step(1);
  EXPECT_FLOAT_EQ(X(), 0.0f) << "0.2 s of the 0.3 s delay at speed 2";
  host.Step(1);
  EXPECT_NEAR(X(), 1.0f, 1e-3f) << "the rest of the step moves it";
  // A frame now counts for 0.05 s, so two frames add 0.1 s and take x from 1 to 2.
  tween->SetSpeed(0.5f);
  host.Step(2);
  EXPECT_NEAR(X(), 2.0f, 1e-3f);
}

TEST_F(TweenLibrary, PlaysBackwardsToTheStartThenRests) {
  std::vector<std::string> calls;
  auto tween = Tweens::MoveLocal(*object, {10.0f, 0.0f}, 1.0f);
  tween->OnRewind([&] { calls.push_back("rewound@" + Now()); }).OnComplete([&] { calls.push_back("done"); });
  host.Step(6);
  tween->PlayBackwards();
  EXPECT_TRUE(tween->IsBackwards());
  host.Step(2);
  EXPECT_NEAR(X(), 4.0f, 1e-3f);
  host.Step(6);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_TRUE(tween->IsActive()) << "reaching the start is no completion";
  // Six frames forwards need six back, so the start is reached at frame 12 and the last two steps
  // change nothing. OnComplete stays silent.
  EXPECT_THAT(calls, ElementsAre("rewound@12"));

  tween->PlayForward();
  host.Step(3);
  EXPECT_NEAR(X(), 3.0f, 1e-3f);
}

TEST_F(TweenLibrary, KillStopsWhereItIsOrCompletesFirst) {
  int completed = 0;
  GameObject* other = GameObject::Create("Other");
  auto stopped = Tweens::MoveLocal(*object, {10.0f, 0.0f}, 1.0f);
  stopped->OnComplete([&] { ++completed; });
  auto finished = Tweens::MoveLocal(*other, {10.0f, 0.0f}, 1.0f);
  finished->OnComplete([&] { ++completed; });
  host.Step(3);

  stopped->Kill();
  // Passing true sends the tween to its end value and raises OnComplete; the plain Kill leaves x
  // at 3 and raises nothing, so the shared counter ends at 1.
  finished->Kill(true);
  host.Step(3);

  EXPECT_NEAR(X(), 3.0f, 1e-3f);
  EXPECT_FLOAT_EQ(other->transform().LocalPosition().x, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(stopped->IsActive());
  stopped->Restart();  // inert once killed
  host.Step(1);
  EXPECT_NEAR(X(), 3.0f, 1e-3f);
}

TEST_F(TweenLibrary, RewindRestoresTheStartAndRestartPlaysAgainWithTheDelay) {
  auto tween = Tweens::MoveLocal(*object, {10.0f, 0.0f}, 1.0f);
  tween->SetDelay(0.2f).SetAutoKill(false);
  // The 0.2 s delay and the 1 s move together take exactly 12 frames.
  host.Step(12);
  ASSERT_FLOAT_EQ(X(), 10.0f);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_TRUE(tween->IsActive()) << "kept: auto-kill is off";

  tween->Rewind();
  EXPECT_FLOAT_EQ(X(), 0.0f);
  host.Step(2);
  EXPECT_FLOAT_EQ(X(), 0.0f) << "paused after a rewind";

  tween->Restart();
  // Restart waits out the delay again: two frames of delay, then two of movement, which gives 2.
  host.Step(4);
  EXPECT_NEAR(X(), 2.0f, 1e-3f);
  // Goto counts from the start of the move, not of the delay: 0.5 s of 1 s is 5. It also leaves
  // the tween paused.
  tween->Goto(0.5f);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenLibrary, AFloatTweensThroughItsSetterAndStopsWithItsTarget) {
  float value = 2.0f;
  // The getter supplies the start value, so half of the way from 2 to 4 is 3.
  auto free = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f);
  host.Step(5);
  EXPECT_NEAR(value, 3.0f, 1e-3f);

  float bound = 0.0f;
  Tweens::To([&] { return bound; }, [&](float v) { bound = v; }, 1.0f, 1.0f)->SetTarget(*object);
  host.Step(2);
  engine::Destroy(*object);  // usable, and tweened, until the end of the next frame
  // Two frames before the Destroy and one after it give 0.3; the other four add nothing. The tween
  // without a target runs on to 4.
  host.Step(5);
  EXPECT_NEAR(bound, 0.3f, 1e-3f);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenLibrary, KillByTargetReachesOnlyThatObjectsTweens) {
  GameObject* other = GameObject::Create("Other");
  Tweens::MoveLocal(*object, {10.0f, 0.0f}, 1.0f);
  Tweens::Scale(*object, {2.0f, 2.0f}, 1.0f);
  auto kept = Tweens::Rotate(*other, 90.0f, 1.0f);
  // Kill returns how many tweens it ended, and the active count drops without a frame in between.
  // The move had not run yet, so x stays 0.
  EXPECT_EQ(Tweens::Kill(*object), 2);
  EXPECT_EQ(Tweens::ActiveCount(), 1u);
  host.Step(10);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(other->transform().LocalRotation(), 90.0f);
}

TEST_F(TweenLibrary, ASequencePlacesTweensAndCallbacksOnOneTimeline) {
  std::vector<std::string> calls;
  GameObject* other = GameObject::Create("Other");
  auto sequence = Tweens::NewSequence();
  // Append places a part at the current end, Join at the start of the part appended before it, and
  // Insert at an absolute time. Callbacks take no time and the joined and inserted parts end
  // early, so the length is 1 + 0.5 + 1 = 2.5 s.
  sequence->AppendCallback([&] { calls.push_back("begin@" + Now()); })
      .Append(Tweens::MoveLocal(*object, {10.0f, 0.0f}, 1.0f))        // 0 .. 1
      .Join(Tweens::ScaleX(*object, 3.0f, 0.5f))                      // 0 .. 0.5
      .AppendInterval(0.5f)                                           // 1 .. 1.5
      .AppendCallback([&] { calls.push_back("middle@" + Now()); })    // 1.5
      .Append(Tweens::MoveLocal(*object, {0.0f, 0.0f}, 1.0f))         // 1.5 .. 2.5
      .Insert(0.2f, Tweens::MoveLocal(*other, {5.0f, 0.0f}, 0.4f))    // 0.2 .. 0.6
      .OnComplete([&] { calls.push_back("done@" + Now()); });
  EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
  EXPECT_EQ(Tweens::ActiveCount(), 1u) << "the parts move only with the sequence";

  host.Step(4);
  EXPECT_NEAR(X(), 4.0f, 1e-3f);
  // At 0.4 s the scale is 0.8 of the way from 1 to 3, and the inserted move is 0.2 s into its 0.4
  // s.
  EXPECT_NEAR(object->transform().LocalScale().x, 2.6f, 1e-3f);
  EXPECT_NEAR(other->transform().LocalPosition().x, 2.5f, 1e-3f);
  host.Step(10);
  EXPECT_FLOAT_EQ(X(), 10.0f) << "waiting out the interval";
  host.Step(4);
  // The part's start value must be read when it begins: while the sequence was being built x was
  // still 0, and a move from 0 to 0 would not give 7.
  EXPECT_NEAR(X(), 7.0f, 1e-3f) << "the second move starts at 1.5 s from where the first ended";
  host.Step(20);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(other->transform().LocalPosition().x, 5.0f);
  EXPECT_THAT(calls, ElementsAre("begin@1", "middle@15", "done@25"));
}

TEST_F(TweenLibrary, ASequencePlayedBackwardsUndoesItsPartsInReverse) {
  std::vector<std::string> calls;
  auto sequence = Tweens::NewSequence();
  sequence->Append(Tweens::MoveLocal(*object, {10.0f, 0.0f}, 1.0f))
      .AppendCallback([&] { calls.push_back("half"); })
      .Append(Tweens::MoveLocal(*object, {10.0f, 10.0f}, 1.0f))
      .SetAutoKill(false);
  host.Step(20);
  ASSERT_FLOAT_EQ(object->transform().LocalPosition().y, 10.0f);

  sequence->PlayBackwards();
  // Going back 1.5 s from 2 s lands at 0.5 s: the second move is wholly undone, the first by half,
  // and the callback at 1 s has been passed again.
  host.Step(15);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(object->transform().LocalPosition().y, 0.0f);
  host.Step(10);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_THAT(calls, ElementsAre("half", "half")) << "once forwards, once backwards";
}

TEST_F(TweenLibrary, ALoopingSequenceStartsItsPartsAgainEachLoop) {
  int begins = 0;
  auto sequence = Tweens::NewSequence();
  sequence->AppendCallback([&] { ++begins; })
      .Append(Tweens::MoveLocal(*object, {10.0f, 0.0f}, 1.0f))
      .SetLoops(3, LoopType::Restart);
  // At 1.3 s the second loop is 0.3 s in, so the move has started from 0 again and the callback at
  // time 0 has run twice.
  host.Step(13);
  EXPECT_NEAR(X(), 3.0f, 1e-3f);
  EXPECT_EQ(begins, 2);
  host.Step(20);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_EQ(begins, 3);
}

TEST_F(TweenLibrary, ASequenceRefusesATweenAlreadyInAnother) {
  engine::LogCapture log;
  auto part = Tweens::MoveLocal(*object, {1.0f, 0.0f}, 1.0f);
  auto first = Tweens::NewSequence();
  first->Append(part);
  auto second = Tweens::NewSequence();
  // The part already belongs to the first sequence, so this Append logs one error and leaves the
  // second sequence empty.
  second->Append(part);
  EXPECT_FLOAT_EQ(second->Duration(), 0.0f);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace

/*
 * Runs the counter in simulated time and watches how much play time it hands to the present box
 * manager. Ticks feed the manager's interval, a shake holds them back for a while, and a box drops
 * once the interval has passed.
 */
#include "board/PresentBoxCounter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PresentBoxFixture.h"
#include "board/PresentBoxManager.h"
#include "engine/core/GameObject.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace board_testing {
namespace {

// The counter on the board on screen, started.
class PresentBoxCounterTest : public PresentBoxFixture {
 protected:
  PresentBoxCounterTest() {
    SelectBoard();
    // The 29 s interval is scripted before the counter exists, so its first step already works
    // with it.
    ScriptIntervals({29});
    counter = engine::GameObject::Create("PresentBoxCounter")->AddComponent<PresentBoxCounter>();
    Host().Step();
  }

  static float Counted() { return PresentBoxManager::Instance().BoxCoolInterval(); }
  static void Shake() { Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_INPUT_SHAKE); }

  PresentBoxCounter* counter = nullptr;
};

TEST_F(PresentBoxCounterTest, PlayTimeIsHandedOverInTicksOfATenthOfASecond) {
  Host().RunFor(0.05);
  EXPECT_EQ(Counted(), 0.0f);

  Host().RunFor(0.95);
  EXPECT_NEAR(Counted(), 1.0f, 0.1f);
}

TEST_F(PresentBoxCounterTest, AShakePausesTheTicksAndTheNextTickCountsThePausedTime) {
  Host().RunFor(1.0);
  const float before = Counted();

  Shake();
  EXPECT_TRUE(counter->IsShake());
  // The pause is still on after 2.1 s and over by 2.3 s; the next tick then hands over the whole
  // 2.3 s.
  Host().RunFor(2.1);
  EXPECT_EQ(Counted(), before);

  Host().RunFor(0.2);
  EXPECT_FALSE(counter->IsShake());
  EXPECT_NEAR(Counted(), before + 2.3f, 0.1f) << "the paused time is not lost";
}

TEST_F(PresentBoxCounterTest, OfOverlappingShakesTheFirstToEndResumesTheTicks) {
  Shake();
  Host().RunFor(1.0);
  Shake();

  // 2.3 s after the first shake but just 1.3 s after the second, the ticks run again: a later
  // shake does not extend the pause.
  Host().RunFor(1.3);

  EXPECT_FALSE(counter->IsShake());
  EXPECT_GT(Counted(), 2.0f);
}

TEST_F(PresentBoxCounterTest, ABoxDropsOnTheBoardOnceThePlayTimePassesTheInterval) {
  Host().RunFor(28.9);
  EXPECT_THAT(Drops(), IsEmpty());

  Host().RunFor(0.3);

  EXPECT_THAT(Drops(), ElementsAre(MatchesRegex("CMD_ADD_PLANE\\(L1@[0-9]+,box111,false\\)")));
  EXPECT_LT(Counted(), 0.3f);
}

}  // namespace
}  // namespace board_testing

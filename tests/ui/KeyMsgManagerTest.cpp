/*
 * Drives the back key of KeyMsgManager with simulated game time to see which presses pair up as a
 * double press. A press also raises the single event, so two close presses count as 2 singles and
 * 1 double.
 */
#include "ui/KeyMsgManager.h"

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"

namespace {

class KeyMsgManagerTest : public testing::Test {
 protected:
  KeyMsgManagerTest() {
    (void)keys.onEscKeyClick.Add([this] { ++singles; });
    (void)keys.onDoubleEscKeyClick.Add([this] { ++doubles; });
    host.Step();  // game time leaves 0
  }

  // Presses the back key, then lets `seconds` of game time pass.
  void PressThenWait(double seconds) {
    host.KeyDown(engine::Key::Back);
    host.Step();
    // The Step above has already used one frame of 0.01 s, so a wait of 0.15 runs for 0.14 more.
    host.RunFor(seconds - host.Options().frameDelta);
  }

  engine::HeadlessHost host{{.frameDelta = 0.01f}};
  KeyMsgManager& keys = KeyMsgManager::Instance();
  int singles = 0;
  int doubles = 0;
};

TEST_F(KeyMsgManagerTest, TwoPressesCloseTogetherAreADoublePress) {
  PressThenWait(0.15);
  PressThenWait(0.5);
  EXPECT_EQ(singles, 2);
  EXPECT_EQ(doubles, 1);
}

TEST_F(KeyMsgManagerTest, TwoPressesFarApartAreTwoSinglePresses) {
  PressThenWait(0.25);
  PressThenWait(0.5);
  EXPECT_EQ(singles, 2);
  EXPECT_EQ(doubles, 0);
}

TEST_F(KeyMsgManagerTest, ThreeQuickPressesPairTheFirstTwo) {
  PressThenWait(0.05);
  PressThenWait(0.05);
  PressThenWait(0.05);
  EXPECT_EQ(singles, 3);
  // The second press completes the pair and is not reused, so the third, though only 0.05 s later,
  // makes no second double.
  EXPECT_EQ(doubles, 1);
  EXPECT_NE(keys.LastClickTime(), 0.0f);  // the third waits for a partner
}

TEST_F(KeyMsgManagerTest, TheHomeEventsAreRaisedOnlyOnRequest) {
  int homes = 0;
  (void)keys.onHomeKeyClick.Add([&] { ++homes; });
  keys.OnHomeKeyClick();
  keys.OnDoubleHomeKeyClick();  // no handler: nothing happens
  EXPECT_EQ(homes, 1);
}

}  // namespace

/*
 * Feeds readings straight into Shake, which compares each with the one before, and counts the
 * shake notifications it posts.
 */
#include "board/Shake.h"

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

class ShakeTest : public testing::Test {
 protected:
  ShakeTest() {
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_INPUT_SHAKE, Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++shakes; }));
  }

  int shakes = 0;
};

TEST_F(ShakeTest, ARiseOfMoreThanTheThresholdBetweenFramesIsAShake) {
  // A rise of 0.8 posts and one of 0.7 does not; a fall of 1.0 does not either, so the direction
  // matters as well as the size.
  const struct {
    float first, second;
    int shakes;
  } cases[] = {
      {0.1f, 0.9f, 1}, {0.1f, 0.75f, 0}, {0.0f, 0.7f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 1},
  };
  for (const auto& c : cases) {
    Shake shake;
    shakes = 0;
    shake.Sample(c.first);
    shakes = 0;  // the first reading is measured from 0
    shake.Sample(c.second);
    EXPECT_EQ(shakes, c.shakes) << c.first << " -> " << c.second;
    EXPECT_FLOAT_EQ(shake.current_y, c.second - c.first);
    EXPECT_FLOAT_EQ(shake.old_y, c.second);
  }
}

TEST_F(ShakeTest, AStrongShakePostsOnEveryRisingFrame) {
  Shake shake;
  // The readings rise by 0.8 three times, then hold and fall, which gives three posts.
  for (float y : {0.0f, 0.8f, 1.6f, 2.4f, 2.4f, 0.0f}) shake.Sample(y);
  EXPECT_EQ(shakes, 3);
}

}  // namespace

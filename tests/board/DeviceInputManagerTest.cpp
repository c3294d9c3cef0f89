/*
 * Feeds accelerometer values through the headless host and counts the shake notifications that
 * reach the bus.
 */
#include "board/DeviceInputManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

TEST(DeviceInputManager, BringsTheAccelerometersShakesToTheBus) {
  engine::HeadlessHost host;
  int shakes = 0;
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_INPUT_SHAKE, Varkel::NotificationDelegate([&](const Varkel::Notification&) { ++shakes; }));
  auto* input = engine::GameObject::Create("DeviceInputManager")->AddComponent<DeviceInputManager>();
  // The detector is missing until the first frame has run.
  EXPECT_FALSE(input->ShakeDetector().has_value());

  host.SetAcceleration({0.0f, 0.1f, -1.0f});
  host.Step();
  EXPECT_TRUE(input->ShakeDetector().has_value());
  host.SetAcceleration({0.0f, 0.9f, -1.0f});
  host.Step();
  EXPECT_EQ(shakes, 1);
  host.Step();  // held still: no new shake
  host.SetAcceleration({0.0f, 0.1f, -1.0f});
  host.Step();
  host.SetAcceleration({0.0f, 0.75f, -1.0f});
  host.Step();
  // Neither the return from 0.9 to 0.1 nor the later rise to 0.75 adds a shake.
  EXPECT_EQ(shakes, 1);
}

}  // namespace

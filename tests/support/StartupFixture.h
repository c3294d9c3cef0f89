#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/time/DeviceClock.h"
#include "online/LoginAPOutput.h"
#include "online/RequestCallbacks.h"
#include "support/BehaviorRecords.h"

namespace testing_support {

// The backend's sign-in as the game manager sees it: every call is kept with
// its user id, and the test answers the latest one when it likes (or at
// once, inside the call, with answerAtOnce).
class FakeSignIn {
 public:
  std::vector<std::string> userIds;
  std::function<void(const OrvoNetwork::LoginAPOutput&)> onSuccess;
  OrvoNetwork::RequestFail onFail;
  std::optional<std::string> answerAtOnce;

  void Succeed(const std::string& answer);
  void Fail();
};

// A headless run of the real game: the real assets and scene builders, an
// in-memory preference store, a fake device clock and a fake sign-in. The
// test chooses the app version and shapes the save store, then boots the
// start scene; the journal holds the start-up notifications as they are
// posted ("CMD_REMOTE_CONFIG_CALLBACK", "CMD_SIGNUP_FINISH",
// "CMD_ON_SCENE_DATA_LOADED").
class StartupFixture : public testing::Test {
 protected:
  StartupFixture();
  ~StartupFixture() override;

  // Builds "MainScene" as the app does (its Awakes, so the whole start-up);
  // no frame runs. The game runs as the build's own version unless the test
  // names another. The tutorial counts as finished unless the test set
  // playTutorial.
  void Boot(const std::optional<std::string>& appVersion = std::nullopt);

  // Names of the service root's children, in order.
  std::vector<std::string> ServiceNames() const;
  // Behaviour events sent so far with that name.
  int SentCount(const std::string& event) const { return behaviour.Count(event); }
  static int LoggedCount(const std::string& event);

  // The device id every run of the fixture reports (user group 1, sampling
  // bucket 61).
  static constexpr const char* kDeviceId = "22d2ed02-6d15-cb49-bf6c-93440c5354eb";

  // The game starts as for a new player, in the tutorial.
  bool playTutorial = false;
  std::shared_ptr<engine::FakeDeviceClock> clock;
  engine::HeadlessHost host;
  FakeSignIn signIn;
  std::vector<std::string> journal;
  engine::LogCapture log;
  BehaviorRecords behaviour;
};

}  // namespace testing_support

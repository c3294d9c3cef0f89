/*
 * Runs the game's start-up headlessly for a test. The constructor sets process-wide hooks that
 * lead back into the fixture: a login client that stores its callbacks in FakeSignIn, and
 * notification delegates that append to the journal. Boot then sets the app version and tutorial
 * state and builds the start scene, so a test has to shape signIn and the save store before
 * calling it. Afterwards the test answers the stored sign-in and reads the journal, services and
 * logged events.
 */
#include "support/StartupFixture.h"

#include "board/AppRun.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "online/EventLogger.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "support/AnalyticsRecords.h"
#include "support/TutorialDone.h"

namespace testing_support {
namespace {

// The fixture keeps its own pointer to the same clock, so a test can go on steering the time the
// host was given.
engine::HeadlessOptions WithClock(std::shared_ptr<engine::FakeDeviceClock> clock) {
  engine::HeadlessOptions options;
  options.clock = std::move(clock);
  return options;
}

}  // namespace

// ASSERT_TRUE returns from this function when no callback is stored, so an empty std::function is
// not called. The callback stays stored after the answer.
void FakeSignIn::Succeed(const std::string& answer) {
  OrvoNetwork::LoginAPOutput output;
  output.output = answer;
  ASSERT_TRUE(onSuccess) << "no sign-in was asked for";
  onSuccess(output);
}

void FakeSignIn::Fail() {
  ASSERT_TRUE(onFail) << "no sign-in was asked for";
  onFail(OrvoNetwork::ErrorState::ConnectionTimedOut, 0, "Connection Timed Out!");
}

StartupFixture::StartupFixture()
    : clock(std::make_shared<engine::FakeDeviceClock>()), host(WithClock(clock)) {
  // One device id on every machine: the user group and the sampling bucket
  // come from it, and the backend's switches (the first-launch membership
  // offer of group 2 among them) follow the group.
  engine::Application::UseDeviceId(kDeviceId);
  engine::Prefs::UseMemory();
  GameScenes::Register(host.runtime().Scenes());
  GameManager::SetLoginClient([this](const std::string& userId,
                                     std::function<void(const OrvoNetwork::LoginAPOutput&)> success,
                                     OrvoNetwork::RequestFail fail) {
    signIn.userIds.push_back(userId);
    signIn.onSuccess = std::move(success);
    signIn.onFail = std::move(fail);
    // Both callbacks must be stored before this point, because Succeed() answers through
    // onSuccess.
    if (signIn.answerAtOnce) signIn.Succeed(*signIn.answerAtOnce);
  });
  auto note = [this](const char* name) {
    return Varkel::NotificationDelegate([this, name](const Varkel::Notification&) { journal.push_back(name); });
  };
  auto& bus = Varkel::NotificationController::Instance();
  bus.RegisterNotify(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK, note("CMD_REMOTE_CONFIG_CALLBACK"));
  bus.RegisterNotify(NotifyConst::CMD_SIGNUP_FINISH, note("CMD_SIGNUP_FINISH"));
  bus.RegisterNotify(NotifyConst::CMD_ON_SCENE_DATA_LOADED, note("CMD_ON_SCENE_DATA_LOADED"));
}

StartupFixture::~StartupFixture() {
  engine::Application::UseDeviceId("");
  GameManager::SetLoginClient(nullptr);
  AppRun::SetAppVersionSource(nullptr);
}

void StartupFixture::Boot(const std::optional<std::string>& appVersion) {
  if (appVersion) {
    // The version is copied into the lambda, which outlives the argument.
    AppRun::SetAppVersionSource([version = *appVersion] { return version; });
  } else {
    AppRun::SetAppVersionSource(nullptr);
  }
  // Has to come before host.Boot(), which already runs the start-up code.
  if (!playTutorial) MarkTutorialDone();
  ASSERT_TRUE(host.Boot("MainScene"));
}

std::vector<std::string> StartupFixture::ServiceNames() const {
  std::vector<std::string> names;
  // Without a "Manager" object, as before a boot, the list is empty.
  engine::GameObject* manager = engine::GameObject::Find("Manager");
  if (manager == nullptr) return names;
  for (const auto& child : manager->Children()) names.push_back(child->Name());
  return names;
}

int StartupFixture::LoggedCount(const std::string& event) {
  int count = 0;
  for (const auto& logged : testing_support::StatisticsEvents()) count += logged.event == event ? 1 : 0;
  return count;
}

}  // namespace testing_support

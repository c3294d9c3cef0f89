/*
 * Boots the game through StartupFixture and checks that the controller, the game manager and the
 * services under the Manager root exist once and stay that way. Boot runs the start-up and
 * host.Step advances frames; the counts are then taken after a scene change, after a second load
 * of the start scene, or with a root that was there beforehand. ExpectedServices is the shared
 * reference for the names, their order and their number.
 */
#include <gtest/gtest.h>

#include "support/StartupFixture.h"
#include "game/GameControllor.h"
#include "game/GameManager.h"
#include "board/InitState.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneManager.h"
#include "foundation/scene/InstanceManager.h"
#include "platform/crash/CrashReporter.h"

namespace {

using Orvo::Tarrow::Execute::GameControllor;
using Orvo::Tarrow::Execute::InitState;
using testing_support::StartupFixture;

using GameControllorTest = StartupFixture;

// The services in their start order; developer builds add the log console.
std::vector<std::string> ExpectedServices() {
  // The attach test compares this whole vector, so a service that is added or moved must be
  // changed here at the same position. The later tests compare sizes alone.
  std::vector<std::string> names{"CrashReporterInit", "CrashReporterSession", "ExceptionHandler",
                                 "MainThreadDispatcher", "IronSourceEvents", "LanguageManager", "GameTimeManager",
                                 "GameManager", "LocalNotificationManager", "WeakGuideManager", "DeviceInputManager"};
  if (engine::Application::DevToolsEnabled()) names.push_back("DebuggerWindow");
  return names;
}

TEST_F(GameControllorTest, AttachesTheServicesUnderManagerInTheirStartOrder) {
  Boot();

  EXPECT_TRUE(InitState::IsInit);
  EXPECT_EQ(ServiceNames(), ExpectedServices());
  EXPECT_TRUE(platform::CrashReporter::IsStarted());
  EXPECT_NE(InstanceManager::Instance().CurrentContainer(), nullptr) << "the game manager built the main board";
}

TEST_F(GameControllorTest, ServicesAndTheControllerOutliveASceneLoad) {
  Boot();
  host.Step();

  engine::SceneManager::Current().LoadScene("SpaceEventScene");
  host.Step(3);

  // This check is fatal because, if the load had not taken place, the counts below would hold
  // without proving that anything outlived it.
  ASSERT_EQ(engine::SceneManager::Current().ActiveSceneName(), "SpaceEventScene");
  EXPECT_EQ(ServiceNames().size(), ExpectedServices().size());
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameControllor>().size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(GameControllorTest, TheStartSceneLoadedAgainBuildsNothing) {
  Boot();
  host.Step();
  // The pointer is kept to compare identity: a rebuilt board could match every count and still be
  // another object.
  const auto* board = InstanceManager::Instance().CurrentContainer();

  engine::SceneManager::Current().LoadScene("MainScene");
  host.Step(3);

  EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameControllor>().size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameManager>().size(), 1u);
  EXPECT_EQ(ServiceNames().size(), ExpectedServices().size());
  // One recorded user id means that the second load did not sign in again.
  EXPECT_EQ(signIn.userIds.size(), 1u);
  EXPECT_EQ(InstanceManager::Instance().CurrentContainer(), board);
}

TEST_F(GameControllorTest, AnExistingManagerRootIsUsed) {
  // Created before Boot, so that start-up meets a root of this name. A second root would mean that
  // the services were hung under a new object.
  engine::GameObject::Create("Manager");
  Boot();

  EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameManager>().size(), 1u);
  int roots = 0;
  // Roots are counted by name, since the Manager object made above has no component to search for.
  for (const auto& root : host.runtime().Roots()) roots += root->Name() == "Manager" ? 1 : 0;
  EXPECT_EQ(roots, 1);
  EXPECT_EQ(ServiceNames().size(), ExpectedServices().size());
}

}  // namespace

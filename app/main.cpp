// Entry point: reads the command line and runs the game in a window or
// headless.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunSummary.h"
#include "game/GameScenes.h"
#include "devtools/DemoScene.h"
#include "devtools/DevScenes.h"
#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/SdlHost.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkReachability.h"
#include "engine/net/OfflineHttpTransport.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameEnvironment.h"
#include "online/BackendSettings.h"
#include "online/QoEventSettings.h"
#include "platform/social/SocialSdk.h"

namespace {

void RegisterScenes(engine::SceneManager& scenes) {
  GameScenes::Register(scenes);
  if (engine::Application::DevToolsEnabled()) {
    devtools::DemoScene::Register(scenes);
    devtools::DevScenes::Register(scenes);
  }
}

int UsageError(const std::string& what) {
  std::fprintf(stderr, "skyport: %s\nTry 'skyport --help'.\n", what.c_str());
  return app::kExitUsage;
}

int RunWindow(const app::AppOptions& options, const char* startScene) {
  std::function<void()> onFirstPicture;
  if (options.reportFirstPicture) {
    onFirstPicture = [] {
      std::puts("first picture");
      std::fflush(stdout);
    };
  }
  engine::SdlHost window({.seconds = options.seconds.value_or(0.0),
                          .screenshotFile = options.screenshot,
                          .screenshotAt = options.ScreenshotTime(),
                          .onFirstPicture = std::move(onFirstPicture)});
  if (!window.Open()) {
    std::fputs("skyport: no display is available; run it with --headless --seconds N\n", stderr);
    return app::kExitFailure;
  }
  RegisterScenes(window.runtime().Scenes());
  if (!window.Boot(startScene)) return app::kExitFailure;
  return window.Run();
}

int RunHeadless(const app::AppOptions& options, const char* startScene) {
  engine::HeadlessHost host;
  RegisterScenes(host.runtime().Scenes());
  if (!host.Boot(startScene)) return app::kExitFailure;
  int status = app::kExitOk;
  if (!options.screenshot.empty()) {
    // Headless, the picture is the point of the run: stop once it is taken.
    host.RunFor(options.ScreenshotTime());
    engine::OffscreenRenderer renderer;
    if (!renderer.IsReady() || !renderer.SaveScreenshot(host.runtime(), options.screenshot))
      status = app::kExitFailure;
  } else {
    host.RunFor(*options.seconds);
  }
  const app::RunSummary summary = app::ReadRunSummary();
  host.Quit();
  std::puts(app::FormatRunSummary(summary).c_str());
  // A game that could not go on has said why and asked for its own status.
  return engine::Application::ExitStatus() != 0 ? engine::Application::ExitStatus() : status;
}

}  // namespace

int main(int argc, char** argv) {
  const app::CommandLine command = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!command.Ok()) return UsageError(command.error);
  const app::AppOptions& options = command.options;
  if (options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return app::kExitOk;
  }
  if (options.demo && !engine::Application::DevToolsEnabled())
    return UsageError("--demo needs a build with developer tools");
  if (!options.devScene.empty() && !engine::Application::DevToolsEnabled())
    return UsageError("--dev-scene needs a build with developer tools");
  if (options.editorRun && !engine::Application::DevToolsEnabled())
    return UsageError("--editor-run needs a build with developer tools");
  GameEnvironment::SetEditorRun(options.editorRun);
  // Checked before either host starts, so both fail alike and at once.
  if (const std::string problem = app::CheckPaths(options); !problem.empty()) return UsageError(problem);
  if (!options.dataDir.empty()) engine::DataFolder::SetRoot(options.dataDir);
  // A developer scene's sample data must not mix with the player's saves.
  if (!options.devScene.empty()) engine::DataFolder::SetRoot(engine::DataFolder::Root() / "dev-scenes" / options.devScene);
  // The social log-in lasts from one start to the next, beside the saves.
  platform::SocialSdk::KeepLoginIn(platform::SocialSdk::kLoginFile);
  if (!options.backend.empty()) {
    // A peer on this machine stands in for every service host of the run.
    BackendSettings::UseLocalPeer(options.backend);
    QoEventSystem::QoEventSettings::UseLocalPeer(options.backend);
    engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
  }
  if (options.offline) {
    // Without reachability the analytics queues keep their records instead
    // of failing them against the offline transport.
    engine::HttpClient::UseTransport(std::make_shared<engine::OfflineHttpTransport>());
    engine::NetworkReachability::SetOverride(engine::Reachability::None);
  }

  const char* startScene = options.demo                ? devtools::DemoScene::kName
                           : !options.devScene.empty() ? devtools::DevScenes::Find(options.devScene)->name
                                                       : LevelManager::MAIN_SCENE_NAME;
  return options.headless ? RunHeadless(options, startScene) : RunWindow(options, startScene);
}

// Entry point: parses the command line and runs the game in a window or
// headless.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "board/GameScenes.h"
#include "devtools/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/SdlHost.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace {

struct Options {
  bool headless = false;
  double seconds = 0.0;
  std::string screenshot;
  double screenshotAt = -1.0;
  std::string dataDir;
  bool demo = false;
};

void PrintHelp() {
  std::puts(
      "Usage: skyport [options]\n"
      "  --headless          run without a window\n"
      "  --seconds N         stop after N seconds of game time (headless: required)\n"
      "  --screenshot FILE   save a frame as PNG (headless: then stop)\n"
      "  --at SECONDS        when to take the screenshot (default: at the end, or 1 s)\n"
      "  --data-dir DIR      where saves live (default: ~/.local/share/skyport-merge)\n"
      "  --demo              show the UI toolkit's demo scene instead of the game\n"
      "                      (builds with developer tools only)\n"
      "  --help              show this text");
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      std::exit(0);
    } else if (arg == "--demo") {
      o.demo = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--seconds") {
      auto v = value();
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.seconds = std::strtod(v->c_str(), &end);
      if (!end || *end != '\0' || o.seconds < 0) return std::nullopt;
    } else if (arg == "--screenshot") {
      auto v = value();
      if (!v) return std::nullopt;
      o.screenshot = *v;
    } else if (arg == "--at") {
      auto v = value();
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.screenshotAt = std::strtod(v->c_str(), &end);
      if (!end || *end != '\0' || o.screenshotAt < 0) return std::nullopt;
    } else if (arg == "--data-dir") {
      auto v = value();
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else {
      std::fprintf(stderr, "skyport: unknown option '%s'\n", arg.c_str());
      return std::nullopt;
    }
  }
  return o;
}

void RegisterScenes(engine::SceneManager& scenes) {
  GameScenes::Register(scenes);
  if (engine::Application::DevToolsEnabled()) devtools::DemoScene::Register(scenes);
}

}  // namespace

int main(int argc, char** argv) {
  auto options = Parse(argc, argv);
  if (!options) {
    PrintHelp();
    return 2;
  }
  if (!options->dataDir.empty()) engine::DataFolder::SetRoot(options->dataDir);
  if (options->demo && !engine::Application::DevToolsEnabled()) {
    std::fputs("skyport: --demo needs a build with developer tools\n", stderr);
    return 2;
  }
  const char* startScene = options->demo ? devtools::DemoScene::kName : LevelManager::MAIN_SCENE_NAME;
  if (options->screenshotAt < 0) options->screenshotAt = options->seconds > 0 ? options->seconds : 1.0;

  if (!options->headless) {
    engine::SdlHost window({.seconds = options->seconds,
                            .screenshotFile = options->screenshot,
                            .screenshotAt = options->screenshotAt});
    if (!window.Open()) {
      std::fputs("skyport: no display is available; use --headless --seconds N\n", stderr);
      return 1;
    }
    RegisterScenes(window.runtime().Scenes());
    if (!window.Boot(startScene)) return 1;
    return window.Run();
  }

  engine::HeadlessHost host;
  RegisterScenes(host.runtime().Scenes());
  if (!host.Boot(startScene)) return 1;
  int status = 0;
  if (!options->screenshot.empty()) {
    // Headless, the picture is the point of the run: stop once it is taken.
    host.RunFor(options->screenshotAt);
    engine::OffscreenRenderer renderer;
    status = renderer.IsReady() && renderer.SaveScreenshot(host.runtime(), options->screenshot) ? 0 : 1;
  } else {
    host.RunFor(options->seconds);
  }
  host.Quit();
  return status;
}

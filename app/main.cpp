// Entry point: parses the command line and runs the game in a window or
// headless.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/SdlHost.h"
#include "engine/resource/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace {

struct Options {
  bool headless = false;
  double seconds = 0.0;
  std::string screenshot;
  std::string dataDir;
};

void PrintHelp() {
  std::puts(
      "Usage: skyport [options]\n"
      "  --headless          run without a window\n"
      "  --seconds N         stop after N seconds of game time (headless: required)\n"
      "  --screenshot FILE   save a frame as PNG before stopping\n"
      "  --data-dir DIR      where saves live (default: ~/.local/share/skyport-merge)\n"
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

// Shows that the loop runs until the game's own scenes are wired in.
class DemoHeartbeat final : public engine::Component {
 protected:
  void Start() override { engine::Log::Info("Demo scene started"); }
  void Update() override {
    const auto second = static_cast<long>(engine::Time::ScaledTime());
    if (second != lastSecond_) {
      lastSecond_ = second;
      transform().SetLocalRotation(static_cast<float>(second) * 6.0f);
    }
  }

 private:
  long lastSecond_ = -1;
};

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("Demo", [] { engine::GameObject::Create("Heartbeat")->AddComponent<DemoHeartbeat>(); });
}

}  // namespace

int main(int argc, char** argv) {
  auto options = Parse(argc, argv);
  if (!options) {
    PrintHelp();
    return 2;
  }
  if (!options->dataDir.empty()) engine::DataFolder::SetRoot(options->dataDir);
  if (!options->screenshot.empty()) engine::Log::Warning("Screenshots are not available in this build");

  if (!options->headless) {
    engine::SdlHost window({.seconds = options->seconds});
    if (!window.Open()) {
      std::fputs("skyport: no display is available; use --headless --seconds N\n", stderr);
      return 1;
    }
    RegisterScenes(window.runtime().Scenes());
    if (!window.Boot("Demo")) return 1;
    return window.Run();
  }

  engine::HeadlessHost host;
  RegisterScenes(host.runtime().Scenes());
  if (!host.Boot("Demo")) return 1;
  host.RunFor(options->seconds);
  host.Quit();
  return 0;
}

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace engine {

struct SdlHostOptions {
  int windowWidth = 540;
  int windowHeight = 960;
  std::string title = "Skyport Merge";
  // Stop after this much game time; 0 runs until the window closes.
  double seconds = 0.0;
  // When set, a frame is saved as PNG once this much game time has passed.
  std::string screenshotFile;
  double screenshotAt = 1.0;
  // Called once, right after the window first shows a picture of the game.
  std::function<void()> onFirstPicture;
};

// Runs the engine in a desktop window: a resizable window showing the
// 1080x1920 target scaled to fit (letterboxed), about 60 frames a second,
// the mouse as touch, minimise as pause, and the close button or SIGTERM as
// the orderly quit. Owns the Runtime.
class SdlHost {
 public:
  explicit SdlHost(SdlHostOptions options = {});
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // False (logged) when no window can be opened: no display, or SDL found
  // none and fell back to a driver that shows nothing, unasked.
  bool Open();
  Runtime& runtime() { return *runtime_; }
  bool Boot(const std::string& startScene);
  // Runs frames until quit; returns the process exit code: the one the game
  // asked for (Application::SetExitStatus), else 1 when a screenshot was
  // asked for and not written, else 0. Host messages show over the game
  // while it runs.
  int Run();

  // True when SDL's video driver `driver` shows nothing on screen (its
  // offscreen or dummy driver) and was not asked for through `requested`, the
  // value of SDL_VIDEODRIVER (a comma-separated list of names; may be empty).
  static bool IsInvisibleFallback(std::string_view driver, std::string_view requested);

  // Target pixels (origin bottom-left) of a window pixel (origin top-left),
  // for a window of the given size showing the letterboxed target.
  struct Point {
    float x;
    float y;
  };
  static Point WindowToTarget(int windowWidth, int windowHeight, int x, int y);

 private:
  struct Impl;
  SdlHostOptions options_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

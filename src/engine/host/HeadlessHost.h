#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Vec2.h"
#include "engine/host/SystemScreen.h"
#include "engine/input/InputEvents.h"
#include "engine/time/DeviceClock.h"

namespace engine {

struct HeadlessOptions {
  // Every frame advances scaled, unscaled and realtime by exactly this.
  float frameDelta = 1.0f / 60.0f;
  // Runs while a system screen is up, before it closes (a screenshot of it,
  // a test's look at it).
  std::function<void(const SystemScreen&)> onSystemScreen;
  // Where saves live; empty keeps the current data folder.
  std::filesystem::path dataDir;
  // When set, installed as the device clock and advanced with every frame and
  // every injected pause, so the game's wall clock follows the scripted run.
  std::shared_ptr<FakeDeviceClock> clock;
};

// Runs the engine without a window for tests and scripted runs: fixed-delta
// frames, injected pauses and quit, injected input. Owns the Runtime, with the
// UI toolkit installed. System screens asked for during a frame run by their
// script at its end: the app pauses, realtime (and the fake clock) advance by
// the screen's span, the screen closes with its scripted choice, the app
// resumes.
class HeadlessHost {
 public:
  explicit HeadlessHost(HeadlessOptions options = {});
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Runtime& runtime() { return *runtime_; }
  const HeadlessOptions& Options() const { return options_; }

  // Builds the start scene synchronously (its Awakes included); no frame runs.
  bool Boot(const std::string& startScene);
  void Step(int frames = 1);
  // Steps as many frames as `seconds` takes at the frame delta.
  void RunFor(double seconds);
  // Pauses the app for a span: OnApplicationPause(true), realtime (and the
  // fake clock) advance, then OnApplicationPause(false).
  void PauseFor(double seconds);
  void Pause();
  void Resume();
  // The orderly stop (pause, quit, tear-down, flush).
  void Quit();

  // Input in target pixels (origin bottom-left). These queue events for the
  // next frame and step nothing.
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  void KeyDown(Key key);
  void TypeText(std::string utf8);
  void Scroll(float delta);
  void SetAcceleration(Acceleration reading);
  // These step frames: a tap is a down and an up in two frames; a drag is a
  // down (one frame), `moveFrames` moves along the line to `to` (a frame
  // each) and an up at `to` (one frame).
  void Tap(Vec2 screen);
  void Drag(Vec2 from, Vec2 to, int moveFrames = 10);

 private:
  void RunSystemScreens();

  HeadlessOptions options_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/time/DeviceClock.h"

namespace engine {

struct HeadlessOptions {
  // Every frame advances scaled, unscaled and realtime by exactly this.
  float frameDelta = 1.0f / 60.0f;
  // Where saves live; empty keeps the current data folder.
  std::filesystem::path dataDir;
  // When set, installed as the device clock and advanced with every frame and
  // every injected pause, so the game's wall clock follows the scripted run.
  std::shared_ptr<FakeDeviceClock> clock;
};

// Runs the engine without a window for tests and scripted runs: fixed-delta
// frames, injected pauses and quit. Owns the Runtime.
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

 private:
  HeadlessOptions options_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

// The clocks of the running frame loop. Scaled time follows the time scale;
// unscaled time does not; realtime also runs while the app is paused. Delta
// is capped at 1/3 s (before scaling); the unscaled delta is not capped.
struct TimeState {
  double scaledTime = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  std::uint64_t frameCount = 0;
  std::uint64_t fixedStepCount = 0;
  std::uint64_t endOfFrameCount = 0;
  bool inFixedStep = false;
};

// Static access to the current Runtime's clocks.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  static double ScaledTime();
  static double UnscaledTime();
  static double Realtime();
  // The fixed-step clock (advances in 0.02 s steps).
  static double FixedTime();
  // Inside FixedUpdate this is the fixed delta, elsewhere the frame's delta.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  static std::uint64_t FrameCount();
  static std::uint64_t FixedStepCount();
  static std::uint64_t EndOfFrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);
};

}  // namespace engine

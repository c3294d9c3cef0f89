#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace platform {

// The native side's hold on the frame loop: shows notifications as they come
// due, notes when the app is in the background, and runs the window shake of
// a vibration. Lives on the persistent object "NativeBridge", made on the
// bridge's first use.
class NativeBridgeTicker final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "NativeBridge";
  // The ticker of the current runtime, made when missing; null without a runtime.
  static NativeBridgeTicker* Ensure();

  bool InBackground() const { return inBackground_; }
  void StartShake(std::int64_t milliseconds);

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void StepShake();

  bool inBackground_ = false;
  double shakeUntil_ = 0.0;
  int shakeFrame_ = 0;
  bool shaking_ = false;
  int originX_ = 0;
  int originY_ = 0;
};

}  // namespace platform

#pragma once

#include "engine/core/Component.h"

namespace platform {

// The simulated ad networks' hold on the frame loop: steps their core once
// a frame. Lives on the persistent object "SimulatedAdNetworks", made on
// the core's first use.
class SimulatedAdTicker final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "SimulatedAdNetworks";
  // The ticker of the current runtime, made when missing; null without a runtime.
  static SimulatedAdTicker* Ensure();

 protected:
  void Update() override;
};

}  // namespace platform

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace OrvoAdsDemo {

// The ads test scene's status lines: the networks and the ad types switched
// on for this run, as they were read at the start.
class AdsTestDemoOptions : public engine::Component {
 public:
  engine::Ref<engine::Label> platformStatus;
  engine::Ref<engine::Label> typeStatus;

 protected:
  void Start() override;
};

}  // namespace OrvoAdsDemo

#pragma once

#include <optional>

#include "board/Shake.h"
#include "engine/core/Component.h"

// Brings a shake of the device to the bus: from its first frame it samples
// its shake detector every frame. Start-up attaches it under the "Manager"
// root for the whole process.
class DeviceInputManager : public engine::Component {
 public:
  // None before the first frame.
  const std::optional<Shake>& ShakeDetector() const { return shake; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::optional<Shake> shake;
};

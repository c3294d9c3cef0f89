#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sits on the scene object named "UI Root" and scales its subtree so that
// positions inside the UI are target pixels from the screen's centre: its
// scale is 2 / target height (2/1920), its position the world origin. It keeps
// that scale when a test changes the target size.
class UIRoot : public Component {
 public:
  static constexpr const char* kObjectName = "UI Root";

  // The "UI Root" object of the scene, made (at the scene root) when missing.
  static GameObject& Ensure();
  void Apply();

 protected:
  void Awake() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine::gui {

// A component that draws with the immediate-mode GUI: OnGUI runs once a
// frame, after LateUpdate, while the component is enabled.
class GuiComponent : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnGUI() = 0;
};

}  // namespace engine::gui

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

enum class StretchMode {
  Both,             // exactly the target's width and height
  Horizontal,       // the target's width, own height
  Vertical,         // the target's height, own width
  FillKeepingRatio, // covers the target, keeping the picture's aspect
  FitKeepingRatio   // fits inside the target, keeping the picture's aspect
};

// Keeps the widget on its object as large as the render target, so it
// follows when the target's size changes (backgrounds, the collider
// background behind windows). Applied when enabled and after every frame's
// updates; the widget's natural size gives the aspect for the ratio modes.
class FullScreenStretch : public Component {
 public:
  StretchMode Mode() const { return mode_; }
  void SetMode(StretchMode mode) { mode_ = mode; }
  // Sizes the widget now.
  void Apply();

  // mode
  void ReadProperties(const Json& props) override;

 protected:
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  StretchMode mode_ = StretchMode::Both;
};

}  // namespace engine

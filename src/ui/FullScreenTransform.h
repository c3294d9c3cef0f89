#pragma once

#include "engine/core/Component.h"

// Stretches a full-screen background, once when created, to the screen's
// aspect: layouts are made for 1080 x 1920, so a taller screen gets a
// proportionally taller widget and a wider one a wider widget (sizes cut to
// whole pixels). Takes the sprite beside it, else the texture, else any
// widget. On the reference aspect nothing changes.
class FullScreenTransform : public engine::Component {
 public:
  float originWidth = 1080.0f;
  float originHeight = 1920.0f;
  float originRatio = 0.0f;

  // originWidth, originHeight
  void ReadProperties(const engine::Json& props) override;

 protected:
  void Awake() override;
};

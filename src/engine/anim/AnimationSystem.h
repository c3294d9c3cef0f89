#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class FrameAnimated;
class Runtime;

// Moves clips, animators, particles and trails once a frame in the animation
// phase (after the tweens), with the frame's scaled delta, in the order they
// were enabled. Installed into the current Runtime on first use.
class AnimationSystem final : public EngineSystem {
 public:
  static AnimationSystem& Ensure(Runtime& runtime);

  // `component` must also be a FrameAnimated; adding it twice changes nothing.
  static void Add(Component& component);

  void OnAnimate() override;

 private:
  std::vector<Ref<Component>> animated_;
};

}  // namespace engine

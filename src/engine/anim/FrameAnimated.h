#pragma once

namespace engine {

class Component;

// Implemented by components that the AnimationSystem moves once a frame with
// the frame's scaled delta (clip players, animators, particles, trails). A
// component derives from Component (or a subclass) and from this, and calls
// AnimationSystem::Add(*this) from OnEnable.
class FrameAnimated {
 public:
  virtual ~FrameAnimated() = default;
  // Called while the component is active and enabled.
  virtual void Animate(float deltaTime) = 0;

 private:
  friend class AnimationSystem;
  bool inAnimationSystem_ = false;
};

}  // namespace engine

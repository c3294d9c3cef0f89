#pragma once

#include <string>

namespace engine {

// A named call placed at a time of an animation clip, with optional
// parameters.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

// Implemented by components that handle the events of clips played on their
// object (a component derives from Component and from this). Every such
// component of the animated object is asked, in component order; it returns
// true when it knew the event's function.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine

#pragma once

namespace engine {

class Runtime;

// Makes tweens, animation, particles, trails and trigger contacts available to
// a runtime: registers their component types under their template names
// (once per process) and adds their systems in frame order (triggers in the
// fixed step; tweens, then animation and effects in the animation phase).
// Hosts call it when they create their runtime.
class MotionModule {
 public:
  static void Install(Runtime& runtime);
  static void RegisterComponents();
};

}  // namespace engine

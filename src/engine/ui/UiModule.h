#pragma once

namespace engine {

class Runtime;

// Makes the UI toolkit available to a runtime: registers its component types
// under their template names (once per process) and adds the input system and
// the UI event system. Hosts call it when they create their runtime.
class UiModule {
 public:
  static void Install(Runtime& runtime);
  static void RegisterComponents();
};

}  // namespace engine

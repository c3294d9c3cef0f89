#pragma once

#include "engine/host/HeadlessHost.h"

namespace bench_support {

// The main scene with a full board (16 planes, 10 flying, the HUD), booted
// once per process and run past its loading screen: the game's singletons
// outlive a host, so every benchmark that needs the game shares this one
// rather than booting a second.
class FullBoardScene {
 public:
  static FullBoardScene& Get();

  engine::HeadlessHost host;

 private:
  FullBoardScene();
};

}  // namespace bench_support

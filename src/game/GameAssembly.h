#pragma once

// Puts the game together below its scenes: hands the lower floors (the
// per-board container, the save keys, the platform) what they take from the
// features above them. Each call installs the same hooks again, so it is
// safe to repeat; GameScenes::Register makes it before anything is built.
class GameAssembly {
 public:
  static void Install();
};

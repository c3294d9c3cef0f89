#pragma once

// Puts the game together below its scenes: hands the lower floors what they
// take from the features above them (the board's manager factories, the
// timed event behind the event boards' containers and save keys, the
// backend address for the desktop platform). Each call installs the same hooks again, so it is
// safe to repeat; GameScenes::Register makes it before anything is built.
class GameAssembly {
 public:
  static void Install();
};

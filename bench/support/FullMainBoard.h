#pragma once

#include "engine/host/HeadlessHost.h"

namespace bench_support {

// A main board on screen built from the shipped tables, without the game
// around it: the top user level's 16 cells every one with a plane, ten of
// them flying, a speed booster and track equipment owned; saves in memory.
class FullMainBoard {
 public:
  FullMainBoard();

 private:
  engine::HeadlessHost host;
};

}  // namespace bench_support

// Every test runs over the game put together as the executable puts it at
// its start, whether or not it boots the game's scenes: a suite that builds a
// board or reads a save directly finds the same managers and save keys.
#include "game/GameAssembly.h"

namespace {
const bool kAssembled = (GameAssembly::Install(), true);
}  // namespace

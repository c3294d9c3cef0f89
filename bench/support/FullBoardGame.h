#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace bench_support {

// The game as the benchmarks measure it: saves in memory, no backend (the
// sign-in never answers), the tutorial finished, and a board saved before
// the start: the top user level's 16 cells every one with a plane, ten of
// them on the track (Full), or three parked planes and nothing moving
// (Parked). NewPlayer is a first launch instead: nothing saved, the
// tutorial's first screen up (its story line, bobbing arrow and dark mask).
enum class Board { Full, Parked, NewPlayer };

// Call before the host boots "MainScene"; `dataDir` keeps the run's other
// files apart.
void PrepareGame(engine::SceneManager& scenes, Board board, const std::string& dataDir);

// This process's resident memory, all of it and its private (anonymous)
// part, in MB; -1 when /proc is not readable.
double ResidentMb();
double PrivateResidentMb();

}  // namespace bench_support

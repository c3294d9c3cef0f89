#pragma once

// The line a headless run ends with, so a scripted run shows what it did.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct RunSummary {
  double gameSeconds = 0.0;
  std::uint64_t frames = 0;
  // The board's figures, when a board is loaded.
  std::optional<std::string> coins;
  std::optional<int> planes;
  std::optional<int> flying;
};

// The game clock and, when a board is on screen, its coins and planes.
RunSummary ReadRunSummary();

// "skyport: 10 s of game time in 600 frames; coins 20,000; 3 planes (1 flying)"
std::string FormatRunSummary(const RunSummary& summary);

}  // namespace app

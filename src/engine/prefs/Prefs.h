#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/prefs/MemoryPrefBackend.h"
#include "engine/prefs/PrefStore.h"

namespace engine {

// The process's preference store, the one the game saves into. On first use
// it opens "prefs.sqlite" in the data folder (so the host sets the data
// folder first); hosts and tests can point it at another file or at memory
// before that. Whichever store is current is flushed at the end of the
// Runtime's quit path (OnShutdown), so an orderly stop loses nothing, and its
// writer thread ends there.
class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  static PrefStore& Instance();

  // Each replaces the current store (without flushing it) by a new one,
  // loaded now.
  static PrefStore& Use(std::shared_ptr<PrefBackend> backend);
  static PrefStore& UseFile(const std::filesystem::path& file);
  static PrefStore& UseDataFolder();
  static std::shared_ptr<MemoryPrefBackend> UseMemory();

  // Tests: the process dies here. What was not flushed is gone, and the
  // store is reloaded from its backend as after a restart. A background
  // write in flight lands first (a kill just after it).
  static PrefStore& SimulateKillAndRestart();

  // Flushes the current store, if there is one, and returns once it is on
  // disk: through the flush route when one is set, so the game's save layer
  // writes what it holds back first (the shutdown flush included).
  static bool Flush();

  // The game's save layer routes every flush through itself; the route
  // flushes the current store (Instance().Save()) after its own writes and
  // tells how that went. An empty route flushes the store directly.
  using FlushRoute = std::function<bool()>;
  static void SetFlushRoute(FlushRoute route);
};

}  // namespace engine

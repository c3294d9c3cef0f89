#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

// Queues work for the main thread from any thread. The queue is drained once
// a frame (after the fixed steps, before Update); work posted while draining
// runs in the same drain, for up to kMaxDrainRounds rounds of newly posted
// work; what is left then waits for the next frame's drain (with a warning).
// Posted routines run on the dispatcher's own persistent object, so they
// survive scene loads.
class MainThread {
 public:
  static constexpr int kMaxDrainRounds = 1000;

  static void Post(std::function<void()> work);
  static void Post(Routine routine);
  // Runs everything queued; called by the Runtime.
  static void Drain();
  static bool IsMainThread();
  // Drops everything queued (tests, tear-down).
  static void Clear();
};

// The component that owns posted routines. Lives on a persistent object
// named "MainThreadDispatcher", created on first use.
class MainThreadDispatcher final : public Component {
 public:
  static MainThreadDispatcher& Instance();
};

}  // namespace engine

#pragma once

#include <functional>

#include "ads/OrvoAdsSingletons.h"
#include "engine/routine/Routine.h"

// Brings ad-network callbacks to the main thread. The networks report on
// their own threads; adapters hand each callback to Enqueue, and it runs on
// the main thread in the next frame's drain of the engine's main-thread queue
// (the one queue of the process, so callbacks keep the order they were queued
// in across every source). Work queued from the main thread while the drain
// runs joins the same drain. Enqueue is safe from any thread.
class OrvoAdsMainThreadDispatcher : public OrvoAdsHelper::MonoSingleton<OrvoAdsMainThreadDispatcher> {
 public:
  static void Enqueue(std::function<void()> action);
  // The routine starts on the engine dispatcher's persistent object, so it
  // outlives scene loads.
  static void Enqueue(engine::Routine routine);
};

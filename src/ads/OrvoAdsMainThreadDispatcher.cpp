/*
 * Forwards work to the engine's main-thread queue, dropping an empty function before it is queued.
 */
#include "ads/OrvoAdsMainThreadDispatcher.h"

#include "engine/routine/MainThread.h"

void OrvoAdsMainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (action) engine::MainThread::Post(std::move(action));
}

void OrvoAdsMainThreadDispatcher::Enqueue(engine::Routine routine) { engine::MainThread::Post(std::move(routine)); }

// The fuzz targets run without the engine's runtime, on one thread: work
// posted for the main thread (a log line's listeners) runs at once. Linked
// into the fuzz targets only, in place of the engine's dispatcher.
#include <functional>

#include "engine/routine/MainThread.h"

namespace engine {

void MainThread::Post(std::function<void()> work) {
  if (work) work();
}

bool MainThread::IsMainThread() { return true; }

}  // namespace engine

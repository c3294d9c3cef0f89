/*
 * Collects functions and routines from any thread in one locked queue and runs them on the thread
 * that calls Drain. Drain takes items out one at a time and passes each to RunItem after letting
 * go of the lock, so the work itself may call Post or Clear.
 */
#include "engine/routine/MainThread.h"

#include <deque>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
using Item = std::variant<std::function<void()>, Routine>;

struct Queue {
  std::mutex mutex;
  std::deque<Item> items;
};

Queue& TheQueue() {
  static Queue q;
  return q;
}

// Exceptions end here, so one failing item does not keep the rest of the queue from running. An
// empty function is skipped, as calling it would throw.
void RunItem(Item& item) {
  try {
    if (auto* work = std::get_if<std::function<void()>>(&item)) {
      if (*work) (*work)();
    } else {
      MainThreadDispatcher::Instance().StartRoutine(std::move(std::get<Routine>(item)));
    }
  } catch (const std::exception& e) {
    Log::Exception(std::string(e.what()) + " (in posted work)", Log::ThrownStackText());
  } catch (...) {
    Log::Exception("unknown exception in posted work", Log::ThrownStackText());
  }
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
  auto& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.items.emplace_back(std::move(work));
}

void MainThread::Post(Routine routine) {
  auto& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.items.emplace_back(std::move(routine));
}

void MainThread::Clear() {
  auto& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.items.clear();
}

// Without a current Runtime, every thread counts as the main one.
bool MainThread::IsMainThread() {
  return !Runtime::HasCurrent() || Runtime::Current().MainThreadId() == std::this_thread::get_id();
}

void MainThread::Drain() {
  auto& q = TheQueue();
  // Round 0 is what was queued when the drain began; each later round is
  // what the round before it posted. Work that keeps posting itself would
  // otherwise hold the frame for ever.
  for (int round = 0; round <= kMaxDrainRounds; ++round) {
    std::size_t count = 0;
    {
      std::lock_guard lock(q.mutex);
      // Fixes the size of this round. If A posts B, round 0 runs A and round 1 runs B. Rounds 0 to
      // 999 run work; round 1000 only checks for leftovers and warns.
      count = q.items.size();
    }
    if (count == 0) return;
    if (round == kMaxDrainRounds) {
      Log::Warning("Work posted to the main thread kept posting more for " + std::to_string(kMaxDrainRounds) +
                   " rounds; " + std::to_string(count) + " item(s) wait for the next frame");
      return;
    }
    for (std::size_t i = 0; i < count; ++i) {
      Item item;
      {
        std::lock_guard lock(q.mutex);
        if (q.items.empty()) return;  // cleared by the work itself
        // Moved out before it runs, so a Clear from inside the work cannot destroy the function
        // being executed.
        item = std::move(q.items.front());
        q.items.pop_front();
      }
      RunItem(item);
    }
  }
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  static Ref<MainThreadDispatcher> instance;
  // Checked on each call, so an empty Ref leads to a new object.
  if (!instance) {
    GameObject* object = GameObject::Create("MainThreadDispatcher");
    DontDestroyOnLoad(*object);
    instance = object->AddComponent<MainThreadDispatcher>();
  }
  return *instance;
}

}  // namespace engine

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

bool MainThread::IsMainThread() {
  return !Runtime::HasCurrent() || Runtime::Current().MainThreadId() == std::this_thread::get_id();
}

void MainThread::Drain() {
  auto& q = TheQueue();
  for (;;) {
    Item item;
    {
      std::lock_guard lock(q.mutex);
      if (q.items.empty()) return;
      item = std::move(q.items.front());
      q.items.pop_front();
    }
    try {
      if (auto* work = std::get_if<std::function<void()>>(&item)) {
        if (*work) (*work)();
      } else {
        MainThreadDispatcher::Instance().StartRoutine(std::move(std::get<Routine>(item)));
      }
    } catch (const std::exception& e) {
      Log::Exception(std::string(e.what()) + " (in posted work)", Log::StackText());
    } catch (...) {
      Log::Exception("unknown exception in posted work", Log::StackText());
    }
  }
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  static Ref<MainThreadDispatcher> instance;
  if (!instance) {
    GameObject* object = GameObject::Create("MainThreadDispatcher");
    DontDestroyOnLoad(*object);
    instance = object->AddComponent<MainThreadDispatcher>();
  }
  return *instance;
}

}  // namespace engine

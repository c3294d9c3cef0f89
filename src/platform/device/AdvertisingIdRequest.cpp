/*
 * Answers an id request by reading or making the id on the calling thread, waiting out a delay on
 * a worker thread, then posting the callback to the main-thread dispatcher. Behaviour and delay
 * are shared atomics read at request time, so changing them leaves pending answers as they were.
 * The order of first use matters: the dispatcher's queue must exist before the worker pool.
 */
#include "platform/device/AdvertisingIdRequest.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/resource/DataFolder.h"
#include "engine/routine/MainThread.h"

namespace platform {
namespace {

constexpr const char* kIdFile = "advertising_id";

struct State {
  std::atomic<AdvertisingIdRequest::Behaviour> behaviour{AdvertisingIdRequest::Behaviour::Answer};
  std::atomic<long long> delayMs{150};
};

State& Settings() {
  static State state;
  return state;
}

// The worker threads of pending answers; at exit they are woken and joined
// before anything they would touch is gone, and post nothing.
class Workers {
 public:
  ~Workers() {
    {
      // Held only to set the flag and released before the joins, because a waking worker must take
      // the mutex again to leave its wait.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : threads_) worker.join();
  }

  void Start(std::chrono::milliseconds delay, std::function<void()> deliver) {
    std::lock_guard lock(mutex_);
    threads_.emplace_back([this, delay, deliver = std::move(deliver)] {
      std::unique_lock waiting(mutex_);
      // True means the pool is stopping, so nothing is posted; false means the whole delay has
      // passed. The predicate also covers spurious wake-ups and a stop set before the wait began.
      if (wake_.wait_for(waiting, delay, [this] { return stopping_; })) return;
      // Released first, so the dispatcher is not called with the pool's mutex held.
      waiting.unlock();
      engine::MainThread::Post(deliver);
    });
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

Workers& Pool() {
  static Workers workers;
  return workers;
}

// Wants 36 characters: lowercase hex digits with dashes at 8, 13, 18 and 23. A stored text of
// another shape makes InstallationId draw a new id.
bool IsIdText(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string InstallationId() {
  if (auto stored = engine::DataFolder::Read(kIdFile); stored && IsIdText(*stored)) return *stored;
  std::random_device entropy;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  for (int i = 0; i < 32; ++i) {
    // These indexes count digits, not characters: dashes put before digits 8, 12, 16 and 20 land
    // at text positions 8, 13, 18 and 23, where IsIdText expects them.
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    id += "0123456789abcdef"[digit(entropy)];
  }
  engine::DataFolder::WriteAtomic(kIdFile, id);
  return id;
}

}  // namespace

bool AdvertisingIdRequest::Request(Answer answer) {
  const Behaviour behaviour = Settings().behaviour.load();
  if (behaviour == Behaviour::Refuse) return false;
  if (behaviour == Behaviour::NeverAnswer) return true;
  // An empty piece of work makes the dispatcher's queue before the workers,
  // so that it outlives them at exit.
  engine::MainThread::Post(std::function<void()>{});
  // Fetched here, so the data folder is used on the caller's thread and the worker only carries
  // the finished text.
  const std::string id = InstallationId();
  Pool().Start(std::chrono::milliseconds(Settings().delayMs.load()),
               [id, answer = std::move(answer)] {
                 if (answer) answer(id, true, "");
               });
  return true;
}

void AdvertisingIdRequest::SetBehaviour(Behaviour behaviour) { Settings().behaviour = behaviour; }

AdvertisingIdRequest::Behaviour AdvertisingIdRequest::CurrentBehaviour() { return Settings().behaviour.load(); }

bool AdvertisingIdRequest::SetBehaviourByName(const std::string& name) {
  if (name == "answer") {
    SetBehaviour(Behaviour::Answer);
  } else if (name == "refuse") {
    SetBehaviour(Behaviour::Refuse);
  } else if (name == "never") {
    SetBehaviour(Behaviour::NeverAnswer);
  } else {
    return false;
  }
  return true;
}

void AdvertisingIdRequest::SetDelay(std::chrono::milliseconds delay) { Settings().delayMs = delay.count(); }

}  // namespace platform

#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefBackend.h"

namespace engine {

// The one thread that writes a preference store's flushes to its backend
// while the frame goes on. It takes one write at a time: the next may start
// only once the outcome of the last was taken, so flushes reach the backend
// in the order they were started. While a write is in flight the writer
// alone uses the backend's connection. What the backend logs during the
// write is held back and comes with the outcome, to be logged on the main
// thread. The thread starts with the first write and ends with the writer
// (or Stop), after the write in flight.
class PrefWriter {
 public:
  struct Outcome {
    bool written = false;
    // What was handed over, back for a write that failed.
    PrefChanges changes;
    std::vector<LogCapture::Entry> messages;
  };

  explicit PrefWriter(std::shared_ptr<PrefBackend> backend);
  ~PrefWriter();
  PrefWriter(const PrefWriter&) = delete;
  PrefWriter& operator=(const PrefWriter&) = delete;

  // False, taking nothing, while a write is in flight or its outcome was
  // not taken yet. `finished` runs on the writer thread once the outcome is
  // ready (before Wait returns for it), so it may only hand work on, as
  // MainThread::Post does.
  bool Start(PrefChanges changes, std::function<void()> finished);
  bool Writing() const;
  // Whether an outcome waits to be taken.
  bool HasOutcome() const;
  // Blocks until no write is in flight.
  void Wait() const;
  // Waits for the write in flight, then hands over its outcome, once;
  // nullopt when no write was started since the last one was taken.
  std::optional<Outcome> TakeOutcome();
  // Waits for the write in flight and ends the thread; its outcome can
  // still be taken, and the next Start starts the thread again.
  void Stop();

 private:
  void Run();

  std::shared_ptr<PrefBackend> backend_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::optional<PrefChanges> job_;
  std::function<void()> finished_;
  std::optional<Outcome> outcome_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine

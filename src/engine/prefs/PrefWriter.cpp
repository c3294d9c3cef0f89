#include "engine/prefs/PrefWriter.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

PrefWriter::PrefWriter(std::shared_ptr<PrefBackend> backend) : backend_(std::move(backend)) {}

PrefWriter::~PrefWriter() { Stop(); }

bool PrefWriter::Start(PrefChanges changes, std::function<void()> finished) {
  {
    std::lock_guard lock(mutex_);
    if (job_ || outcome_) return false;
    job_ = std::move(changes);
    finished_ = std::move(finished);
    stopping_ = false;
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  changed_.notify_all();
  return true;
}

bool PrefWriter::Writing() const {
  std::lock_guard lock(mutex_);
  return job_.has_value();
}

bool PrefWriter::HasOutcome() const {
  std::lock_guard lock(mutex_);
  return outcome_.has_value();
}

void PrefWriter::Wait() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !job_; });
}

std::optional<PrefWriter::Outcome> PrefWriter::TakeOutcome() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !job_; });
  return std::exchange(outcome_, std::nullopt);
}

void PrefWriter::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PrefWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A job handed over just before Stop is still written: Stop waits for
    // it, as it waits for any write in flight.
    changed_.wait(lock, [this] { return stopping_ || job_; });
    if (!job_) return;
    Outcome outcome;
    lock.unlock();
    {
      HeldLog held;
      // Nothing may escape the thread: a write that throws failed.
      try {
        outcome.written = backend_->Write(*job_);
      } catch (const std::exception& error) {
        Log::Error("Preference store " + backend_->Describe() + ": the background write failed (" + error.what() + ")");
      }
      outcome.messages = held.Take();
    }
    lock.lock();
    outcome.changes = std::move(*job_);
    outcome_ = std::move(outcome);
    job_.reset();
    // Under the lock: whoever sees the outcome also finds what `finished`
    // handed on.
    if (finished_) std::exchange(finished_, {})();
    changed_.notify_all();
  }
}

}  // namespace engine

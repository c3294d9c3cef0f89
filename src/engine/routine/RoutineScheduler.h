#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Keeps every running routine with its owner and resumes each at the frame
// phase its wait belongs to. Owned by the Runtime.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  // A routine that is running right now is stopped as soon as it suspends.
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component& owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const { return entries_.size(); }
  // The owner of the routine whose body is executing now, or null.
  Component* CurrentOwner() const;

  // Frame phase: next-frame, timed and predicate waits.
  void ResumeFramePhase(std::uint64_t frame, double scaledTime, double realtime);
  void ResumeFixedPhase(std::uint64_t step);
  void ResumeEndOfFramePhase(std::uint64_t endOfFrameCount);

 private:
  struct Entry {
    Routine::Handle handle;
    Ref<Component> owner;
    bool stopped = false;
    bool running = false;
    std::vector<std::uint64_t> waiters;
  };

  void Resume(std::uint64_t id);
  void Finish(std::uint64_t id);
  void Destroy(std::uint64_t id);
  std::vector<std::uint64_t> Ids() const;

  std::map<std::uint64_t, Entry> entries_;  // ordered by start
  std::vector<std::uint64_t> runningStack_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine

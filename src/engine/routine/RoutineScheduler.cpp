/*
 * Keeps started coroutines as entries keyed by id and resumes each one when its wait is over.
 * Start runs a routine up to its first suspension; after that the three phase methods decide who
 * is ready and call Resume. A routine that has ended or been stopped goes through Finish, which
 * destroys it and resumes those waiting for it. Routine bodies and destructors can start or stop
 * other routines, so loops walk a copy of the ids and look each entry up again.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {

// Stamps all three counters, so that each phase can tell a wait begun before it from one begun
// during it.
RoutineWait MakeWait(RoutineWait::Kind kind) {
  RoutineWait w;
  w.kind = kind;
  w.sinceFrame = Time::FrameCount();
  w.sinceStep = Time::FixedStepCount();
  w.sinceEndOfFrame = Time::EndOfFrameCount();
  return w;
}

RoutineWait MakeTimedWait(RoutineWait::Kind kind, double seconds) {
  RoutineWait w = MakeWait(kind);
  // At scaled time 10.0 a wait of 0.5 ends at 10.5. The target is on the clock of its kind, which
  // the frame phase must compare it with.
  w.until = (kind == RoutineWait::Kind::RealSeconds ? Time::Realtime() : Time::ScaledTime()) + seconds;
  return w;
}

RoutineHandle StartChildRoutine(Routine&& child) {
  auto& scheduler = Runtime::Current().Routines();
  Component* owner = scheduler.CurrentOwner();
  if (!owner) {
    Log::Error("A nested routine was awaited outside of a running routine");
    // An invalid handle counts as not running, so the awaiting routine carries on without
    // suspending.
    return {};
  }
  return scheduler.Start(*owner, std::move(child));
}

bool IsRoutineRunning(RoutineHandle handle) { return Runtime::Current().Routines().IsRunning(handle); }

}  // namespace detail

namespace {
void LogRoutineException(std::exception_ptr error) {
  // Rethrowing is the way to get at the exception's type and message from an exception_ptr.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception(std::string("Routine ended by exception: ") + e.what(), Log::ThrownStackText());
  } catch (...) {
    Log::Exception("Routine ended by an unknown exception", Log::ThrownStackText());
  }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// The first stretch of the body runs before this returns, so a routine that never suspends has
// already ended and gives an invalid handle. When the owner is inactive, the Routine argument
// still owns the coroutine and destroys it unrun.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.IsValid()) return {};
  if (!owner.gameObject().ActiveInHierarchy()) {
    Log::Error("Routine couldn't be started because the game object '" + owner.gameObject().Name() +
               "' is inactive");
    return {};
  }
  const std::uint64_t id = nextId_++;
  // Release hands the coroutine to the entry; from here Destroy must free it.
  entries_[id] = Entry{routine.Release(), Ref<Component>(owner), false, false, {}};
  Resume(id);
  return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = entries_.find(handle.id);
  if (it == entries_.end()) return;
  // A coroutine cannot be destroyed while its body is executing. It is only marked, and Resume
  // finishes it once the body suspends or ends.
  if (it->second.running) {
    it->second.stopped = true;
    return;
  }
  Finish(handle.id);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (std::uint64_t id : Ids()) {
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.owner.Get() == &owner) Stop({id});
  }
}

void RoutineScheduler::StopAll() {
  for (std::uint64_t id : Ids()) Stop({id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = entries_.find(handle.id);
  // A routine stopped from inside its own body counts as ended at once, though its entry is still
  // there.
  return it != entries_.end() && !it->second.stopped;
}

Component* RoutineScheduler::CurrentOwner() const {
  // Starting a nested routine puts it on top of its parent, so the last id is the innermost body
  // now executing.
  if (runningStack_.empty()) return nullptr;
  auto it = entries_.find(runningStack_.back());
  return it == entries_.end() ? nullptr : it->second.owner.Get();
}

std::vector<std::uint64_t> RoutineScheduler::Ids() const {
  std::vector<std::uint64_t> ids;
  ids.reserve(entries_.size());
  for (const auto& [id, e] : entries_) ids.push_back(id);
  return ids;
}

void RoutineScheduler::Resume(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end() || it->second.stopped) return;
  Routine::Handle h = it->second.handle;
  it->second.running = true;
  // Clears the old wait and its predicate; the next co_await that suspends fills it again.
  h.promise().wait = {};
  runningStack_.push_back(id);
  {
    // The body is its owner's code: destroying the owner from inside it
    // waits for the end of the frame.
    CallbackScope running(it->second.owner.Get());
    h.resume();
  }
  runningStack_.pop_back();
  // The body may have changed the entries, so the earlier iterator is not reused.
  it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.running = false;
  // Tested before the stop mark, so an exception is logged even if the routine was stopped while
  // running.
  if (h.done()) {
    if (h.promise().error) LogRoutineException(h.promise().error);
    Finish(id);
  } else if (it->second.stopped) {
    Finish(id);
  } else if (const RoutineWait& w = h.promise().wait; w.kind == RoutineWait::Kind::Routine) {
    // Resumed the moment the awaited routine ends (see Finish).
    if (auto child = entries_.find(w.child.id); child != entries_.end()) child->second.waiters.push_back(id);
  }
}

void RoutineScheduler::Finish(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  // Taken out first, because Destroy erases the entry that holds them. The waiters then run within
  // this call, not a frame later; Resume ignores those that have gone.
  std::vector<std::uint64_t> waiters = std::move(it->second.waiters);
  Destroy(id);
  for (std::uint64_t w : waiters) Resume(w);
}

void RoutineScheduler::Destroy(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  Routine::Handle h = it->second.handle;
  entries_.erase(it);
  // Destroying the frame runs the destructors of its locals, which may stop
  // other routines; the entry is gone by then.
  h.destroy();
}

void RoutineScheduler::ResumeFramePhase(std::uint64_t frame, double scaledTime, double realtime) {
  for (std::uint64_t id : Ids()) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.running || it->second.stopped) continue;
    RoutineWait& w = it->second.handle.promise().wait;
    // A wait begun in frame 7 is first looked at in frame 8, so even WaitForSeconds{0} skips to
    // the next frame.
    if (w.sinceFrame >= frame) continue;
    bool ready = false;
    try {
      switch (w.kind) {
        case RoutineWait::Kind::NextFrame: ready = true; break;
        case RoutineWait::Kind::ScaledSeconds: ready = scaledTime >= w.until; break;
        case RoutineWait::Kind::RealSeconds: ready = realtime >= w.until; break;
        // An empty predicate ends the wait, for Until and While alike.
        case RoutineWait::Kind::Until: ready = !w.predicate || w.predicate(); break;
        case RoutineWait::Kind::While: ready = !w.predicate || !w.predicate(); break;
        case RoutineWait::Kind::Routine: ready = !IsRunning(w.child); break;
        // End-of-frame and fixed-step waits are left to their own phases.
        default: break;
      }
    } catch (const std::exception& e) {
      Log::Exception(std::string("Routine wait predicate threw: ") + e.what(), Log::ThrownStackText());
      // A throwing predicate ends its routine, which also resumes the routines waiting for it.
      Stop({id});
      continue;
    }
    if (ready) Resume(id);
  }
}

void RoutineScheduler::ResumeFixedPhase(std::uint64_t step) {
  for (std::uint64_t id : Ids()) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.running) continue;
    const RoutineWait& w = it->second.handle.promise().wait;
    // A wait begun at step count 4 resumes when the count reaches 5. Stopped entries need no test
    // here, since Resume turns them away.
    if (w.kind == RoutineWait::Kind::FixedStep && w.sinceStep < step) Resume(id);
  }
}

void RoutineScheduler::ResumeEndOfFramePhase(std::uint64_t endOfFrameCount) {
  for (std::uint64_t id : Ids()) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.running) continue;
    const RoutineWait& w = it->second.handle.promise().wait;
    // A routine that waits again for the end of the frame during this phase carries the current
    // count, so it stays suspended until a later one.
    if (w.kind == RoutineWait::Kind::EndOfFrame && w.sinceEndOfFrame < endOfFrameCount) Resume(id);
  }
}

}  // namespace engine

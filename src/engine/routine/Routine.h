#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
  std::uint64_t id = 0;
  bool IsValid() const { return id != 0; }
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Awaitables of a routine.
struct NextFrame {};                         // resume in the next frame
struct WaitForSeconds { float seconds; };    // scaled time (time scale 0 freezes it)
struct WaitForSecondsRealtime { float seconds; };
struct WaitForEndOfFrame {};                 // after rendering of this frame
struct WaitForFixedUpdate {};                // after the next fixed step
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

// What a suspended routine waits for; read by the RoutineScheduler.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, FixedStep, Until, While, Routine };
  Kind kind = Kind::None;
  double until = 0.0;            // target time for the timed kinds
  std::uint64_t sinceFrame = 0;  // frame in which the wait began
  std::uint64_t sinceStep = 0;   // fixed step count when the wait began
  std::uint64_t sinceEndOfFrame = 0;
  std::function<bool()> predicate;
  RoutineHandle child;
};

class Routine;

namespace detail {
// Hooks into the scheduler, so Routine.h does not need the Runtime.
RoutineWait MakeTimedWait(RoutineWait::Kind kind, double seconds);
RoutineWait MakeWait(RoutineWait::Kind kind);
// Starts `child` under the owner of the routine currently running; returns its
// handle or an invalid handle when it finished synchronously.
RoutineHandle StartChildRoutine(Routine&& child);
bool IsRoutineRunning(RoutineHandle handle);
}  // namespace detail

// A C++20 coroutine owned by a component: `Routine Blink() { co_await
// WaitForSeconds{0.3f}; ... }`, started with Component::StartRoutine. It is
// stopped by handle, by StopAllRoutines, when its component is destroyed or
// when its object becomes inactive. Member coroutines may use `this`; avoid
// coroutine lambdas with captures (the lambda dies before the routine).
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Awaiter {
      promise_type* promise;
      RoutineWait wait;
      bool ready = false;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(wait); }
      void await_resume() const noexcept {}
    };

    Awaiter await_transform(NextFrame) { return {this, detail::MakeWait(RoutineWait::Kind::NextFrame)}; }
    Awaiter await_transform(WaitForSeconds w) {
      return {this, detail::MakeTimedWait(RoutineWait::Kind::ScaledSeconds, w.seconds)};
    }
    Awaiter await_transform(WaitForSecondsRealtime w) {
      return {this, detail::MakeTimedWait(RoutineWait::Kind::RealSeconds, w.seconds)};
    }
    Awaiter await_transform(WaitForEndOfFrame) { return {this, detail::MakeWait(RoutineWait::Kind::EndOfFrame)}; }
    Awaiter await_transform(WaitForFixedUpdate) { return {this, detail::MakeWait(RoutineWait::Kind::FixedStep)}; }
    Awaiter await_transform(WaitUntil w) {
      auto wait = detail::MakeWait(RoutineWait::Kind::Until);
      wait.predicate = std::move(w.predicate);
      return {this, std::move(wait)};
    }
    Awaiter await_transform(WaitWhile w) {
      auto wait = detail::MakeWait(RoutineWait::Kind::While);
      wait.predicate = std::move(w.predicate);
      return {this, std::move(wait)};
    }
    // Waits for a routine started earlier until it ends.
    Awaiter await_transform(RoutineHandle h) {
      auto wait = detail::MakeWait(RoutineWait::Kind::Routine);
      wait.child = h;
      return {this, std::move(wait), !detail::IsRoutineRunning(h)};
    }
    // Starts a nested routine under the same owner and waits until it ends.
    Awaiter await_transform(Routine&& child) {
      const RoutineHandle h = detail::StartChildRoutine(std::move(child));
      return await_transform(h);
    }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool IsValid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

}  // namespace engine

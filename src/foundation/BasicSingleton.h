#pragma once

#include <mutex>
#include <stdexcept>
#include <string>

#include "foundation/TypeName.h"

namespace foundation {

// The lazily created, process-wide instance of a plain manager. T derives from
// the base closed over itself and has a parameterless constructor (public, or
// befriending its base). `Family` separates the copies of this base that the
// game, the UI framework and the ads layer each keep: a type is a singleton
// only of the copy it derives from, and every closed base has its own lock
// and instance.
//
// The instance is created under the type's own lock on the first Instance()
// and lives until the process ends (it is never deleted, so no manager's
// destructor runs during static tear-down). A constructor may use other
// singletons; one that throws leaves no instance behind, and the next call
// tries again. A constructor that reaches its own Instance() gets a
// logic_error instead of an endless recursion.
template <typename T, typename Family>
class BasicSingleton {
 public:
  static T& Instance() {
    std::lock_guard guard(lock_);
    if (instance_ == nullptr) {
      if (constructing_) {
        throw std::logic_error("The singleton " + QualifiedTypeName(typeid(T)) +
                               " was asked for inside its own constructor");
      }
      constructing_ = true;
      try {
        instance_ = new T();
      } catch (...) {
        constructing_ = false;
        throw;
      }
      constructing_ = false;
    }
    return *instance_;
  }

  // Kept for the managers that override it; the base never calls it.
  virtual void OnStart() {}

  BasicSingleton(const BasicSingleton&) = delete;
  BasicSingleton& operator=(const BasicSingleton&) = delete;

 protected:
  BasicSingleton() = default;
  virtual ~BasicSingleton() = default;

 private:
  // Recursive so that the creating thread itself is not deadlocked when the
  // constructor comes back to Instance(); the flag then reports it.
  static inline std::recursive_mutex lock_;
  static inline T* instance_ = nullptr;
  static inline bool constructing_ = false;
};

}  // namespace foundation

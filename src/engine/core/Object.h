#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an Object and every Ref to it; cleared when the Object dies.
struct RefBlock {
  Object* target = nullptr;
};

// Base of everything the scene owns (game objects and components). Gives each
// a unique instance id and the block that Ref<T> handles watch.
class Object {
 public:
  Object();
  virtual ~Object();
  // A copy is a new object: fresh id, fresh handle block (see CloneScope).
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  std::int64_t InstanceId() const { return instanceId_; }
  const std::shared_ptr<RefBlock>& Block() const { return block_; }

 private:
  std::int64_t instanceId_;
  std::shared_ptr<RefBlock> block_;
};

// A weak handle to a scene object or component. Reads as null once its target
// has been destroyed (at the end of the frame Destroy was called in). Hold
// these, never raw pointers, across frames.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : block_(target ? static_cast<const Object*>(target)->Block() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  Ref(const Ref& other);
  Ref& operator=(const Ref& other) {
    block_ = other.block_;
    return *this;
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;

  T* Get() const { return block_ && block_->target ? static_cast<T*>(block_->target) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return Get() == nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  std::shared_ptr<RefBlock> block_;
};

// While a CloneScope is active (during Instantiate of a live object), copies of
// objects take the handle blocks prepared for them, and copied Refs that point
// into the original tree are redirected to the matching copy.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  // Declares that the copy of `original` will be created in this scope.
  void Prepare(const Object& original);
  // Declares that `copy`, created already, stands for `original`.
  void Map(const Object& original, const Object& copy);

  static std::shared_ptr<RefBlock> Redirect(const std::shared_ptr<RefBlock>& block);
  static std::shared_ptr<RefBlock> BlockForCopyOf(const Object& original);

 private:
  CloneScope* previous_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

template <typename T>
Ref<T>::Ref(const Ref& other) : block_(CloneScope::Redirect(other.block_)) {}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription of a Delegate; 0 is "none".
struct DelegateToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(DelegateToken, DelegateToken) = default;
};

template <typename Signature>
class Delegate;

// A multicast callback list. Handlers run in the order they were added.
// Handlers added during an Invoke are not called by that Invoke; handlers
// removed during an Invoke are not called after their removal.
template <typename... Args>
class Delegate<void(Args...)> {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] DelegateToken Add(Handler handler) {
    const DelegateToken token{++nextId_};
    entries_.push_back({token, std::move(handler)});
    return token;
  }

  void Remove(DelegateToken token) {
    for (auto& e : entries_) {
      if (e.token == token) e.handler = nullptr;
    }
    if (depth_ == 0) Compact();
  }

  // Replaces every handler by this one (the "=" of a C# event field).
  DelegateToken Assign(Handler handler) {
    for (auto& e : entries_) e.handler = nullptr;
    if (depth_ == 0) entries_.clear();
    return Add(std::move(handler));
  }

  void Clear() {
    for (auto& e : entries_) e.handler = nullptr;
    if (depth_ == 0) entries_.clear();
  }

  bool Empty() const {
    for (const auto& e : entries_) {
      if (e.handler) return false;
    }
    return true;
  }

  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].handler) {
        // Copy: the handler may remove itself (or everything) while running.
        Handler h = entries_[i].handler;
        h(args...);
      }
    }
    if (--depth_ == 0) Compact();
  }

 private:
  struct Entry {
    DelegateToken token;
    Handler handler;
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
  }

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 0;
  int depth_ = 0;
};

// Removes its subscription when it goes out of scope.
template <typename Signature>
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Delegate<Signature>& source, DelegateToken token) : source_(&source), token_(token) {}
  ScopedSubscription(ScopedSubscription&& other) noexcept { *this = std::move(other); }
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    Reset();
    source_ = std::exchange(other.source_, nullptr);
    token_ = std::exchange(other.token_, {});
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ~ScopedSubscription() { Reset(); }

  void Reset() {
    if (source_ && token_) source_->Remove(token_);
    source_ = nullptr;
    token_ = {};
  }

 private:
  Delegate<Signature>* source_ = nullptr;
  DelegateToken token_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace OrvoAdsHelper {

// The update listeners of one ad type's debug log. Adding and removing are
// safe from any thread; the call runs on the thread that records (the main
// thread) outside the lock, so a listener may add or remove listeners.
class DebugLogListeners {
 public:
  [[nodiscard]] engine::DelegateToken Add(std::function<void()> listener) {
    std::lock_guard guard(lock);
    const engine::DelegateToken token{++lastId};
    listeners.emplace_back(token, std::move(listener));
    return token;
  }

  void Remove(engine::DelegateToken token) {
    std::lock_guard guard(lock);
    std::erase_if(listeners, [token](const auto& entry) { return entry.first == token; });
  }

  void Invoke() {
    std::vector<std::pair<engine::DelegateToken, std::function<void()>>> now;
    {
      std::lock_guard guard(lock);
      now = listeners;
    }
    for (auto& [token, listener] : now) {
      if (listener) listener();
    }
  }

  std::size_t Count() const {
    std::lock_guard guard(lock);
    return listeners.size();
  }

 private:
  mutable std::mutex lock;
  std::uint64_t lastId = 0;
  std::vector<std::pair<engine::DelegateToken, std::function<void()>>> listeners;
};

}  // namespace OrvoAdsHelper

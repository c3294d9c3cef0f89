/*
 * Gives plain callables an identity and compares listeners by target and method.
 */
#include "ui/NotificationDelegate.h"

#include <atomic>

namespace Varkel {

NotificationDelegate::NotificationDelegate(Handler handler) : handler_(std::move(handler)) {
  // Copies keep the serial, so they stay equal to each other.
  static std::atomic<std::uint64_t> serial{0};
  targetKey_ = ++serial;
}

bool operator==(const NotificationDelegate& a, const NotificationDelegate& b) {
  if (a.targetKey_ != b.targetKey_ || a.targetIsSceneObject_ != b.targetIsSceneObject_) return false;
  if ((a.method_ == nullptr) != (b.method_ == nullptr)) return false;
  // Without a method, the serials compared above have already decided.
  if (a.method_ == nullptr) return true;
  return *a.method_ == *b.method_ && a.methodBytes_ == b.methodBytes_;
}

}  // namespace Varkel

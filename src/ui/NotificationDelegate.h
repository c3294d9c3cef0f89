#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "ui/Notification.h"

namespace Varkel {

// One bus listener: a callable taking the notification. Listeners bound with
// Bind are identified by their target object and method, so two built
// separately from the same object and method are equal and either removes the
// other. A listener bound to a scene object or component holds a handle to
// it: once the target is destroyed the listener does nothing (its owner is
// expected to have removed it); one bound to any other object must be removed
// before that object dies. A listener made from a plain callable is equal only
// to its own copies.
class NotificationDelegate {
 public:
  using Handler = std::function<void(const Notification&)>;

  explicit NotificationDelegate(Handler handler);

  template <typename Target, typename Owner>
    requires std::is_base_of_v<Owner, Target>
  static NotificationDelegate Bind(Target& target, void (Owner::*method)(const Notification&)) {
    NotificationDelegate listener;
    listener.method_ = &typeid(Owner);
    static_assert(sizeof(method) <= sizeof(listener.methodBytes_));
    std::memcpy(listener.methodBytes_.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<engine::Object, Target>) {
      listener.targetKey_ = static_cast<std::uint64_t>(target.InstanceId());
      listener.targetIsSceneObject_ = true;
      engine::Ref<Target> handle(target);
      listener.handler_ = [handle, method](const Notification& notification) {
        if (Target* alive = handle.Get()) (alive->*method)(notification);
      };
    } else {
      Owner* owner = &target;
      listener.targetKey_ = reinterpret_cast<std::uintptr_t>(owner);
      listener.handler_ = [owner, method](const Notification& notification) { (owner->*method)(notification); };
    }
    return listener;
  }

  void operator()(const Notification& notification) const { handler_(notification); }

  friend bool operator==(const NotificationDelegate& a, const NotificationDelegate& b);

 private:
  NotificationDelegate() = default;

  Handler handler_;
  // Identity: the target (instance id of a scene object, else its address, or
  // a serial number for a plain callable) and the method.
  std::uint64_t targetKey_ = 0;
  bool targetIsSceneObject_ = false;
  const std::type_info* method_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> methodBytes_{};
};

}  // namespace Varkel

#pragma once

namespace engine {

class Collider;

// Implemented by components that want trigger contacts of colliders on their
// object (a component derives from Component and from this). Calls arrive in
// the fixed step, once when a contact begins and once when it ends, with the
// other object's collider.
class TriggerReceiver {
 public:
  virtual ~TriggerReceiver() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {

class Collider;
class Runtime;

// Trigger contacts, found in every fixed step between active, enabled
// colliders on different objects of which at least one is a trigger. Each
// collider's motion since the previous step is swept (tested at enough
// points along the way), so a fast mover that crosses a trigger within one
// step still makes contact: it enters in that step and exits in the next.
// A placement (a position set outright, a new parent, a path starting over)
// is a teleport: nothing between the two places is swept. A collider takes
// part only once it and the trigger receivers of its object have started.
// Enter and exit go to the TriggerReceiver components of both objects, the
// earlier-created collider's object first. A contact whose collider is
// disabled, deactivated or destroyed ends without an exit; touching again
// later is a new entry.
class TriggerSystem final : public EngineSystem {
 public:
  static TriggerSystem& Ensure(Runtime& runtime);

  void OnFixedStep() override;

  // The two colliders were touching at the last fixed step.
  bool AreTouching(const Collider& a, const Collider& b) const;
  std::size_t ContactCount() const { return contacts_.size(); }

 private:
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    std::int64_t firstId;
    std::int64_t secondId;
  };

  static void Deliver(Collider& receiverSide, Collider& other, bool enter);

  // Where a collider was at the last step, and the scene's placement count
  // then.
  struct LastPlace {
    Vec2 center;
    Vec2 origin;  // its object's world position
    std::uint64_t placements = 0;
  };

  std::vector<Contact> contacts_;
  std::unordered_map<std::int64_t, LastPlace> lastCenters_;
};

}  // namespace engine

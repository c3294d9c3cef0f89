/*
 * Connects a component to its owner and the current Runtime, which gets enabled changes and runs
 * the routines. CallbackScope counts the callbacks in progress.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner only the flag changes.
  if (owner_) Runtime::Current().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Runtime::Current().Routines().StopAllOf(*this); }

void Component::ReadProperties(const Json&) {}

CallbackScope::CallbackScope(Component* component) : component_(component) {
  // A count, not a flag, because callbacks can nest.
  if (component) ++component->runningCallbacks_;
}

CallbackScope::~CallbackScope() {
  // The callback may have destroyed the component, so the reference is checked before counting
  // down.
  if (Component* c = component_.Get()) --c->runningCallbacks_;
}

}  // namespace engine

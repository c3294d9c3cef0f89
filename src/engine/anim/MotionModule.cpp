#include "engine/anim/MotionModule.h"

#include "engine/core/Runtime.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/tween/TweenComponents.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

void MotionModule::RegisterComponents() {
  static const bool registered = [] {
    RegisterTweenComponents();
    return true;
  }();
  (void)registered;
}

void MotionModule::Install(Runtime& runtime) {
  RegisterComponents();
  TriggerSystem::Ensure(runtime);
  TweenSystem::Ensure(runtime);
}

}  // namespace engine

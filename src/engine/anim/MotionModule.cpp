/*
 * Registers the tween, animation, particle and trail components, then adds the trigger, tween and
 * animation systems to the given runtime. Registration comes first on every install but does its
 * work once per process.
 */
#include "engine/anim/MotionModule.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Runtime.h"
#include "engine/resource/ComponentRegistry.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/tween/TweenComponents.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

void MotionModule::RegisterComponents() {
  // The initialiser of a local static runs on the first call only, even with several threads.
  static const bool registered = [] {
    RegisterTweenComponents();
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    return true;
  }();
  (void)registered;
}

void MotionModule::Install(Runtime& runtime) {
  RegisterComponents();
  TriggerSystem::Ensure(runtime);
  TweenSystem::Ensure(runtime);
  AnimationSystem::Ensure(runtime);
}

}  // namespace engine

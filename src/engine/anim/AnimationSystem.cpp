/*
 * Calls Animate on registered components that are alive and enabled, then drops the others from
 * the list. A flag on each component tells whether it is listed, so it must change together with
 * the list.
 */
#include "engine/anim/AnimationSystem.h"

#include <memory>

#include "engine/anim/FrameAnimated.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

AnimationSystem& AnimationSystem::Ensure(Runtime& runtime) { return runtime.EnsureSystem<AnimationSystem>(); }

void AnimationSystem::Add(Component& component) {
  auto* animated = dynamic_cast<FrameAnimated*>(&component);
  // Without a current Runtime the flag stays unset, so a later call can still register the
  // component.
  if (!animated || animated->inAnimationSystem_ || !Runtime::HasCurrent()) return;
  animated->inAnimationSystem_ = true;
  Ensure(Runtime::Current()).animated_.emplace_back(component);
}

void AnimationSystem::OnAnimate() {
  const float delta = Time::DeltaTime();
  // Animate may register more components and grow the list, so the loop uses indexes, and
  // newcomers wait for the next frame.
  const std::size_t count = animated_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = animated_[i].Get();
    if (c && c->IsActiveAndEnabled()) dynamic_cast<FrameAnimated*>(c)->Animate(delta);
  }
  std::erase_if(animated_, [](const Ref<Component>& ref) {
    Component* c = ref.Get();
    if (c && c->IsActiveAndEnabled()) return false;
    // Without this, Add would turn the component away when it is enabled again.
    if (c) dynamic_cast<FrameAnimated*>(c)->inAnimationSystem_ = false;
    return true;
  });
}

}  // namespace engine

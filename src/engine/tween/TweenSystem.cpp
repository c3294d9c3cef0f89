/*
 * Holds the running tweens in two lists and moves both once a frame in OnAnimate, which afterwards
 * drops the entries that are finished, disabled or gone. The kill methods only end tweens; their
 * entries stay listed until that sweep.
 */
#include "engine/tween/TweenSystem.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenComponent.h"

namespace engine {

TweenSystem& TweenSystem::Current() { return Ensure(Runtime::Current()); }

TweenSystem& TweenSystem::Ensure(Runtime& runtime) { return runtime.EnsureSystem<TweenSystem>(); }

void TweenSystem::Add(TweenPtr tween) {
  if (tween) tweens_.push_back({std::move(tween), Time::FrameCount()});
}

void TweenSystem::Add(TweenComponent& component) { components_.emplace_back(component); }

void TweenSystem::OnAnimate() {
  const float unscaled = Time::UnscaledDeltaTime();
  const float scaled = Time::DeltaTime();
  const std::uint64_t frame = Time::FrameCount();

  const std::size_t componentCount = components_.size();
  // The count is taken before the loop and elements are reached by index, so components added by
  // an Advance neither break the loop nor move in this frame.
  for (std::size_t i = 0; i < componentCount; ++i) {
    TweenComponent* c = components_[i].Get();
    if (c && c->IsActiveAndEnabled()) c->Advance(unscaled);
  }
  std::erase_if(components_, [](const Ref<TweenComponent>& ref) {
    TweenComponent* c = ref.Get();
    if (c && c->IsActiveAndEnabled()) return false;
    // Records on a disabled component that it has left the list.
    if (c) c->inSystem_ = false;
    return true;
  });

  const std::size_t tweenCount = tweens_.size();
  for (std::size_t i = 0; i < tweenCount; ++i) {
    // Copy: a callback may add tweens and grow the list.
    TweenPtr tween = tweens_[i].tween;
    // A tween added in frame 10 first moves in frame 11. Nested tweens are not advanced from this
    // list.
    if (tweens_[i].addedInFrame == frame || tween->nested_) continue;
    tween->Advance(scaled, unscaled);
  }
  std::erase_if(tweens_, [](const Entry& e) { return !e.tween->IsActive() || e.tween->nested_; });
}

std::size_t TweenSystem::ActiveTweenCount() const {
  std::size_t count = 0;
  for (const auto& e : tweens_) {
    if (e.tween->IsActive() && !e.tween->nested_) ++count;
  }
  return count;
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
  // Collected first because a callback run by Kill may add tweens and reallocate the list being
  // walked.
  std::vector<TweenPtr> doomed;
  for (const auto& e : tweens_) {
    if (e.tween->IsActive() && !e.tween->nested_ && e.tween->hasTarget_ && e.tween->target_.Get() == &target) {
      doomed.push_back(e.tween);
    }
  }
  for (auto& t : doomed) t->Kill(complete);
  return static_cast<int>(doomed.size());
}

void TweenSystem::KillAll(bool complete) {
  std::vector<TweenPtr> all;
  for (const auto& e : tweens_) {
    if (e.tween->IsActive() && !e.tween->nested_) all.push_back(e.tween);
  }
  for (auto& t : all) t->Kill(complete);
}

}  // namespace engine

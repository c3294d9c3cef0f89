/*
 * Runs the trash can's scale and rotation tweens and a timed particle burst. Scale and Rotate both
 * go through Play, which fetches or adds the part's tween component, resets it and starts it from
 * the beginning; the stop calls switch that same component off. Because state lives in the
 * component on the part, a scale and a rotation can run side by side on one part. The burst starts
 * the particles at once and leaves stopping them to a routine on the owner.
 */
#include "board/TrashTweens.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "ui/AnimCurveUtil.h"

namespace {

// One tween component per part and kind, reused: starting a new animation
// first drops the running one with its finish handler, so a part never plays
// two at once. A finished tween stops and stays inert until the next start.
template <typename Tween, typename Value>
void Play(engine::GameObject& part, Value from, Value to, float duration, std::string_view curve,
          std::function<void()> finished) {
  auto* tween = part.GetComponent<Tween>();
  if (!tween) tween = part.AddComponent<Tween>();
  // Switched off and cleared before the new values go in, so a handler left by an interrupted
  // animation cannot fire for this one.
  tween->SetEnabled(false);
  tween->ClearOnFinished();
  tween->SetStyle(engine::TweenStyle::Once);
  tween->SetDelay(0.0f);
  tween->SetFrom(from);
  tween->SetTo(to);
  tween->SetDuration(duration);
  auto shape = AnimCurveUtil::Instance().GetAnimCurveByName(curve);
  // An unknown curve name falls back to the default easing instead of failing.
  tween->SetEasing(shape ? engine::Easing(shape) : engine::Easing());
  if (finished) (void)tween->AddOnFinished(std::move(finished), true);
  tween->SetFactor(0.0f);
  tween->PlayForward();
}

template <typename Tween>
void Stop(engine::GameObject& part) {
  if (auto* tween = part.GetComponent<Tween>()) {
    tween->SetEnabled(false);
    tween->ClearOnFinished();
  }
}

}  // namespace

void TrashTweens::Scale(engine::GameObject& part, engine::Vec2 from, engine::Vec2 to, float duration,
                        std::string_view curve, std::function<void()> finished) {
  Play<engine::TweenScale>(part, from, to, duration, curve, std::move(finished));
}

void TrashTweens::Rotate(engine::GameObject& part, float from, float to, float duration, std::string_view curve,
                         std::function<void()> finished) {
  Play<engine::TweenRotation>(part, from, to, duration, curve, std::move(finished));
}

void TrashTweens::StopScale(engine::GameObject& part) { Stop<engine::TweenScale>(part); }

void TrashTweens::StopRotation(engine::GameObject& part) { Stop<engine::TweenRotation>(part); }

void TrashTweens::PlayRemovalBurst(engine::Component& owner, const engine::Ref<engine::ParticleSystem>& particles,
                                   float seconds) {
  engine::ParticleSystem* system = particles.Get();
  if (!system) return;
  system->Play();
  owner.StartRoutine(StopParticlesAfter(particles, seconds));
}

// The reference is taken by value, so the suspended routine keeps its own copy. It is resolved
// again after the wait, as the particles may be gone by then.
engine::Routine TrashTweens::StopParticlesAfter(engine::Ref<engine::ParticleSystem> particles, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (engine::ParticleSystem* playing = particles.Get()) playing->Stop();
}

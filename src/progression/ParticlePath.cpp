/*
 * Reads the effect's live particles into a buffer each frame, moves or expires them, and writes
 * them back. BeginParticlePath supplies the target and the finish callback, while CanMove and
 * IsDestroy decide what happens to each particle. Until a target is given, particles are drawn to
 * the origin.
 */
#include "progression/ParticlePath.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"

void ParticlePath::ReadProperties(const engine::Json& props) {
  engine::props::Read(props, "DestroyDistance", DestroyDistance);
  engine::props::Read(props, "CheckPosDistance", CheckPosDistance);
  engine::props::Read(props, "DelayMoveTime", DelayMoveTime);
}

void ParticlePath::Awake() {
  if (_ps.IsNull()) _ps = gameObject().GetComponent<engine::ParticleSystem>();
  engine::ParticleSystem* effect = _ps.Get();
  if (effect == nullptr) return;
  // World space makes particle positions comparable with _targetPos, and a looping effect would
  // not reach the stopped state that triggers the finish callback.
  effect->Settings().simulationSpace = engine::SimulationSpace::World;
  effect->Settings().looping = false;
}

void ParticlePath::BeginParticlePath(engine::Vec2 target, std::function<void()> onFinished) {
  _targetPos = target;
  // Passing no callback changes the target and keeps a callback given earlier.
  if (onFinished) _onParticlePathFinished = std::move(onFinished);
}

void ParticlePath::SetParticleMaxNum(int count) {
  if (engine::ParticleSystem* effect = _ps.Get()) effect->SetMaxParticles(std::max(0, count));
}

bool ParticlePath::CanMove(const engine::Particle& particle) const {
  return particle.startLifetime - particle.remainingLifetime >= DelayMoveTime;
}

bool ParticlePath::IsDestroy(const engine::Particle& particle) const {
  const float distance = engine::Vec2::Distance(particle.position, _targetPos);
  if (distance < DestroyDistance) return true;
  if (distance >= CheckPosDistance) return false;
  const float beyond = particle.position.x - _targetPos.x;
  // The emitter's own x tells the direction of travel. With the emitter at 0 and the target at
  // 0.5, a particle at 0.56 has passed and arrives, while one at 0.44 must still come within
  // DestroyDistance.
  const float approach = _targetPos.x - transform().WorldPosition().x;
  return (beyond > 0.0f && approach > 0.0f) || (beyond <= 0.0f && approach <= 0.0f);
}

// Needs a live _ps, which LateUpdate checks first. The buffer grows with the particle limit and
// never shrinks, so it is reused from frame to frame.
void ParticlePath::InitializeIfNeeded() {
  const engine::ParticleSystem* effect = _ps.Get();
  const auto size = static_cast<std::size_t>(std::max(0, effect->Settings().maxParticles));
  if (_particles.size() < size) _particles.resize(size);
}

void ParticlePath::LateUpdate() {
  engine::ParticleSystem* effect = _ps.Get();
  if (effect == nullptr) return;
  if (effect->HasStopped()) {
    if (!_particleSystemStoped) {
      // Set before the callback and never cleared, so the callback runs at most once in this
      // component's life.
      _particleSystemStoped = true;
      if (_onParticlePathFinished) _onParticlePathFinished();
    }
    return;
  }
  InitializeIfNeeded();
  _particleCount = effect->GetParticles(_particles);
  int arrived = 0;
  for (int i = 0; i < _particleCount; ++i) {
    engine::Particle& particle = _particles[static_cast<std::size_t>(i)];
    // A zero start lifetime would make the division for pull below meaningless.
    if (particle.startLifetime == 0.0f || !CanMove(particle)) continue;
    if (IsDestroy(particle)) {
      // The negative lifetime marks the particle as expired; it takes effect when SetParticles
      // writes the buffer back.
      particle.remainingLifetime = -1.0f;
      ++arrived;
      continue;
    }
    // With a start lifetime of 1, a delay of 0.2 and an age of 0.7, pull is 0.5: half of the
    // remaining distance in this one frame.
    const float pull = std::clamp((particle.Age() - DelayMoveTime) / particle.startLifetime, 0.0f, 1.0f);
    particle.position = engine::Vec2::Lerp(particle.position, _targetPos, pull);
  }
  effect->SetParticles(_particles, _particleCount);
  if (arrived > 0 && OnParticleArriveTarget) OnParticleArriveTarget(arrived);
}

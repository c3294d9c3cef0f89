#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Particle.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

// Steers the live particles of the particle effect on its object towards a
// target point in world space: each particle flies free for DelayMoveTime
// after its birth, then is pulled towards the target by a fraction that
// grows with its age ((age - DelayMoveTime) / start lifetime), so it comes in
// faster and faster. A particle within DestroyDistance of the target, or
// within CheckPosDistance having passed it along x, arrives: it is removed
// and counted for OnParticleArriveTarget (once per frame, with the number
// that arrived). When the effect has stopped (emission over, no particle
// left) the finish callback runs once. The effect simulates in world space
// and does not loop. Distances are in the world space of "UI Root", where
// the screen spans y in [-1, 1]. It runs after the frame's other updates,
// so it sees where the effect moved its particles this frame.
class ParticlePath : public engine::Component {
 public:
  float DestroyDistance = 0.05f;
  float CheckPosDistance = 0.1f;
  float DelayMoveTime = 0.2f;

  std::function<void(int arrived)> OnParticleArriveTarget;

  void BeginParticlePath(engine::Vec2 target, std::function<void()> onFinished = nullptr);
  void SetParticleMaxNum(int count);
  bool CanMove(const engine::Particle& particle) const;
  bool IsDestroy(const engine::Particle& particle) const;

  engine::Vec2 TargetPos() const { return _targetPos; }
  bool HasStopped() const { return _particleSystemStoped; }

  // "DestroyDistance", "CheckPosDistance", "DelayMoveTime"
  void ReadProperties(const engine::Json& props) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void InitializeIfNeeded();

  engine::Vec2 _targetPos{};
  std::vector<engine::Particle> _particles;
  engine::Ref<engine::ParticleSystem> _ps;
  int _particleCount = 0;
  std::function<void()> _onParticlePathFinished;
  bool _particleSystemStoped = false;
};

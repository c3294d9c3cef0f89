#pragma once

namespace engine {

class GameObject;

// Implemented by components that want particle hits (a component derives
// from Component and from this). On the hit collider's object `other` is the
// particle system's object; on the particle system's object it is the hit
// collider's object. Calls arrive in the animation phase.
class ParticleCollisionReceiver {
 public:
  virtual ~ParticleCollisionReceiver() = default;
  virtual void OnParticleCollision(GameObject& other) = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"
#include "engine/ui/Color.h"

namespace engine {

// One live particle of a ParticleSystem. Position and velocity are in the
// system's simulation space (world, or local to the system's object).
struct Particle {
  Vec2 position{};
  Vec2 velocity{};
  float startLifetime = 0.0f;
  // Seconds left; a particle handed back with less than 0 is removed.
  float remainingLifetime = 0.0f;
  float size = 1.0f;
  Color startColor = Color::White();
  // The colour it is drawn with now (start colour times colour over life).
  Color color = Color::White();
  // The collider it last hit (instance id; 0 for none), so one passage
  // through a collider is one hit.
  std::int64_t lastHit = 0;

  float Age() const { return startLifetime - remainingLifetime; }
};

}  // namespace engine

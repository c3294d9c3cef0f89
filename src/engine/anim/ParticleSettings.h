#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/ColorGradient.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Color.h"

namespace engine {

class Texture;

enum class SimulationSpace { Local, World };

// A value drawn evenly between two bounds for every new particle.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant is a range
  FloatRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
  float time = 0.0f;  // into the cycle
  int count = 0;
};

// How a ParticleSystem emits and moves its particles. Template fields share
// the member names: "duration", "looping", "playOnAwake", "startLifetime",
// "startSpeed", "startSize" (a number or [min, max]), "startColor", "gravity"
// ([x, y], units per second squared), "simulationSpace" ("Local"/"World"),
// "maxParticles", "rateOverTime", "bursts" ([{"time", "count"}]), "emitAngle"
// and "spread" (degrees), "shapeRadius", "colorOverLifetime" and
// "trailColorOverLifetime" ([start, end] colours), "collides",
// "collisionLayers" (bit mask of object layers), "collisionLifetimeLoss",
// "texture" (an asset path), "additive".
struct ParticleSettings {
  // One emission cycle, seconds; bursts are placed in it.
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5.0f};
  FloatRange startSpeed{5.0f};
  FloatRange startSize{1.0f};
  Color startColor = Color::White();
  Vec2 gravity{};
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  // Direction of emission (0 = +x, 90 = up, turned with the object) and the
  // width of the cone around it.
  float emitAngle = 90.0f;
  float spread = 0.0f;
  // Particles start anywhere within this radius of the object.
  float shapeRadius = 0.0f;
  // Multiplies the start colour over each particle's life.
  std::optional<ColorGradient> colorOverLifetime;
  // The colour of the particles' trails over their life.
  ColorGradient trailColorOverLifetime;
  // Particles hit colliders on objects of these layers.
  bool collides = false;
  int collisionLayers = -1;
  // Share of its start lifetime a particle loses on a hit (1: it dies).
  float collisionLifetimeLoss = 1.0f;
  // What each particle shows (a plain square without one), and how it blends.
  std::shared_ptr<const Texture> texture;
  bool additive = false;

  void Read(const nlohmann::ordered_json& props);
};

}  // namespace engine

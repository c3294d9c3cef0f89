/*
 * Fills particle settings from a template's JSON object. Ranges and gradients have their own
 * readers, which write their result only after a successful read, so a missing or malformed entry
 * leaves the earlier value.
 */
#include "engine/anim/ParticleSettings.h"

#include <nlohmann/json.hpp>

#include "engine/resource/Texture.h"
#include "engine/ui/Props.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

// A single number becomes a range with equal bounds; otherwise a pair is read, so [2, 5] gives min
// 2 and max 5.
void ReadRange(const Json& props, const char* key, FloatRange& out) {
  float value = 0.0f;
  if (props::Read(props, key, value)) {
    out = FloatRange(value);
    return;
  }
  Vec2 pair;
  if (props::Read(props, key, pair)) out = FloatRange(pair.x, pair.y);
}

// [start colour, end colour]
bool ReadGradient(const Json& props, const char* key, ColorGradient& out) {
  auto it = props.find(key);
  if (it == props.end() || !it->is_array() || it->size() != 2) return false;
  // The colour reader looks values up by key, so the two array elements are wrapped in an object
  // first.
  const Json pair = Json::object({{"start", (*it)[0]}, {"end", (*it)[1]}});
  ColorGradient g;
  if (!props::Read(pair, "start", g.start) || !props::Read(pair, "end", g.end)) return false;
  out = g;
  return true;
}
}  // namespace

void ParticleSettings::Read(const Json& props) {
  props::Read(props, "duration", duration);
  props::Read(props, "looping", looping);
  props::Read(props, "playOnAwake", playOnAwake);
  ReadRange(props, "startLifetime", startLifetime);
  ReadRange(props, "startSpeed", startSpeed);
  ReadRange(props, "startSize", startSize);
  props::Read(props, "startColor", startColor);
  props::Read(props, "gravity", gravity);
  std::string space;
  if (props::Read(props, "simulationSpace", space)) {
    // Any string other than exactly "World" selects Local.
    simulationSpace = space == "World" ? SimulationSpace::World : SimulationSpace::Local;
  }
  props::Read(props, "maxParticles", maxParticles);
  props::Read(props, "rateOverTime", rateOverTime);
  if (auto it = props.find("bursts"); it != props.end() && it->is_array()) {
    // A given list replaces the earlier bursts, and an empty array removes them all.
    bursts.clear();
    for (const Json& b : *it) {
      ParticleBurst burst;
      props::Read(b, "time", burst.time);
      props::Read(b, "count", burst.count);
      bursts.push_back(burst);
    }
  }
  props::Read(props, "emitAngle", emitAngle);
  props::Read(props, "spread", spread);
  props::Read(props, "shapeRadius", shapeRadius);
  ColorGradient gradient;
  // Assigned only on success, so the optional stays empty without a gradient and particles keep
  // their plain start colour.
  if (ReadGradient(props, "colorOverLifetime", gradient)) colorOverLifetime = gradient;
  ReadGradient(props, "trailColorOverLifetime", trailColorOverLifetime);
  props::Read(props, "collides", collides);
  props::Read(props, "collisionLayers", collisionLayers);
  props::Read(props, "collisionLifetimeLoss", collisionLifetimeLoss);
  std::string texturePath;
  if (props::Read(props, "texture", texturePath)) texture = Texture::Load(texturePath);
  props::Read(props, "additive", additive);
}

}  // namespace engine

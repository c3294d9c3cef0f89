#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The trash cans' animations: each adds a tween to a part, plays it once on
// a named curve of the curve asset and removes it when it has finished (the
// finish handler runs once).
struct TrashTweens {
  static void Scale(engine::GameObject& part, engine::Vec2 from, engine::Vec2 to, float duration,
                    std::string_view curve, std::function<void()> finished = nullptr);
  static void Rotate(engine::GameObject& part, float from, float to, float duration, std::string_view curve,
                     std::function<void()> finished = nullptr);
  // Removes at once any scale (or rotation) tween of the part.
  static void StopScale(engine::GameObject& part);
  static void StopRotation(engine::GameObject& part);
  // The particles a plane's removal sets off: they play for `seconds`, then
  // stop, in a routine owned by `owner` (the can's controller).
  static void PlayRemovalBurst(engine::Component& owner, const engine::Ref<engine::ParticleSystem>& particles,
                               float seconds);
  static engine::Routine StopParticlesAfter(engine::Ref<engine::ParticleSystem> particles, float seconds);
};

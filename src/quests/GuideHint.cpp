/*
 * Small scene lookups for the tutorial hints; they keep no state and work on the objects passed
 * in.
 */
#include "quests/GuideHint.h"

#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace guide_hint {

void SetSprites(engine::GameObject& root, bool enabled) {
  for (engine::Sprite* sprite : root.GetComponentsInChildren<engine::Sprite>(true)) sprite->SetEnabled(enabled);
}

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
  engine::Transform* found = parent.transform().Find(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

// With a null `space` the world position comes back unchanged, which suits an object that has no
// parent.
engine::Vec2 PointIn(const engine::GameObject& object, const engine::Transform* space) {
  const engine::Vec2 world = object.transform().WorldPosition();
  return space != nullptr ? space->InverseTransformPoint(world) : world;
}

}  // namespace guide_hint

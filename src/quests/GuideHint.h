#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"

// Helpers the tap and drag hints share.
namespace guide_hint {

// Turns every sprite below `root` (itself included) on or off.
void SetSprites(engine::GameObject& root, bool enabled);
// A child by name, or null.
engine::GameObject* Child(engine::GameObject& parent, const char* name);
// `object`'s world position in the local space of `space` (its own, or its
// parent's: the caller chooses).
engine::Vec2 PointIn(const engine::GameObject& object, const engine::Transform* space);

}  // namespace guide_hint

#pragma once

#include "engine/core/GameObject.h"
#include "engine/resource/Resources.h"

namespace engine {

// Builds a template's tree at the scene root or under `parent`, with its
// local transform. The root is named "<template name>(Clone)". Awake runs once
// the whole tree exists. Null (logged) for a template that can't be built.
GameObject* Instantiate(const ObjectTemplate& tmpl, GameObject* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const ObjectTemplate>& tmpl, GameObject* parent = nullptr);

// Copies a live object with its components' current state (registered types
// only). Refs inside the copied tree that point into the original point to the
// matching copies. The copy's root is named "<name>(Clone)".
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine

#pragma once

#include "engine/ui/Color.h"

namespace engine {

class GameObject;

// What the alpha and colour tweens change on an object: the alpha of its
// widget, or of its panel when it has no widget (1 and no change with
// neither); the colour of its widget (white and no change without one).
float AlphaOf(const GameObject& object);
void SetAlphaOf(GameObject& object, float alpha);
Color ColorOf(const GameObject& object);
void SetColorOf(GameObject& object, const Color& color);

}  // namespace engine

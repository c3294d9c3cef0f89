#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace testing_support {

// Where a widget is drawn, in world units: the box around its four corners.
engine::Rect WorldRect(const engine::Widget& widget);
// The world box of the first widget on the object; an empty box at the
// object's position when it has none.
engine::Rect WorldRect(const engine::GameObject& object);

// Layout checks a player would make by eye: one part inside another, two
// parts apart.
void ExpectInside(const engine::Rect& inner, const engine::Rect& outer, const std::string& what);
void ExpectApart(const engine::Rect& a, const engine::Rect& b, const std::string& what);

}  // namespace testing_support

#pragma once

#include <optional>

#include "engine/ui/Rect.h"

namespace engine {

class GameObject;
class Transform;

// The rectangle covered by the active, enabled widgets on an object and its
// descendants, in the local space of another transform (layouts measure rows
// this way, scroll views their content).
class WidgetBounds {
 public:
  // Nothing when the subtree has no widget.
  static std::optional<Rect> Of(const GameObject& content, const Transform& relativeTo);
};

}  // namespace engine

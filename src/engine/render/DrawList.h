#pragma once

#include <vector>

#include "engine/ui/DrawOrder.h"

namespace engine {

class Runtime;
class Widget;
class SortedRenderer;

// One thing a frame draws: a widget or a free renderer (particles, trails).
struct DrawItem {
  DrawOrderKey key;
  Widget* widget = nullptr;
  SortedRenderer* renderer = nullptr;
};

// Everything drawable in the runtime's scene (active objects, enabled
// components), in drawing order.
std::vector<DrawItem> CollectDrawList(const Runtime& runtime);

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

class Runtime;
class Widget;
class Panel;
class Sprite;
class Label;
class TextureWidget;
class SortedRenderer;
class DrawableRenderer;

// What a drawn thing is, found once per type: a frame asks it of hundreds of
// things, and a failed dynamic_cast compares type names.
enum class DrawKind : std::uint8_t { Sprite, Label, Texture, OtherWidget, Quads, OtherRenderer };

// One thing a frame draws: a widget or a free renderer (particles, trails),
// with what drawing it needs of the panels above it, gathered on the way down
// the scene instead of climbing the hierarchy for each use.
struct DrawItem {
  DrawOrderKey key;
  Widget* widget = nullptr;
  SortedRenderer* renderer = nullptr;
  // The renderer's quads, when it draws them (a particle system, a trail).
  DrawableRenderer* quads = nullptr;
  DrawKind kind = DrawKind::OtherWidget;
  // The widget's nearest panel, or the renderer's slot panel; null outside
  // every panel.
  const Panel* panel = nullptr;
  // The final alpha of that panel (its own times the panels' above it).
  float panelAlpha = 1.0f;
  // Whether that panel or one above it clips.
  bool clipped = false;

  // The widget's colour with its final alpha (as Widget::FinalColor).
  Color FinalColor() const;
  float FinalAlpha() const;
  Sprite* AsSprite() const;
  Label* AsLabel() const;
  TextureWidget* AsTexture() const;
};

// Everything drawable in the runtime's scene (active objects, enabled
// components), in drawing order.
std::vector<DrawItem> CollectDrawList(const Runtime& runtime);

}  // namespace engine

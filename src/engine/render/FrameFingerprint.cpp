/*
 * Reduces a frame to a single 64-bit hash, so that two frames can be compared without drawing
 * them. The list form of Of hashes each item through OfItem, then hashes those results in list
 * order, so swapping two items changes the number. OfItem feeds a fresh Hasher with the item's
 * identity and whatever shapes its pixels, through the Add helpers. One flag is threaded through
 * the whole list to report materials with a draw hook. Pictures count by address, not by their
 * pixels.
 */
#include "engine/render/FrameFingerprint.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawableRenderer.h"
#include "engine/render/OverlayHole.h"
#include "engine/resource/Material.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"

namespace engine {
namespace {

// Stands for every look of an overlay that draws nothing.
constexpr std::uint64_t kClearOverlay = 0x6f70656e6d61736bull;

// FNV-1a over the bytes of what is added.
class Hasher {
 public:
  // Each step mixes the running value with the next byte, so the order of the Add calls matters as
  // much as their content. The multiplication wraps modulo 2^64.
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
  }
  template <typename T>
  void Add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&v, sizeof v);
  }
  // The length goes in first to keep neighbouring strings apart: "ab" then "c" feeds 2ab1c, while
  // "a" then "bc" feeds 1a2bc.
  void Add(const std::string& text) {
    Add(text.size());
    Bytes(text.data(), text.size());
  }
  // Vec2, Color and Rect are fed field by field; these overloads win over the template, so padding
  // bytes can't enter the hash.
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(Color c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  void Add(Rect r) {
    Add(r.xMin);
    Add(r.yMin);
    Add(r.xMax);
    Add(r.yMax);
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 1469598103934665603ull;
};

// The rectangle's corners in world space: where it is, how large and turned.
void AddPlace(Hasher& h, const Transform& t, Rect r) {
  h.Add(t.TransformPoint({r.xMin, r.yMin}));
  h.Add(t.TransformPoint({r.xMax, r.yMin}));
  h.Add(t.TransformPoint({r.xMin, r.yMax}));
}

// Walks from the nearest panel to the root, since a clipping panel further up also cuts the item
// and may move by itself.
void AddClip(Hasher& h, const Panel* panel) {
  for (const Panel* p = panel; p; p = p->ParentPanel()) {
    if (!p->HasClip()) continue;
    AddPlace(h, p->transform(), p->FinalClipRegion());
  }
}

void AddMaterial(Hasher& h, const Material& material) {
  h.Add(static_cast<int>(material.Effect()));
  for (const auto& [key, value] : material.Params()) {
    h.Add(key);
    // The visit picks the Add overload for the type the parameter currently holds.
    std::visit([&h](const auto& v) { h.Add(v); }, value);
  }
}

void AddLabel(Hasher& h, const Label& label) {
  const TextLayout& layout = label.Layout();
  h.Add(label.FontName());
  h.Add(layout.fontSize);
  h.Add(static_cast<int>(label.Effect()));
  h.Add(label.EffectColor());
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    h.Add(label.LineOrigin(i));
    // Runs carry their own text, offset and colour, so recolouring one segment changes the hash
    // even if the wording stays.
    for (const TextRun& run : layout.lines[i].runs) {
      h.Add(run.text);
      h.Add(run.x);
      h.Add(label.SegmentColor(run.segment));
    }
  }
}

void AddSprite(Hasher& h, const Sprite& sprite) {
  h.Add(static_cast<const void*>(sprite.CurrentSprite()));
  h.Add(static_cast<int>(sprite.Type()));
  h.Add(static_cast<int>(sprite.Flip()));
  h.Add(sprite.FillAmount());
  h.Add(static_cast<int>(sprite.GetFillDirection()));
  h.Add(sprite.InvertFill());
}

void AddQuads(Hasher& h, const DrawableRenderer& renderer) {
  for (const RenderQuad& quad : renderer.Quads()) {
    for (Vec2 corner : quad.corners) h.Add(corner);
    h.Add(quad.color);
    h.Add(static_cast<const void*>(quad.texture.get()));
    h.Add(quad.additive);
  }
}
}  // namespace

// Without a renderer the item must have a widget, which is dereferenced unchecked. The flag is
// only ever raised here, so the caller sets it to false first.
std::uint64_t FrameFingerprint::OfItem(const DrawItem& item, bool& drawsEveryFrame) {
  Hasher h;
  if (item.renderer) {
    h.Add(static_cast<const void*>(item.renderer));
    if (item.clipped) AddClip(h, item.panel);
    if (item.quads) AddQuads(h, *item.quads);
    return h.Value();
  }
  const Widget& widget = *item.widget;
  h.Add(static_cast<const void*>(&widget));
  const auto& material = widget.GetMaterial();
  // Tested before the early return below, so a hook counts even while its overlay shows nothing.
  if (material && !material->OnDraw().Empty()) drawsEveryFrame = true;
  // A darkening overlay opened past the screen draws nothing, whatever its
  // place, colour and hole: a mask still widening there changes no pixel.
  if (material && material->Effect() == MaterialEffect::DarkenOverlay &&
      OverlayHole::Of(widget, *material).ClearsScreen(widget)) {
    h.Add(kClearOverlay);
    return h.Value();
  }
  AddPlace(h, widget.transform(), widget.LocalRect());
  h.Add(item.FinalColor());
  if (item.clipped) AddClip(h, item.panel);
  if (material) AddMaterial(h, *material);
  if (const Sprite* sprite = item.AsSprite()) {
    AddSprite(h, *sprite);
  } else if (const Label* label = item.AsLabel()) {
    AddLabel(h, *label);
  } else if (const TextureWidget* texture = item.AsTexture()) {
    h.Add(static_cast<const void*>(texture->GetTexture().get()));
    h.Add(texture->UvRect());
  }
  return h.Value();
}

FrameFingerprint FrameFingerprint::Of(const Runtime& runtime) { return Of(CollectDrawList(runtime)); }

FrameFingerprint FrameFingerprint::Of(const std::vector<DrawItem>& drawables) {
  std::vector<std::uint64_t> looks;
  return Of(drawables, looks);
}

FrameFingerprint FrameFingerprint::Of(const std::vector<DrawItem>& drawables, std::vector<std::uint64_t>& looks) {
  FrameFingerprint print;
  // A default fingerprint has this flag set and so matches nothing, which makes a first frame
  // count as new.
  print.drawsEveryFrame_ = false;
  Hasher h;
  looks.resize(drawables.size());
  for (std::size_t i = 0; i < drawables.size(); ++i) {
    // looks[i] belongs to drawables[i]; earlier contents of the vector are overwritten.
    looks[i] = OfItem(drawables[i], print.drawsEveryFrame_);
    h.Add(looks[i]);
  }
  print.value_ = h.Value();
  return print;
}

}  // namespace engine

/*
 * Resolves which atlas picture the widget shows and takes its settings from JSON. The sprite is
 * looked up by name on each CurrentSprite call, so a change of atlas or name takes effect at once
 * with nothing cached to refresh. The tables pair enum values with their JSON words.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/ui/Props.h"

namespace engine {
namespace {
constexpr std::pair<SpriteType, const char*> kTypes[] = {
    {SpriteType::Simple, "Simple"}, {SpriteType::Sliced, "Sliced"}, {SpriteType::Filled, "Filled"}};
constexpr std::pair<FillDirection, const char*> kDirections[] = {
    {FillDirection::Horizontal, "Horizontal"}, {FillDirection::Vertical, "Vertical"}, {FillDirection::Radial, "Radial"}};
constexpr std::pair<SpriteFlip, const char*> kFlips[] = {{SpriteFlip::None, "None"},
                                                         {SpriteFlip::Horizontally, "Horizontally"},
                                                         {SpriteFlip::Vertically, "Vertically"},
                                                         {SpriteFlip::Both, "Both"}};
}  // namespace

void Sprite::SetAtlasPath(std::string_view path) { atlas_ = Atlas::Load(path); }

const SpriteData* Sprite::CurrentSprite() const { return atlas_ ? atlas_->Find(spriteName_) : nullptr; }

void Sprite::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Vec2 Sprite::NaturalSize() const {
  const SpriteData* sprite = CurrentSprite();
  if (!sprite) return Size();
  return {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void Sprite::ReadProperties(const Json& props) {
  Widget::ReadProperties(props);
  std::string atlas;
  if (props::Read(props, "atlas", atlas)) SetAtlasPath(atlas);
  props::Read(props, "sprite", spriteName_);
  props::ReadEnum(props, "spriteType", kTypes, type_);
  // The fill goes through a local and the setter, not straight into the field, so the 0..1 range
  // holds for JSON too: 1.5 is stored as 1.
  float fill = fillAmount_;
  if (props::Read(props, "fillAmount", fill)) SetFillAmount(fill);
  props::ReadEnum(props, "fillDirection", kDirections, fillDirection_);
  props::Read(props, "invertFill", invertFill_);
  props::ReadEnum(props, "flip", kFlips, flip_);
  // Snapping comes last because the size it takes depends on the atlas and sprite name read above.
  bool snap = false;
  if (props::Read(props, "snap", snap) && snap) Snap();
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/resource/Atlas.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class SpriteType {
  Simple,  // the picture stretched over the widget
  Sliced,  // borders kept, the middle stretched
  Filled   // only the fill amount of the picture shows
};
enum class FillDirection { Horizontal, Vertical, Radial };
enum class SpriteFlip { None, Horizontally, Vertically, Both };

// A widget showing one sprite of an atlas. Atlas and sprite name can be
// swapped at run time; a missing sprite draws nothing. Filled sprites show
// the fill amount (0..1) of the picture: from the left (or right when
// inverted), from the bottom (or top), or as a clockwise sweep from the top.
class Sprite : public Widget {
 public:
  const std::shared_ptr<const Atlas>& GetAtlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<const Atlas> atlas) { atlas_ = std::move(atlas); }
  // Loads the atlas at an asset path (null when missing).
  void SetAtlasPath(std::string_view path);
  const std::string& SpriteName() const { return spriteName_; }
  void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
  // The sprite shown; null when the atlas lacks it.
  const SpriteData* CurrentSprite() const;

  SpriteType Type() const { return type_; }
  void SetType(SpriteType type) { type_ = type; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillDirection GetFillDirection() const { return fillDirection_; }
  void SetFillDirection(FillDirection direction) { fillDirection_ = direction; }
  bool InvertFill() const { return invertFill_; }
  void SetInvertFill(bool invert) { invertFill_ = invert; }
  SpriteFlip Flip() const { return flip_; }
  void SetFlip(SpriteFlip flip) { flip_ = flip; }

  // The sprite's pixel size; the widget's size without a sprite.
  Vec2 NaturalSize() const override;

  // atlas (asset path), sprite, spriteType ("type" names the component in a
  // template), fillAmount, fillDirection, invertFill,
  // flip, snap (take the sprite's size), plus the widget's properties
  void ReadProperties(const Json& props) override;

 private:
  std::shared_ptr<const Atlas> atlas_;
  std::string spriteName_;
  SpriteType type_ = SpriteType::Simple;
  float fillAmount_ = 1.0f;
  FillDirection fillDirection_ = FillDirection::Horizontal;
  bool invertFill_ = false;
  SpriteFlip flip_ = SpriteFlip::None;
};

}  // namespace engine

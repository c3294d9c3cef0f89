#pragma once

#include <memory>

#include "engine/resource/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget showing a whole picture (a background, a downloaded profile
// picture), or the part of it given by a UV rectangle (0..1, y up).
class TextureWidget : public Widget {
 public:
  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
  void SetTexturePath(std::string_view path) { texture_ = Texture::Load(path); }
  Rect UvRect() const { return uv_; }
  void SetUvRect(Rect uv) { uv_ = uv; }

  // The picture's pixel size; the widget's own without a picture.
  Vec2 NaturalSize() const override;

  // texture (asset path), snap, plus the widget's properties
  void ReadProperties(const Json& props) override;

 private:
  std::shared_ptr<const Texture> texture_;
  Rect uv_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine

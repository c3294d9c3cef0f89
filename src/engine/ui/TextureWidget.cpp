/*
 * Sizes the widget by its picture and reads its JSON properties, loading the texture before
 * snapping because the size to take is the picture's.
 */
#include "engine/ui/TextureWidget.h"

#include "engine/ui/Props.h"

namespace engine {

Vec2 TextureWidget::NaturalSize() const {
  if (!texture_) return Size();
  return {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

void TextureWidget::ReadProperties(const Json& props) {
  Widget::ReadProperties(props);
  std::string path;
  if (props::Read(props, "texture", path)) SetTexturePath(path);
  bool snap = false;
  if (props::Read(props, "snap", snap) && snap) Snap();
}

}  // namespace engine

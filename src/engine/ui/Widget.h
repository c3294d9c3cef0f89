#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Color.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Rect.h"

namespace engine {

class Material;
class Panel;

// Base of everything drawn inside a panel: sprites, labels, textures. A widget
// is a rectangle of width x height in its object's local space, placed around
// the object's origin by its pivot ((0, 0) bottom-left, (0.5, 0.5) centre,
// (1, 1) top-right), drawn with a colour and alpha (times its panel's alpha),
// at a depth inside its nearest panel, optionally with a material. The
// component's enabled flag shows or hides it.
class Widget : public Component {
 public:
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  Vec2 Size() const { return size_; }
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }
  void SetSize(Vec2 size);

  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // The alpha it is drawn with: its own times its panel's final alpha.
  float FinalAlpha() const;
  // Its colour with the final alpha.
  Color FinalColor() const { return color_.WithAlpha(FinalAlpha()); }

  // The size its content has by nature (a sprite's pixel size, a label's
  // text); the widget's own size when it has none.
  virtual Vec2 NaturalSize() const { return size_; }
  // Takes the natural size ("snap").
  void Snap() { SetSize(NaturalSize()); }

  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // The nearest panel (on this object or above); null outside every panel.
  Panel* GetPanel() const;

  // The rectangle in the object's local space.
  Rect LocalRect() const;
  // Bottom-left, top-left, top-right, bottom-right in world space.
  std::array<Vec2, 4> WorldCorners() const;
  DrawOrderKey DrawOrder() const;

  // depth, width, height, pivot, color, alpha, material (an asset path)
  void ReadProperties(const Json& props) override;

 protected:
  // A change of size (layouts and colliders follow on their next query).
  virtual void OnSizeChanged() {}

 private:
  int depth_ = 0;
  Vec2 size_{100.0f, 100.0f};
  Vec2 pivot_{0.5f, 0.5f};
  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
};

}  // namespace engine

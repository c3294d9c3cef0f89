#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/resource/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

// A focus mask for a full-screen cover: a round or a rectangular hole over a
// target's first sprite, drawn by the cover's mask material ("_Center", and
// "_Silder" for the circle or "_SliderX"/"_SliderY" for the rectangle's half
// extents). Static, the hole starts large enough to uncover the whole
// screen and eases (0.3 s, critically damped) to the target's size; not
// static, it is rebuilt from the target every frame and follows it.
// Nothing in the game sets a target today: a template carrying it sets the
// target from outside.
//
// Template fields: "_coverImage" (path of the cover widget below this
// object), "_RoundMaskMaterial" and "_RectMaskMaterial" (material assets).
class UIFocusHelper : public engine::Component {
 public:
  enum class ShaderMode { Circle = 0, Rect = 1 };
  static constexpr float SMOOTH_TIME = 0.3f;

  void SetTarget(engine::GameObject* target, bool isStatic, ShaderMode mode);
  void SetRoundShadow(engine::GameObject& target);
  void SetRectShadow(engine::GameObject& target);
  // The rectangle of the current target again (the not static rectangle's
  // per-frame rebuild).
  void FocusOn();
  // A screen point (target pixels, origin bottom-left) in the cover's
  // space (pixels from the screen's centre).
  static engine::Vec2 WordToCanvasPos(engine::Vec2 screen);

  // Parts and values, for whoever drives it.
  void SetCoverImage(engine::Widget* cover) { _coverImage = engine::Ref(cover); }
  void SetMaterials(std::shared_ptr<engine::Material> round, std::shared_ptr<engine::Material> rect);
  engine::Material* CurrentMaterial() const { return _material.get(); }
  float Current() const { return current; }
  float Diameter() const { return diameter; }
  engine::Vec2 CurrentRect() const { return {currentX, currentY}; }
  engine::Vec2 Offset() const { return {offsetX, offsetY}; }

  void ReadProperties(const engine::Json& props) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The target sprite's corners on screen (bottom-left, top-left,
  // top-right, bottom-right) and their centre in the cover's space; false
  // without a sprite.
  bool TargetCorners(engine::Vec2& center);
  static float SmoothDamp(float from, float to, float& velocity, float deltaTime);

  std::string coverPath;
  engine::Ref<engine::Widget> _coverImage;
  std::shared_ptr<engine::Material> _RoundMaskMaterial;
  std::shared_ptr<engine::Material> _RectMaskMaterial;
  engine::Ref<engine::GameObject> _Target;
  engine::Ref<engine::Sprite> targetMask;
  std::shared_ptr<engine::Material> _material;
  float diameter = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  float currentX = 0.0f;
  float currentY = 0.0f;
  float current = 0.0f;
  std::array<engine::Vec2, 4> corners{};
  bool isStatic = true;
  ShaderMode shaderMode = ShaderMode::Circle;
  float yVelocity = 0.0f;
  float xVelocity = 0.0f;
};

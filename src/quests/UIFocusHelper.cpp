/*
 * Keeps a mask material's centre and size matched to a target sprite. SetTarget stores the mode,
 * gives the cover its own copy of the fitting material and measures the target; both shapes go
 * through TargetCorners, which leaves the sprite's screen corners in a shared array. The start
 * size is raised to reach the farthest screen corners, and Update eases it to the target's size
 * or, when not static, measures again each frame. Update does nothing without a target or a
 * material, so the cover and materials have to be set before SetTarget.
 */
#include "quests/UIFocusHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Props.h"
#include "engine/ui/Screen.h"

namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The tolerance is a millionth of the larger value but at least 0.00001: values near 500 count as
// equal within 0.0005.
bool Approximately(float a, float b) {
  return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

// The screen's corners in the cover's space.
std::array<engine::Vec2, 4> ScreenCorners() {
  // The order is bottom-left, top-left, top-right, bottom-right; FocusOn depends on it through the
  // even and odd indexes.
  const engine::Vec2 half = engine::Screen::Size() * 0.5f;
  return {engine::Vec2{-half.x, -half.y}, engine::Vec2{-half.x, half.y}, engine::Vec2{half.x, half.y},
          engine::Vec2{half.x, -half.y}};
}

}  // namespace

void UIFocusHelper::ReadProperties(const engine::Json& props) {
  Component::ReadProperties(props);
  engine::props::Read(props, "_coverImage", coverPath);
  std::string round;
  std::string rect;
  if (engine::props::Read(props, "_RoundMaskMaterial", round)) _RoundMaskMaterial = engine::Material::Load(round);
  if (engine::props::Read(props, "_RectMaskMaterial", rect)) _RectMaskMaterial = engine::Material::Load(rect);
}

void UIFocusHelper::Awake() {
  // A cover handed in through SetCoverImage is kept; the path is looked up only when there is
  // none.
  if (coverPath.empty() || !_coverImage.IsNull()) return;
  if (engine::Transform* found = transform().Find(coverPath)) {
    _coverImage = engine::Ref(found->gameObject().GetComponent<engine::Widget>());
  }
}

void UIFocusHelper::SetMaterials(std::shared_ptr<engine::Material> round, std::shared_ptr<engine::Material> rect) {
  _RoundMaskMaterial = std::move(round);
  _RectMaskMaterial = std::move(rect);
}

void UIFocusHelper::SetTarget(engine::GameObject* target, bool staticHole, ShaderMode mode) {
  isStatic = staticHole;
  shaderMode = mode;
  _Target = engine::Ref(target);
  if (target == nullptr) return;
  engine::Widget* cover = _coverImage.Get();
  if (mode == ShaderMode::Rect) {
    _material = _RectMaskMaterial ? _RectMaskMaterial->Copy() : nullptr;
    if (cover != nullptr) cover->SetMaterial(_material);
    SetRectShadow(*target);
  } else {
    _material = _RoundMaskMaterial ? _RoundMaskMaterial->Copy() : nullptr;
    // The cover gets the copy before the shadow is set, because SetRoundShadow takes the cover's
    // material over its own.
    if (cover != nullptr) cover->SetMaterial(_material);
    SetRoundShadow(*target);
  }
}

engine::Vec2 UIFocusHelper::WordToCanvasPos(engine::Vec2 screen) { return screen - engine::Screen::Size() * 0.5f; }

bool UIFocusHelper::TargetCorners(engine::Vec2& center) {
  engine::GameObject* target = _Target.Get();
  if (target == nullptr) return false;
  targetMask = engine::Ref(target->GetComponentInChildren<engine::Sprite>(true));
  const engine::Sprite* sprite = targetMask.Get();
  if (sprite == nullptr) return false;
  // The sprite's own corners, through its own transform (its local position
  // is already where it sits in its parent).
  const float halfW = static_cast<float>(static_cast<int>(sprite->Width()) / 2);
  // Cut to a whole number and halved as integers, so a height of 101 gives 50, not 50.5.
  const float halfH = static_cast<float>(static_cast<int>(sprite->Height()) / 2);
  const engine::Transform& own = sprite->transform();
  const engine::Vec2 local[4] = {{-halfW, -halfH}, {-halfW, halfH}, {halfW, halfH}, {halfW, -halfH}};
  for (int i = 0; i < 4; ++i) corners[static_cast<std::size_t>(i)] = engine::Screen::WorldToScreen(own.TransformPoint(local[i]));
  const engine::Vec2 screenCenter{corners[0].x + (corners[3].x - corners[0].x) * 0.5f,
                                  corners[0].y + (corners[1].y - corners[0].y) * 0.5f};
  center = WordToCanvasPos(screenCenter);
  return true;
}

void UIFocusHelper::SetRoundShadow(engine::GameObject& target) {
  _Target = engine::Ref(&target);
  engine::Vec2 center;
  if (!TargetCorners(center)) return;
  // Half the diagonal, so a radius despite its name: a sprite of 60 by 80 on screen gives 50, a
  // circle through its corners.
  diameter = Distance(WordToCanvasPos(corners[0]), WordToCanvasPos(corners[2])) * 0.5f;
  if (engine::Widget* cover = _coverImage.Get(); cover != nullptr && cover->GetMaterial()) _material = cover->GetMaterial();
  if (!_material) return;
  _material->Set("_Center", center);
  // The value only grows here, so the hole starts no smaller than the farthest screen corner: on
  // an 800 by 600 screen with a centred target it is at least 500.
  for (const engine::Vec2& corner : ScreenCorners()) current = std::max(current, Distance(corner, center));
  _material->Set("_Silder", current);
}

void UIFocusHelper::SetRectShadow(engine::GameObject& target) {
  _Target = engine::Ref(&target);
  FocusOn();
}

void UIFocusHelper::FocusOn() {
  engine::Vec2 center;
  if (!TargetCorners(center)) return;
  offsetX = Distance(WordToCanvasPos(corners[0]), WordToCanvasPos(corners[3])) * 0.5f;
  offsetY = Distance(WordToCanvasPos(corners[0]), WordToCanvasPos(corners[1])) * 0.5f;
  if (!_material && _RectMaskMaterial) {
    _material = _RectMaskMaterial->Copy();
    if (engine::Widget* cover = _coverImage.Get()) cover->SetMaterial(_material);
  }
  if (!_material) return;
  _material->Set("_Center", center);
  const auto screen = ScreenCorners();
  for (std::size_t i = 0; i < screen.size(); ++i) {
    const float distance = Distance(screen[i], center);
    // Even indexes are the bottom-left and top-right corners, odd ones the other two. For a
    // centred target all four are equally far.
    if (i % 2 == 0) {
      currentX = std::max(currentX, distance);
    } else {
      currentY = std::max(currentY, distance);
    }
  }
  _material->Set("_SliderX", currentX);
  _material->Set("_SliderY", currentY);
}

// One step of a critically damped spring, with a polynomial in place of the exponential decay.
// From 100 to 0, at rest and with 0.03 s, x is 0.2 and decay about 0.819, so the step gives about
// 98.3 and a velocity near -109.
float UIFocusHelper::SmoothDamp(float from, float to, float& velocity, float deltaTime) {
  const float omega = 2.0f / SMOOTH_TIME;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = from - to;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float next = to + (change + temp) * decay;
  // Lands exactly on the goal when the step would pass it, and stops there with velocity 0. The
  // time check keeps a frame of zero length from dividing by zero.
  if ((to - from > 0.0f) == (next > to)) {
    next = to;
    velocity = deltaTime > 0.0f ? (next - to) / deltaTime : 0.0f;
  }
  return next;
}

void UIFocusHelper::Update() {
  if (_Target.IsNull() || !_material) return;
  const float delta = static_cast<float>(engine::Time::DeltaTime());
  if (shaderMode == ShaderMode::Circle) {
    if (isStatic) {
      const float next = SmoothDamp(current, diameter, yVelocity, delta);
      if (!Approximately(next, current)) {
        current = next;
        _material->Set("_Silder", current);
      }
      return;
    }
    // Measured again, so the hole follows a moving target without easing; current stays as it was.
    engine::Vec2 center;
    if (!TargetCorners(center)) return;
    diameter = Distance(WordToCanvasPos(corners[0]), WordToCanvasPos(corners[2])) * 0.5f;
    _material->Set("_Center", center);
    _material->Set("_Silder", diameter);
    return;
  }
  if (isStatic) {
    const float nextX = SmoothDamp(currentX, offsetX, xVelocity, delta);
    if (!Approximately(nextX, currentX)) {
      currentX = nextX;
      _material->Set("_SliderX", currentX);
    }
    const float nextY = SmoothDamp(currentY, offsetY, yVelocity, delta);
    if (!Approximately(nextY, currentY)) {
      currentY = nextY;
      _material->Set("_SliderY", currentY);
    }
    return;
  }
  engine::Vec2 center;
  if (!TargetCorners(center)) return;
  offsetX = Distance(WordToCanvasPos(corners[0]), WordToCanvasPos(corners[3])) * 0.5f;
  offsetY = Distance(WordToCanvasPos(corners[0]), WordToCanvasPos(corners[1])) * 0.5f;
  _material->Set("_Center", center);
  _material->Set("_SliderX", offsetX);
  _material->Set("_SliderY", offsetY);
}

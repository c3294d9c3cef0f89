#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/resource/Material.h"
#include "engine/ui/Widget.h"

// The focus mask of the tutorial overlay: a full-screen texture drawn with a
// darkening material that leaves a round hole around a target. The hole's
// radius eases from 1500 towards the radius asked for (_Radius, set before
// SetGuideTarget), on the fixed step, and once within 1.0 of the radius it
// stops changing; the hole follows a moving target all along. The
// material's "_Center" (the hole's centre in the UI root's space) and
// "_Silder" (its radius) are written right before every draw.
//
// Template fields: "_Nav" and "_GuideMask" (paths of children: a widget that
// is laid over the target with its size, and the full-screen texture whose
// material is the darkening one; the mask keeps a copy of that material).
class CustomNav : public engine::Component {
 public:
  static constexpr float MAX_CENTER_CIRCLE_MASK_RADIUS = 3000.0f;
  static constexpr float MASK_ZOOM_SPEED = 4.5f;
  static constexpr float START_RADIUS = 1500.0f;

  float _Radius = MAX_CENTER_CIRCLE_MASK_RADIUS;

  // Focuses the mask on `obj` (null: the hole stays where it is). With
  // `isStatic` the mask does not animate.
  void SetGuideTarget(engine::GameObject* obj, bool isStatic);
  // The draw hook of the mask texture's material.
  void UpdateMaterial(engine::Material& material) const;

  float CurRadius() const { return curRadius; }
  engine::Vec2 TargetCenter() const { return _TargetCenter; }
  bool IsZoomDone() const { return isZoomDone; }
  engine::GameObject* Target() const { return target.Get(); }
  engine::Widget* MaskTexture() const { return _GuideMask.Get(); }

  void ReadProperties(const engine::Json& props) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Vec2 CenterOf(const engine::GameObject& object);
  void PlaceNav();
  void BindMaterial();

  std::string navPath;
  std::string maskPath;
  engine::Ref<engine::Widget> _Nav;
  engine::Ref<engine::Widget> _GuideMask;
  std::shared_ptr<engine::Material> material;
  engine::DelegateToken drawToken;

  float curRadius = MAX_CENTER_CIRCLE_MASK_RADIUS;
  bool isStatic = true;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Widget> mask;
  engine::Ref<engine::GameObject> rootTrs;
  engine::Vec2 _TargetCenter{};
  bool isZoomDone = false;
};

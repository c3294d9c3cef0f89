/*
 * Drives the tutorial's darkening mask and the hole in it. SetGuideTarget restarts the radius and
 * records the target's centre, FixedUpdate follows the target and eases the radius, and a draw
 * hook copies both values into the material. The mask and nav widgets are found in Awake from
 * paths that ReadProperties must have stored by then.
 */
#include "quests/CustomNav.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Props.h"

namespace {

engine::Widget* WidgetAt(engine::Transform& from, const std::string& path) {
  if (path.empty()) return nullptr;
  engine::Transform* found = from.Find(path);
  return found != nullptr ? found->gameObject().GetComponent<engine::Widget>() : nullptr;
}

}  // namespace

void CustomNav::ReadProperties(const engine::Json& props) {
  Component::ReadProperties(props);
  engine::props::Read(props, "_Nav", navPath);
  engine::props::Read(props, "_GuideMask", maskPath);
  engine::props::Read(props, "_Radius", _Radius);
  curRadius = _Radius;
}

void CustomNav::Awake() {
  _Nav = engine::Ref(WidgetAt(transform(), navPath));
  _GuideMask = engine::Ref(WidgetAt(transform(), maskPath));
  BindMaterial();
}

void CustomNav::BindMaterial() {
  engine::Widget* texture = _GuideMask.Get();
  // Runs from both Awake and SetGuideTarget; the token keeps a second call from copying the
  // material and adding the hook again.
  if (texture == nullptr || drawToken) return;
  material = texture->GetMaterial() ? texture->GetMaterial()->Copy()
                                    : std::make_shared<engine::Material>("GuideMask", engine::MaterialEffect::DarkenOverlay);
  texture->SetMaterial(material);
  // The hook holds a reference that is checked at each draw, not a bare pointer to this component.
  engine::Ref<CustomNav> self(this);
  drawToken = material->OnDraw().Add([self](engine::Material& drawn) {
    if (const CustomNav* nav = self.Get()) nav->UpdateMaterial(drawn);
  });
}

void CustomNav::OnDestroy() {
  if (material && drawToken) material->OnDraw().Remove(drawToken);
  drawToken = {};
}

void CustomNav::SetGuideTarget(engine::GameObject* obj, bool staticMask) {
  isStatic = staticMask;
  target = engine::Ref(obj);
  BindMaterial();
  // A static mask keeps this 1500, because FixedUpdate returns before easing it. A null target
  // also leaves the radius here and the centre unchanged.
  curRadius = START_RADIUS;
  isZoomDone = false;
  if (obj == nullptr) return;
  mask = engine::Ref(obj->GetComponentInChildren<engine::Widget>());
  _TargetCenter = CenterOf(*obj);
  PlaceNav();
}

engine::Vec2 CustomNav::CenterOf(const engine::GameObject& object) {
  // The root is looked up once and kept; without it the centre stays in world coordinates.
  if (rootTrs.IsNull()) rootTrs = engine::Ref(engine::GameObject::Find("UI Root"));
  const engine::Vec2 world = object.transform().WorldPosition();
  const engine::GameObject* root = rootTrs.Get();
  return root != nullptr ? root->transform().InverseTransformPoint(world) : world;
}

void CustomNav::PlaceNav() {
  engine::Widget* nav = _Nav.Get();
  const engine::Widget* focused = mask.Get();
  // A target without a widget leaves the nav area where it was, though the hole's centre still
  // follows the target.
  if (nav == nullptr || focused == nullptr) return;
  nav->transform().SetWorldPosition(focused->transform().WorldPosition());
  nav->SetSize(focused->Size());
}

void CustomNav::FixedUpdate() {
  const engine::GameObject* focused = target.Get();
  if (isStatic || focused == nullptr) return;
  // The hole and its tap area stay on the target also once the radius has
  // settled: a HUD item still sliding in when the step showed moves on.
  PlaceNav();
  _TargetCenter = CenterOf(*focused);
  if (isZoomDone) return;
  if (std::fabs(curRadius - _Radius) <= 1.0f) {
    isZoomDone = true;
    return;
  }
  // Each step covers a share of the remaining distance. At a 0.02 second step the share is 0.09,
  // so going from 1500 to 100 the first step gives 1374. The cap of 1 prevents overshooting on
  // steps longer than about 0.22 seconds.
  const float factor = std::min(1.0f, MASK_ZOOM_SPEED * static_cast<float>(engine::Time::FixedDeltaTime()));
  curRadius += (_Radius - curRadius) * factor;
}

void CustomNav::UpdateMaterial(engine::Material& drawn) const {
  drawn.Set("_Center", _TargetCenter);
  drawn.Set("_Silder", curRadius);
}

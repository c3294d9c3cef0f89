/*
 * Reacts to the events of the box animation by showing the plane and playing the burst.
 * ReadProperties stores the two object names, Awake resolves them to objects, and OnAnimationEvent
 * picks the action by the event's function name. An object that was not found makes its action do
 * nothing.
 */
#include "board/DropBoxAnim.h"

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/ui/Props.h"

namespace {

engine::GameObject* FindBelow(engine::Component& self, const std::string& name) {
  if (name.empty()) return nullptr;
  engine::Transform* found = self.transform().FindDeep(name);
  return found ? &found->gameObject() : nullptr;
}

}  // namespace

void DropBoxAnim::ReadProperties(const engine::Json& props) {
  engine::props::Read(props, "plane", planeName);
  engine::props::Read(props, "particles", particlesName);
}

void DropBoxAnim::Awake() {
  // An object already set by code is kept; the template's name only fills an empty reference.
  if (_Plane.IsNull()) _Plane = FindBelow(*this, planeName);
  if (_BoxPaiticle.IsNull()) _BoxPaiticle = FindBelow(*this, particlesName);
}

void DropBoxAnim::SetPlaneActive() {
  if (engine::GameObject* plane = _Plane.Get()) plane->SetActive(true);
}

void DropBoxAnim::PlayExplodePar() {
  engine::GameObject* burst = _BoxPaiticle.Get();
  if (burst == nullptr) return;
  for (engine::ParticleSystem* particles : burst->GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
}

bool DropBoxAnim::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.function == SET_PLANE_ACTIVE) {
    SetPlaneActive();
    return true;
  }
  if (event.function == PLAY_EXPLODE_PAR) {
    PlayExplodePar();
    return true;
  }
  // False tells the caller that this receiver does not know the event.
  return false;
}

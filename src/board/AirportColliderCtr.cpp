/*
 * Shows or hides a child shade as dragged objects enter and leave, with both events passing
 * through one tag check.
 */
#include "board/AirportColliderCtr.h"

#include "board/TagConst.h"
#include "engine/core/GameObject.h"

void AirportColliderCtr::Awake() {
  engine::Transform* shade = transform().FindDeep(SHADE_NAME);
  _AirItemShade = shade ? &shade->gameObject() : nullptr;
}

void AirportColliderCtr::OnDragOver(engine::GameObject& dragged) { ShowShade(dragged, true); }

void AirportColliderCtr::OnDragOut(engine::GameObject& dragged) { ShowShade(dragged, false); }

void AirportColliderCtr::ShowShade(const engine::GameObject& dragged, bool shown) {
  // Other dragged objects neither light the shade nor clear it.
  if (!dragged.CompareTag(TagConst::PLANE)) return;
  if (engine::GameObject* shade = _AirItemShade.Get()) shade->SetActive(shown);
}

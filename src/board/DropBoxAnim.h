#pragma once

#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Receives the two events of the box-drop clip played on its object: the
// plane picture inside the box appears ("SetPlaneActive") and the box's
// burst particles play ("PlayExplodePar"). The two objects are set by code
// or named in the template ("plane", "particles": names of objects below
// this one, found when it wakes).
class DropBoxAnim : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* SET_PLANE_ACTIVE = "SetPlaneActive";
  static constexpr const char* PLAY_EXPLODE_PAR = "PlayExplodePar";

  engine::Ref<engine::GameObject> _Plane;
  engine::Ref<engine::GameObject> _BoxPaiticle;

  void SetPlaneActive();
  // Plays every active particle system of the burst object and below it.
  void PlayExplodePar();

  bool OnAnimationEvent(const engine::AnimationEvent& event) override;
  // "plane", "particles"
  void ReadProperties(const engine::Json& props) override;

 protected:
  void Awake() override;

 private:
  std::string planeName;
  std::string particlesName;
};

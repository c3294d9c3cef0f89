#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

// A drop zone that lights up while a plane is dragged over it: it shows its
// shade (the child "AirItemShade") when an object tagged "Plane" comes over
// it and hides it when that object leaves. The board's runway carries one.
class AirportColliderCtr : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* SHADE_NAME = "AirItemShade";

  void OnDragOver(engine::GameObject& dragged) override;
  void OnDragOut(engine::GameObject& dragged) override;

 protected:
  void Awake() override;

 private:
  void ShowShade(const engine::GameObject& dragged, bool shown);

  engine::Ref<engine::GameObject> _AirItemShade;
};

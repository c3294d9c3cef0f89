#pragma once

#include "engine/core/GameObject.h"
#include "ui/ItemViewBase.h"

// The red dot of the HUD's spin button: shown while free spins are left,
// refreshed every 2 s of game time (the count refills only when the wheel
// opens on a new day, so the dot may show yesterday's spins until then).
class SpinContent : public ItemViewBase {
 public:
  static constexpr float REFRESH_TIME_INDERVAL = 2.0f;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  void Update() override;

 private:
  engine::Ref<engine::GameObject> _Redot;
  double currentTime = 0.0;
};

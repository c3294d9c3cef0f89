#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "ui/Notification.h"

// The experience star that flies from a merged plane to the level icon. Until
// the main screen draws the flight, the star only keeps its timing: one frame,
// then the flight's last 0.2 s, then the experience change is announced and,
// when a level-up arrived meanwhile, the level-up window is asked for.
class ExpAnimaBehaviour : public engine::Component {
 public:
  static constexpr float kSettleSeconds = 0.2f;

  void StartExpAnim();

 protected:
  void OnDestroy() override;

 private:
  engine::Routine Fly();
  void OnLevelUp(const Varkel::Notification& notification);

  bool levelUpArrived = false;
  bool listening = false;
};

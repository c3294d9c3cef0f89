#include "rewards/FreePlaneController.h"

#include "board/GameStateManager.h"

void FreePlaneController::UpdateFreePlane() {
  ++checks;
  ++totalChecks;
  // No video is ready: a pending offer cannot be watched, so it goes.
  GameStateManager& state = GameStateManager::Instance();
  if (state.IsFreePlaneValid()) state.ChangeFreePlaneToInvailid();
}

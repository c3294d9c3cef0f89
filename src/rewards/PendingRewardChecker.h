#pragma once

#include "engine/core/Component.h"
#include "ui/Notification.h"

// Pays what an earlier run left unpaid: each time a board's data has been
// built (CMD_ON_SCENE_DATA_LOADED, at start and after every scene switch) it
// has the pending-reward ledger pay the records of that board and the
// account-wide ones, and when anything was paid a toast tells the player.
// One per scene, beside the window manager.
class PendingRewardChecker : public engine::Component {
 public:
  static constexpr const char* REWARD_ADDED_TOAST = "A reward left unfinished when the game last stopped was added";

  void OnSceneDataLoaded(const Varkel::Notification& notification);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

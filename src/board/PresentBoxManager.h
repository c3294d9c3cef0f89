#pragma once

#include <cstdint>
#include <memory>

#include "board/BoxController.h"
#include "foundation/Singleton.h"

// The present-box timer of the process: it counts play time since the last
// normal box and hands every check to its box controller. The time is not
// saved; after a restart it starts from 0, and the time away is dropped as
// offline boxes instead.
class PresentBoxManager : public Singleton<PresentBoxManager> {
 public:
  // The counter never checks more often than this (seconds).
  static constexpr float BOX_CHECK_INTERVAL = 0.1f;

  // Adds play time and checks for a box.
  void UpdateBoxInterval(float coolInterval);
  // Drops the boxes of `interval` seconds away; the play time stays as it is.
  void CheckOfflineBox(std::int64_t interval);

  float BoxCoolInterval() const { return boxCoolInterval; }
  // The controller starts the count again after a normal box.
  void SetBoxCoolInterval(float seconds) { boxCoolInterval = seconds; }

  BoxController& Controller() { return *boxController; }

  // A board was made current: its own waiting list comes back from its save.
  void OnBoardSelected();

 private:
  friend class foundation::BasicSingleton<PresentBoxManager, foundation::GameSingletonFamily>;
  PresentBoxManager();

  float boxCoolInterval = 0.0f;
  std::unique_ptr<BoxController> boxController;
};

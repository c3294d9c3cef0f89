#pragma once

#include <chrono>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace QoEventSystem {

// Sends every kind's queue once at activation, then every 30 s, and saves
// and sends them when the app goes to the background. Its waits are
// realtime waits, so a stopped time scale does not stop uploads. At the
// quit it waits a moment for the answers of what the quit sent, so that a
// delivered batch leaves the save before the process ends.
class QoEventsSendingScheduler : public engine::Component {
 public:
  static constexpr const char* kObjectName = "QoEventsSendingScheduler";
  static constexpr float Qo_Events_Send_Interval = 30.0f;
  static constexpr float kSpacing = 0.5f;
  static constexpr std::chrono::milliseconds kQuitGrace{1500};

  // Creates the persistent object once (needs a running game).
  static void CreateAndActivate();
  void Activate();

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static engine::Routine SendPass();
  static engine::Routine Periodic();

  bool activated = false;
};

}  // namespace QoEventSystem

#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "ui/ItemViewBase.h"

// The main screen's present-box clock. Once the opening tutorial has been
// shown it hands the play time to the present-box manager at most ten times
// a second. A shake of the device pauses the ticks for a while (the board
// sorts its planes then); the paused time is counted at the next tick, so
// no box time is lost. When a box on the board opens it tells the tutorial,
// a moment later, that a box was opened. Lives with the main window.
class PresentBoxCounter : public ItemViewBase {
 public:
  static constexpr float SHAKE_PAUSE_SECONDS = 2.2f;
  static constexpr float BOX_OPENED_NOTICE_DELAY = 0.3f;

  bool IsShake() const { return isShake; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  engine::Routine ShakePause();
  engine::Routine NoticeBoxOpened();

  double lastCheckTime = 0.0;
  bool isShake = false;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// The offline earnings of the board on screen. It notes when the player
// leaves (pause, quit, or the board's end), so that the return can pay for
// the time away; the payment itself comes with the offline-earnings window.
class OfflineMoneyManager : public engine::Component {
 public:
  // Stores the corrected now as the board's leave time, flushes the save
  // store at once and renews the offline reminders' forecast.
  void SaveUserLeaveTime();
  // The return check; nothing to pay until the offline earnings are built.
  void FormalCheckOffline() {}

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // In an event scene only while its timed event still runs: after the
  // event's end its board is not returned to.
  void OnDestroy() override;

 private:
  // The mark of an ad on screen is taken off at the return from its pause,
  // one frame late: this component hears the resume before the game manager,
  // which must still see the mark to report no launch for the ad.
  engine::Routine ClearAdMarkNextFrame();
};

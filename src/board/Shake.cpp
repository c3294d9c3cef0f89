/*
 * Passes each frame's y reading to Sample, which stores it as the baseline for the next call.
 */
#include "board/Shake.h"

#include "engine/input/Input.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

void Shake::Update() { Sample(engine::Input::CurrentAcceleration().y); }

void Shake::Sample(float y) {
  const float previous = old_y;
  current_y = y - old_y;
  new_y = y;
  old_y = y;
  // Only a rise counts: 0.1 to 0.9 posts, 0.9 to 0.1 does not.
  if (y - previous > MAX_Y) Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_INPUT_SHAKE);
}

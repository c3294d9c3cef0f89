/*
 * Each frame first forgets an unpaired press that is 0.2 s old or more, then handles a new one:
 * presses at 10.0, 10.1 and 10.2 s raise a single, a single with a double, and a single.
 */
#include "ui/KeyMsgManager.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

void KeyMsgManager::Update() {
  const auto now = static_cast<float>(engine::Time::ScaledTime());
  if (now - lastClickTime >= _DOUBLE_CLICK_DURATION) lastClickTime = 0.0f;
  if (!engine::Input::BackKeyWentDown()) return;
  OnEscKeyClick();
  if (lastClickTime != 0.0f) {
    OnDoubleEscKeyClick();
    lastClickTime = 0.0f;
  } else {
    lastClickTime = now;
  }
}

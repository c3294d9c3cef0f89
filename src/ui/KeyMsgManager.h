#pragma once

#include "engine/core/Delegate.h"
#include "foundation/MonoSingleton.h"

// Turns presses of the back key (Escape on the desktop) into single and
// double presses: every press raises onEscKeyClick, and a press less than
// 0.2 s of game time after an unpaired first press also raises
// onDoubleEscKeyClick. The home events are raised only through their raise
// operations. Nothing in the game creates this manager or listens to it, so
// the back key changes nothing on screen.
class KeyMsgManager : public MonoSingleton<KeyMsgManager> {
 public:
  static constexpr float _DOUBLE_CLICK_DURATION = 0.2f;

  engine::Delegate<void()> onEscKeyClick;
  engine::Delegate<void()> onDoubleEscKeyClick;
  engine::Delegate<void()> onHomeKeyClick;
  engine::Delegate<void()> onDoubleHomeKeyClick;

  void OnEscKeyClick() { onEscKeyClick.Invoke(); }
  void OnDoubleEscKeyClick() { onDoubleEscKeyClick.Invoke(); }
  void OnHomeKeyClick() { onHomeKeyClick.Invoke(); }
  void OnDoubleHomeKeyClick() { onDoubleHomeKeyClick.Invoke(); }

  // Game time of an unpaired first press; 0 means none.
  float LastClickTime() const { return lastClickTime; }

 protected:
  void Update() override;

 private:
  float lastClickTime = 0.0f;
};

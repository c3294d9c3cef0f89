#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "ui/WindowBase.h"

// Asks whether to leave the game. "Yes" closes every window, flushes the
// saves and quits; "No" and the close button just close the window.
class QuitView : public WindowBase {
 public:
  static constexpr const char* ANALYTICS_EVENT = "double_click_exit";

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  void OnCloseClick();
  void OnQuitClick();
  engine::Button* BindButton(const char* name);

  engine::Ref<engine::Button> _CloseBtn;
  engine::Ref<engine::Button> _NoBtn;
  engine::Ref<engine::Button> _YesBtn;
  engine::Ref<engine::GameObject> _WindowAnim;
  engine::Ref<engine::GameObject> _DiscripAnim;
  engine::Ref<engine::GameObject> _BtnAnim;
  engine::Ref<engine::GameObject> _CloseBtnAnim;
  engine::Ref<engine::Sprite> _Bg;
};

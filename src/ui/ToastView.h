#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"
#include "ui/WindowBase.h"

// A short message that closes itself after 2.5 s of game time (closing it
// earlier stops that timer). The message is also its localisation key, so a
// message the table lacks shows as it was given. Opened with a ToastModel;
// a show request while a toast is on screen is dropped by the window
// manager, so callers close the old one first or skip theirs.
class ToastView : public WindowBase {
 public:
  static constexpr float SHOW_SECONDS = 2.5f;
  static constexpr const char* MESSAGE_LABEL = "NoMoreLabel";

  engine::Label* NoMoreLabel() const { return _NoMoreLabel.Get(); }

 protected:
  // Without a ToastModel: std::invalid_argument "toastModel can not be null".
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  engine::Routine CloseLater();

  engine::Ref<engine::Label> _NoMoreLabel;
};

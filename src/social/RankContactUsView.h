#pragma once

#include <memory>

#include "ui/WindowBase.h"

// A contact note with a button to the game's fan page (the setting
// [links] fan_page of Config/app_config), WindowID_RankContactUsView.
// Objects by name: "Mask", "FeedBack", "CloseBtn".
class RankContactUsView : public WindowBase {
 public:
  void FeedBack();
  void CloseWindow();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
};

#pragma once

#include <memory>

#include "ui/WindowBase.h"

// Coins falling over the screen while the free bonus runs
// (WindowID_CoinDownParView): the template plays by itself, and the free
// bonus opens and closes the window.
class CoinDownView : public WindowBase {
 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) override {}
  void OnDestroyWindow() override {}
};

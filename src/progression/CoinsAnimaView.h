#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "ui/WindowBase.h"

// A shower of coins over the screen (WindowID_CoinsAnimaView, a queued
// effect window) that closes itself 2 s after it opened. Its coins are the
// renderers below "OfflineCoins", drawn with the "coins" material.
class CoinsAnimaView : public WindowBase {
 public:
  static constexpr float SHOW_SECONDS = 2.0f;
  static constexpr const char* OFFLINE_COINS = "OfflineCoins";

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  engine::Routine CloseLater();
};

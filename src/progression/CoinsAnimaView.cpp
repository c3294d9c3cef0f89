/*
 * Gives the falling coins their material, lets the held coins reach the counters as the shower
 * opens, and closes the window after a fixed wait.
 */
#include "progression/CoinsAnimaView.h"

#include "progression/CoinsMaterial.h"
#include "progression/CounterHold.h"
#include "ui/GameUIUtils.h"

void CoinsAnimaView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  if (engine::GameObject* coins = GetObject(OFFLINE_COINS)) SetCoinsMaterial(*coins);
  CounterHold::ReleaseCoins();
  (void)StartRoutine(CloseLater());
}

engine::Routine CoinsAnimaView::CloseLater() {
  co_await engine::WaitForSeconds{SHOW_SECONDS};
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_CoinsAnimaView);
}

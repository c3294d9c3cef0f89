#pragma once

#include "foundation/BigNumber.h"
#include "board/CurrencyManager.h"
#include "board/MoneyManager.h"
#include "foundation/scene/InstanceManager.h"

namespace reward_testing {

// The board on screen and the balances a reward changes, as plain numbers.
inline InstanceManager& Board() { return InstanceManager::Instance(); }
inline double Coins() {
  BigNumber coins = Board().MoneyDataManager()->CurrentUserMoney();
  coins.FixNumber();
  return coins.number * (coins.units == 0 ? 1.0 : 1000.0);
}
inline int Diamonds() { return CurrencyManager::Instance().DiamondCount(); }

}  // namespace reward_testing

#include "store/PurchaseRewardWindows.h"

#include "board/CurrencyManager.h"
#include "board/MoneyManager.h"
#include "foundation/scene/InstanceManager.h"
#include "ui/GameUIUtils.h"

void PurchaseRewardWindows::ShowDiamonds(const std::string& source, std::int32_t count, const std::string& reasonName) {
  CurrencyManager::Instance().AddUserDiamond(source, count, reasonName);
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_DiamondAnimaView);
}

void PurchaseRewardWindows::ShowCoins(const BigNumber& coins) {
  if (::MoneyManager* money = InstanceManager::Instance().MoneyDataManager()) money->AddUserMoney(coins, true);
}

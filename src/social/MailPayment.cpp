/*
 * Both payments take one path: under a flush hold the reward is added, the caller's markPaid runs
 * and the save is forced.
 */
#include "social/MailPayment.h"

#include "board/CurrencyManager.h"
#include "board/MoneyManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/RewardPayment.h"
#include "ui/GameUIUtils.h"

void MailPayment::PayDiamonds(const std::string& reason, std::int32_t diamonds, const std::function<void()>& markPaid) {
  {
    // The inner braces end the hold after the save and before the shower window opens.
    SaveFlushHold hold;
    CurrencyManager::Instance().AddUserDiamond(reason, diamonds, reason);
    markPaid();
    SaveRewardToDisk();
  }
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_DiamondAnimaView);
}

void MailPayment::PayCoins(const BigNumber& coins, const std::function<void()>& markPaid) {
  {
    SaveFlushHold hold;
    if (MoneyManager* money = InstanceManager::Instance().MoneyDataManager()) money->AddUserMoney(coins, true);
    markPaid();
    SaveRewardToDisk();
  }
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_CoinsAnimaView);
}

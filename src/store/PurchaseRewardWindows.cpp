/*
 * Opens the same window for both kinds of goods; the ObtainConst value and the reward model inside
 * the ObtainModel tell them apart.
 */
#include "store/PurchaseRewardWindows.h"

#include <memory>

#include "board/RewardMoneyModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "rewards/RewardDiamondModel.h"
#include "ui/GameUIUtils.h"

void PurchaseRewardWindows::ShowDiamonds(const std::string& source, std::int32_t count, AddDiamondReason reason) {
  GameUIUtils::OnShowWindow(
      Varkel::WindowID::WindowID_ObtainTipViw,
      std::make_shared<ObtainModel>(ObtainConst::OBTAIN_DIAMOND, std::make_shared<RewardDiamondModel>(source, count, reason)));
}

// Unlike the diamonds, coins take no source or reason from the caller.
void PurchaseRewardWindows::ShowCoins(const BigNumber& coins) {
  GameUIUtils::OnShowWindow(
      Varkel::WindowID::WindowID_ObtainTipViw,
      std::make_shared<ObtainModel>(ObtainConst::OBTAIN_MONEY, std::make_shared<RewardMoneyModel>("", coins)));
}

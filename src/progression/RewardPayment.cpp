/*
 * Writes the pending coins into the saves first, so that the flush that follows includes them.
 */
#include "progression/RewardPayment.h"

#include "board/MoneyManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/scene/InstanceManager.h"

void SaveRewardToDisk() {
  if (MoneyManager* money = InstanceManager::Instance().MoneyDataManager()) money->SavePendingMoney();
  CustomPlayerPrefs::Instance().SaveToDisk(true);
}

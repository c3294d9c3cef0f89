#include "rewards/FreeUpgradeManager.h"

#include <string>

#include "board/GameStateManager.h"
#include "foundation/save/NativeDataManager.h"

bool FreeUpgradeManager::ShouldShowUpgrade(int /*boughtPlaneLevel*/) const { return false; }

void FreeUpgradeManager::UpdateLastShowTime() {
  NativeDataManager::Instance().SetLastShowFreeUpgradeTime(
      std::to_string(GameStateManager::Instance().CurrentUTCTimeSeconds()));
}

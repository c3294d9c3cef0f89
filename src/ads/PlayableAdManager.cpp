#include "ads/PlayableAdManager.h"

#include "foundation/save/CommonDataManager.h"

void PlayableAdManager::ResetDailyPlayableCount() {
  CommonDataManager& data = CommonDataManager::Instance();
  data.SetPlayableCount(SHOP, 0);
  data.SetPlayableDailyCount(SHOP, 0);
}

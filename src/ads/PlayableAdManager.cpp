#include "ads/PlayableAdManager.h"

#include "engine/routine/MainThread.h"
#include "foundation/save/CommonDataManager.h"

void PlayableAdManager::ResetDailyPlayableCount() {
  CommonDataManager& data = CommonDataManager::Instance();
  data.SetPlayableCount(SHOP, 0);
  data.SetPlayableDailyCount(SHOP, 0);
}

void PlayableAdManager::PlayShopPlayableItem(AdCallback callback) {
  ++shopRequests;
  if (!callback) return;
  engine::MainThread::Post([callback = std::move(callback), result = scriptedResult] { callback(result, SHOP); });
}

std::int32_t PlayableAdManager::AdPlayableDailyCount(const std::string& place) const {
  return CommonDataManager::Instance().GetPlayableDailyCount(place);
}

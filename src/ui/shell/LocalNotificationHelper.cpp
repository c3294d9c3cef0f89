/*
 * Forecasts the offline coins of the board on screen and keeps the result both in memory and as
 * saved JSON.
 */
#include "ui/shell/LocalNotificationHelper.h"

#include "board/CalculateMoneyUtil.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"

const ::LocalNotificationUiConfig& LocalNotificationHelper::LocalNotificationUiConfig() {
  if (!uiConfig) uiConfig = ::LocalNotificationUiConfig::BuiltIn();
  return *uiConfig;
}

void LocalNotificationHelper::UpdateOfflinePush() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::int64_t spacingHours = saved.OfflineNotifyInternal();
  ::OfflineNotificationModel::RewardDic forecast;
  // With a spacing of 6 the keys are 6, 12, 18 and 24 hours, and the first asks for the coins of 6
  // * 3600 = 21600 seconds.
  for (int i = 1; i <= ONE_DAY_PUSH_TIMES; ++i) {
    const std::int64_t hours = i * spacingHours;
    forecast.Set(static_cast<int>(hours), CalculateMoneyUtil::GetOfflineMoney(hours * 3600));
  }
  // The JSON has to be made before the forecast is moved into the model below.
  const std::string json = ::OfflineNotificationModel::RewardDicToJson(forecast);
  if (LevelManager::Instance().GetCurrentLevel() == LevelManager::LevelId::level_1) {
    offlineNotificationModel.MainSceneRewardDic = std::move(forecast);
    saved.SetMainSceneOfflineNotification(json);
  } else {
    offlineNotificationModel.EventSceneRewardDic = std::move(forecast);
    saved.SetEventSceneOfflineNotification(json);
  }
}

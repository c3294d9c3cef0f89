/*
 * Fills the notification settings from the built-in values on first use and returns that same
 * object afterwards.
 */
#include "ui/LocalNotificationHelper.h"

#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"

const ::LocalNotificationUiConfig& LocalNotificationHelper::LocalNotificationUiConfig() {
  if (!uiConfig) uiConfig = ::LocalNotificationUiConfig::BuiltIn();
  return *uiConfig;
}

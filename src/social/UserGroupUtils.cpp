/*
 * Sorts the player into one of four groups by a hash of the device id and keeps the first result.
 */
#include "social/UserGroupUtils.h"

#include "engine/host/Application.h"
#include "foundation/save/CommonDataManager.h"
#include "online/EventLogger.h"
#include "online/QoEventPercent.h"

void UserGroupUtils::GroupingUser() {
  CommonDataManager& saved = CommonDataManager::Instance();
  if (saved.UserGroup() != INVALID_GROUP) return;
  const std::string deviceId = engine::Application::DeviceId();
  // Nothing is stored without an id, so a later call can still assign the group.
  if (deviceId.empty()) return;
  // The remainder picks the group: a hash number of 10 gives group 2.
  const auto group = static_cast<std::int32_t>(QoEventPercent::EncryptWithMD5(deviceId) % 4);
  saved.SetUserGroup(group);
  EventLogger::LogEventByScene("user_group", "action", std::to_string(group));
}

#include "online/QoEventPercent.h"

#include "engine/host/Application.h"
#include "foundation/save/CommonDataManager.h"
#include "social/UserGroupUtils.h"

void QoEventPercent::InitQoNum() {
  CommonDataManager& saved = CommonDataManager::Instance();
  if (saved.QoEventPercentNum() != -1) return;
  const std::string deviceId = engine::Application::DeviceId();
  if (deviceId.empty()) return;
  saved.SetQoEventPercentNum(static_cast<std::int32_t>(UserGroupUtils::EncryptWithMD5(deviceId) % 100));
}

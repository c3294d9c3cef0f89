/*
 * Turns the device id into a stable number from 0 to 99 and saves it once; -1 in the save means
 * not drawn yet.
 */
#include "online/QoEventPercent.h"

#include <cstdio>

#include "engine/crypto/Md5.h"
#include "engine/host/Application.h"
#include "foundation/save/CommonDataManager.h"

void QoEventPercent::InitQoNum() {
  CommonDataManager& saved = CommonDataManager::Instance();
  if (saved.QoEventPercentNum() != -1) return;
  const std::string deviceId = engine::Application::DeviceId();
  if (deviceId.empty()) return;
  saved.SetQoEventPercentNum(static_cast<std::int32_t>(EncryptWithMD5(deviceId) % 100));
}

// Example: bytes 0a, ff, 03 join to "aff3", which is 45043 and gives bucket 43.
std::int64_t QoEventPercent::EncryptWithMD5(const std::string& text) {
  const auto digest = engine::Md5::Raw(text);
  std::string hex;
  for (std::size_t i = 0; i < 3; ++i) {
    char part[3];
    std::snprintf(part, sizeof part, "%x", static_cast<unsigned>(digest[i]));
    hex += part;
  }
  return std::stoll(hex, nullptr, 16);
}

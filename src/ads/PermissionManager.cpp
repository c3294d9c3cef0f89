#include "ads/PermissionManager.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

PermissionManager::PermissionManager(const std::string& privacyConfig) {
  if (privacyConfig.empty()) return;
  configValid = !engine::Json::parse(privacyConfig, nullptr, false).is_discarded();
  if (!configValid) engine::Log::Warning("the privacy configuration is not JSON; no consent dialog");
}

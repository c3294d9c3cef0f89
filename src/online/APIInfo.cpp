/*
 * Chooses the backend address for each request and refuses one that would send plain http to a
 * remote host.
 */
#include "online/APIInfo.h"

#include <set>

#include "foundation/debug/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/net/LoopbackUrl.h"
#include "foundation/AppConfig.h"
#include "online/BackendSettings.h"

namespace OrvoNetwork {

// An empty name and a configuration that throws give the same result, so callers have one case to
// handle.
std::optional<std::string> APIInfo::client_name() {
  try {
    const std::string& name = AppConfig::ClientName();
    if (name.empty()) return std::nullopt;
    return name;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

const std::string& APIInfo::domain_development() { return BackendSettings::DevServerAddress(); }
const std::string& APIInfo::domain_production() { return BackendSettings::FormalServerAddress(); }

// The developer switch is read on every call, so flipping it affects the next request.
std::optional<std::string> APIInfo::ApiDomain() {
  const std::string& domain =
      DebugManager::Instance().IsDevelopmentServer() ? domain_development() : domain_production();
  if (domain.starts_with("https://") || engine::LoopbackUrl::IsLoopback(domain)) return domain;
  // Kept for the life of the process, so each refused address is logged once, however many
  // requests fail on it.
  static std::set<std::string> refused;
  if (refused.insert(domain).second) {
    engine::Log::Error("The backend address \"" + domain +
                       "\" is refused: only https reaches a remote host; its requests fail");
  }
  return std::nullopt;
}

}  // namespace OrvoNetwork

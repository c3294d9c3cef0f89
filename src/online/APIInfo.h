#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace OrvoNetwork {

// The backend client's static settings: the client name the backend knows
// (AppConfig), the two base addresses (BackendSettings) and the limits of
// its HTTP pool.
class APIInfo {
 public:
  static constexpr std::uint8_t MaxConnectionPerServer = 3;
  static constexpr double RequestTimeoutSeconds = 30.0;
  static constexpr double ConnectionTimeoutSeconds = 10.0;

  // nullopt when the app configuration has no client name.
  static std::optional<std::string> client_name();
  static const std::string& domain_development();
  static const std::string& domain_production();

  // The base address of a request sent now: development while the
  // developer switch is on, else production. nullopt, with one error
  // logged, when that address may not be used: only https goes to a remote
  // host; plain http is for addresses on this machine.
  static std::optional<std::string> ApiDomain();
};

}  // namespace OrvoNetwork

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Addresses of a peer on this machine: http or https URLs whose host is
// "localhost", an IPv4 address of 127.0.0.0/8 or "[::1]", with an optional
// port and path and no user part. Anything else is not loopback, so a
// switch that takes one cannot send the game's traffic elsewhere.
class LoopbackUrl {
 public:
  static bool IsLoopback(std::string_view url);
  // The URL without a trailing '/', or nullopt when it is not loopback.
  static std::optional<std::string> Normalised(std::string_view url);
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The social network's SDK as the game reaches it. Until it is wired in no
// player is ever logged in, so there is no current access token; tests and
// the simulated accounts may set one.
class SocialSdk {
 public:
  struct AccessToken {
    std::string tokenString;
    // Local seconds since 1970 at which the token expires.
    std::int64_t expirationTime = 0;
  };

  // The current access token, read anew at every call.
  static std::optional<AccessToken> CurrentAccessToken();
  static void SetCurrentAccessToken(std::optional<AccessToken> token);
};

}  // namespace platform

#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "online/LoginFrom.h"

// The social log-in. Until the social SDK is wired in the player is never
// logged in: a log-in attempt is answered with CMD_FACEBOOK_LOGIN_FAIL on a
// later frame, as the SDK answers a refused log-in, so that whoever waits
// for the answer (a loading window) is released. The attempts are kept, in
// order, for tests.
class FacebookManager : public Singleton<FacebookManager> {
 public:
  void ActivateFBApp() {}
  bool IsFacebookLoggedIn() const { return loggedIn; }
  void Login(LoginFrom from);
  // Asks the SDK for a new access token after the backend rejected the
  // current one; the social log-in binds the new token to the backend. Until
  // the SDK is wired in only the requests are counted.
  void RefreshAceessToken() { ++tokenRefreshes; }
  int TokenRefreshes() const { return tokenRefreshes; }

  const std::vector<LoginFrom>& LoginAttempts() const { return loginAttempts; }
  // Tests: plays as if the player were logged in.
  void SetLoggedInForTesting(bool value) { loggedIn = value; }

 private:
  friend class foundation::BasicSingleton<FacebookManager, foundation::GameSingletonFamily>;
  FacebookManager() = default;

  std::vector<LoginFrom> loginAttempts;
  bool loggedIn = false;
  int tokenRefreshes = 0;
};

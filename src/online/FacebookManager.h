#pragma once

#include "foundation/Singleton.h"
#include "online/LoginFrom.h"

// The social log-in. Until the social SDK is wired in the player is never
// logged in and a log-in attempt does nothing.
class FacebookManager : public Singleton<FacebookManager> {
 public:
  void ActivateFBApp() {}
  bool IsFacebookLoggedIn() const { return false; }
  void Login(LoginFrom /*from*/) {}

 private:
  friend class foundation::BasicSingleton<FacebookManager, foundation::GameSingletonFamily>;
  FacebookManager() = default;
};

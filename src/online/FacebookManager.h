#pragma once

#include <cstdint>
#include <string>

#include "foundation/Singleton.h"
#include "online/LoginFrom.h"

namespace OrvoNetwork {
class BindSnsOutput;
}

// The player's social log-in and the backend's record of it. The SDK owns
// the log-in itself; this keeps the backend in step with it: a new log-in is
// bound to the player's account, a bind the backend has not confirmed yet
// ("key_fb_sync") is sent again on the next resume, an expired token is
// refreshed and bound anew, and a log-out unbinds. The rest of the game
// hears the outcome on the notification bus: 70 bound, 139 the name came
// back, 138 no log-in, 140 the bind was refused, 142 unbound.
//
// Tokens go from the SDK straight into the bind request; they are never
// logged or kept here. Main thread only.
class FacebookManager : public Singleton<FacebookManager> {
 public:
  static inline const std::string Platform_Facebook = "facebook";
  // Backend codes: the social account is bound to another player; the
  // token is no longer valid.
  static constexpr std::int32_t Has_Bind_Other_User = 611;
  static constexpr std::int32_t Invalid_Facebook_Token = 609;
  static inline const std::string BoundToOtherToast = "Your fb account has been bound to other ID";

  bool IsFacebookLoggedIn() const;
  void Login(LoginFrom from);
  void Logout();
  // Every resume: initialises the SDK when nobody has, then activates the
  // app and brings the backend's binding up to date.
  void ActivateFBApp();
  // After the backend refused the token: a new token is asked for and bound.
  void RefreshAceessToken();
  void UploadSnsInfo(const std::string& token);

  LoginFrom LastLoginFrom() const { return loginFrom; }

 private:
  friend class foundation::BasicSingleton<FacebookManager, foundation::GameSingletonFamily>;
  FacebookManager() = default;

  void ActivateAndCheck();
  void OnLoginResult(bool loggedIn);
  void OnBindSucceeded(const OrvoNetwork::BindSnsOutput& answer);
  void OnBindFailed(std::int32_t code);
  void BindCurrentToken();
  static void OnHideGame(bool gameShown);
  static const char* LoginFromName(LoginFrom from);

  LoginFrom loginFrom = LoginFrom::None;
};

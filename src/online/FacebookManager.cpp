/*
 * Takes a social log-in from the SDK to the backend and puts the outcome on the notification bus.
 * A fresh log-in, an activation with a bind still pending and a refreshed token all meet in
 * UploadSnsInfo, whose answer ends in OnBindSucceeded or OnBindFailed. The saved FbSyncServer flag
 * ties these paths together: a log-in raises it before the bind is sent, a confirmed bind lowers
 * it, and ActivateAndCheck sends the bind again while it is up and the player is logged in.
 */
#include "online/FacebookManager.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "online/Client.h"
#include "online/EventConst.h"
#include "online/EventLogger.h"
#include "online/UserOperationOutputs.h"
#include "platform/social/SocialSdk.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/ToastModel.h"

namespace {

using platform::SocialSdk;

void Send(std::uint32_t notification) { Varkel::NotificationController::Instance().SendNotification(notification); }

}  // namespace

// Initialisation is tested first, so the SDK is not asked about a log-in before it is ready.
bool FacebookManager::IsFacebookLoggedIn() const { return SocialSdk::IsInitialized() && SocialSdk::IsLoggedIn(); }

void FacebookManager::Login(LoginFrom from) {
  // Kept in the member because the SDK answers through a callback: OnLoginResult reads it there to
  // name the starting place in analytics.
  loginFrom = from;
  SocialSdk::LogInWithReadPermissions({"public_profile", "user_friends", "email"},
                                      [](const SocialSdk::LoginResult&) {
                                        // Whatever the sheet said, what counts is whether
                                        // somebody is logged in now.
                                        FacebookManager::Instance().OnLoginResult(SocialSdk::IsLoggedIn());
                                      });
}

void FacebookManager::OnLoginResult(bool loggedIn) {
  if (!loggedIn) {
    Send(NotifyConst::CMD_FACEBOOK_LOGIN_CANCEL);
    return;
  }
  // Raised before the request leaves, so a bind that gets no answer before the game closes is
  // still found pending at a later activation.
  CommonDataManager::Instance().SetFbSyncServer(true);
  BindCurrentToken();
  // LoginFrom::None has no name, so such a log-in sends no event. The event marks the social
  // log-in, not the bind, whose answer comes separately.
  if (const char* from = LoginFromName(loginFrom)) EventLogger::LogEventByScene(EventConst::LOGIN_FACEBOOK, "from", from);
}

const char* FacebookManager::LoginFromName(LoginFrom from) {
  switch (from) {
    case LoginFrom::Setting: return "from_settings";
    case LoginFrom::Leaderboard: return "from_leaderboard";
    case LoginFrom::ShareContent: return "share_content";
    case LoginFrom::None: break;
  }
  return nullptr;
}

void FacebookManager::BindCurrentToken() {
  const auto token = SocialSdk::CurrentAccessToken();
  // With no current token the upload is still called, with an empty text.
  UploadSnsInfo(token ? token->tokenString : std::string());
}

void FacebookManager::UploadSnsInfo(const std::string& token) {
  OrvoNetwork::Client::PostBindSNS(
      Platform_Facebook, token,
      [](const OrvoNetwork::BindSnsOutput& answer) { FacebookManager::Instance().OnBindSucceeded(answer); },
      [](OrvoNetwork::ErrorState, std::int32_t code, const std::string&) {
        // Just the code is passed on; the error state and the message play no part in how a
        // failure is handled.
        FacebookManager::Instance().OnBindFailed(code);
      });
}

void FacebookManager::OnBindSucceeded(const OrvoNetwork::BindSnsOutput& answer) {
  CommonDataManager& common = CommonDataManager::Instance();
  common.SetFbSyncServer(false);
  // Name and picture are each optional in the answer. One that is absent leaves the saved value as
  // it was, and without a name no name notification is sent.
  if (const auto name = answer.Name()) {
    common.SetUserName(*name);
    Send(NotifyConst::CMD_USER_NAME_CHANGED);
  }
  if (const auto url = answer.Url()) common.SetFBHeadUrl(*url);
  // The backend holds the bind now: its name and picture must not wait for
  // the store's next flush (a later sign-in keeps what is saved).
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  // Sent last, so listeners that read the name or the picture find the new values already stored
  // and saved.
  Send(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS);
}

void FacebookManager::OnBindFailed(std::int32_t code) {
  // A social log-in the backend does not hold is no log-in: the player
  // starts over from the SDK. The pending flag stays as it was, so a bind
  // asked for by a log-in is still due when the player logs in again.
  Logout();
  // The toast is for this one code, and not when a toast window is already showing. The failure
  // notification below goes out for every code.
  if (code == Has_Bind_Other_User && !GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_ToastView)) {
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ToastView, std::make_shared<ToastModel>(BoundToOtherToast));
  }
  Send(NotifyConst::CMD_FACEBOOK_LOGIN_FAIL);
}

void FacebookManager::Logout() {
  SocialSdk::LogOut();
  OrvoNetwork::Client::PostUnbindSns(
      [](const OrvoNetwork::UnBindSnsOutput&) {
        // The saved picture and the notification wait for the backend to confirm the unbind, while
        // the SDK's own log-out was requested before the request was posted.
        CommonDataManager::Instance().SetFBHeadUrl("");
        Send(NotifyConst::CMD_FACEBOOK_LOG_OUT);
      },
      [](OrvoNetwork::ErrorState, std::int32_t, const std::string&) {});
}

void FacebookManager::ActivateFBApp() {
  if (SocialSdk::IsInitialized()) {
    ActivateAndCheck();
    return;
  }
  SocialSdk::Init(
      [] {
        // Asked again because the callback can also run after an initialisation that did not
        // succeed; then nothing is activated.
        if (SocialSdk::IsInitialized()) FacebookManager::Instance().ActivateAndCheck();
      },
      &FacebookManager::OnHideGame);
}

// Game time stands still at scale 0 while the game is hidden and runs at scale 1 when it is shown;
// no other scale is remembered.
void FacebookManager::OnHideGame(bool gameShown) { engine::Time::SetTimeScale(gameShown ? 1.0f : 0.0f); }

void FacebookManager::ActivateAndCheck() {
  SocialSdk::ActivateApp();
  if (!SocialSdk::IsLoggedIn()) return;
  // A pending bind comes before the expiry check and returns, so one activation starts either a
  // bind or a refresh, not both.
  if (CommonDataManager::Instance().FbSyncServer()) {
    BindCurrentToken();
    return;
  }
  const auto token = SocialSdk::CurrentAccessToken();
  const std::int64_t localSeconds = engine::DeviceClock::Current().LocalMillis() / 1000;
  if (token && localSeconds > token->expirationTime) RefreshAceessToken();
}

void FacebookManager::RefreshAceessToken() {
  SocialSdk::RefreshCurrentAccessToken([](const SocialSdk::RefreshResult& result) {
    try {
      // An error, a cancel or a missing token ends the refresh quietly: the log-in and the
      // backend's record stay as they are.
      if (!result.error.empty() || result.cancelled || !result.token) return;
      FacebookManager::Instance().UploadSnsInfo(result.token->tokenString);
    } catch (const std::exception& e) {
      // The exception stops here as a warning, so that it does not travel out into the SDK's
      // callback code.
      engine::Log::Warning(std::string("Social log-in: the refreshed token was not bound: ") + e.what());
    }
  });
}

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The social network's SDK as the game reaches it: initialisation, app
// activation, log-in with read permissions and log-out, the current access
// token and its refresh, app events, purchases and link sharing.
//
// The desktop has no social network: the accounts are the simulated ones of
// assets/Config/SimulatedSocialAccounts.json, whose tokens the stub backend
// accepts ("simfb:" + account id + ":" + expiry in UTC seconds). Log-in and
// sharing show the platform's sheets as system screens over the paused game;
// the hide-game handler hears "game hidden" when a sheet is asked for and
// "game shown" once it has closed, and the result follows. Without a window
// (headless runs, tests) the script below chooses each sheet's outcome and
// how long it stays up; without a script a sheet ends cancelled.
//
// The SDK keeps its log-in, as a phone's SDK does, in a file of its own in
// the data folder once the app names one (KeepLoginIn): the initialisation
// of the next start restores a token that has not expired, a log-out drops
// it. The file is the owner's alone; a file that does not read is reported,
// set aside and the SDK starts logged out.
//
// Every callback arrives through the main-thread dispatcher, never inside the
// call that caused it. Every call writes one debug log line, and what the SDK
// received is kept for tests; tokens are never logged. Nothing is sent over
// the network. Main thread only.
class SocialSdk {
 public:
  struct AccessToken {
    std::string tokenString;
    // Local seconds since 1970 at which the token expires.
    std::int64_t expirationTime = 0;
    std::string userId{};
  };
  struct InitSettings {
    std::string appId;
    bool cookie = true;
    bool logging = true;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::string locale = "en_US";
  };
  struct LoginResult {
    bool cancelled = false;
    // Not empty when the log-in failed.
    std::string error;
    // The token of the logged-in user; none when nobody is logged in.
    std::optional<AccessToken> token;
  };
  struct RefreshResult {
    std::string error;
    bool cancelled = false;
    std::optional<AccessToken> token;
  };
  struct ShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
    // The platform's answer as text; empty when there was none.
    std::string rawResult;
  };
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  using InitComplete = std::function<void()>;
  // true: the game is shown again; false: the SDK's screen covers it.
  using HideGame = std::function<void(bool gameShown)>;
  using LoginCallback = std::function<void(const LoginResult&)>;
  using RefreshCallback = std::function<void(const RefreshResult&)>;
  using ShareCallback = std::function<void(const ShareResult&)>;

  // The data-folder file the app keeps the log-in in.
  static constexpr const char* kLoginFile = "social_sdk_login.json";
  // Where the log-in is kept across starts: a data-folder path, or none (the
  // default, for tests) for memory only. Kept by Reset.
  static void KeepLoginIn(std::optional<std::string> dataPath);

  static void Init(const InitSettings& settings, InitComplete onInitComplete, HideGame onHideGame);
  // With the SDK's default settings.
  static void Init(InitComplete onInitComplete, HideGame onHideGame);
  static bool IsInitialized();
  static bool IsLoggedIn();
  static void ActivateApp();
  static void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
  static void LogOut();
  // The current access token, read anew at every call; none while logged out.
  static std::optional<AccessToken> CurrentAccessToken();
  static void RefreshCurrentAccessToken(RefreshCallback callback);
  static void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters);
  static void LogPurchase(float amount, const std::string& currency, const Parameters& parameters);
  static void ShareLink(const std::string& contentUrl, const std::string& contentTitle,
                        const std::string& contentDescription, const std::string& photoUrl, ShareCallback callback);

  // The script of the sheets and the token service (headless runs, tests).
  enum class Outcome { Cancel, Choose, Fail };
  struct SheetScript {
    Outcome outcome = Outcome::Cancel;
    // The account logged in by Choose (login sheet).
    std::string accountId{};
    // How long the sheet stays up, in seconds of realtime.
    double seconds = 0.0;
  };
  // Each script is used once, by the next sheet of its kind, in order.
  static void ScriptLogin(SheetScript script);
  static void ScriptShare(SheetScript script);
  // The next refreshes: Choose gives a new token, Fail an error, Cancel a
  // cancelled refresh. Without a script a refresh gives a new token.
  static void ScriptRefresh(Outcome outcome);
  // How long a new token lasts (default 60 days).
  static void SetTokenLifetimeSeconds(std::int64_t seconds);
  // Makes initialisation complete only on a later frame, as over a slow
  // network, instead of inside the initialise call.
  static void SetSlowInitialisation(bool slow);
  // Logs in as `token`'s user at once, without a sheet; none logs out.
  static void SetCurrentAccessToken(std::optional<AccessToken> token);

  // What the SDK received, in order.
  struct AppEvent {
    std::string name;
    std::optional<float> valueToSum;
    Parameters parameters;
  };
  struct Purchase {
    float amount = 0;
    std::string currency;
    Parameters parameters;
  };
  struct SharedLink {
    std::string contentUrl;
    std::string contentTitle;
    std::string contentDescription;
    std::string photoUrl;
  };
  struct Record {
    std::vector<InitSettings> inits;
    int activations = 0;
    std::vector<std::vector<std::string>> loginPermissions;
    int logOuts = 0;
    int refreshes = 0;
    std::deque<AppEvent> appEvents;
    std::deque<Purchase> purchases;
    std::vector<SharedLink> shares;
  };
  static const Record& Received();
  // Back to a fresh SDK, as at a new start: not initialised, logged out, no
  // scripts, no record; a kept log-in file stays for the next Init.
  static void Reset();
};

}  // namespace platform

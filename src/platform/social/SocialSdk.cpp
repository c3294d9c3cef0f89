/*
 * Simulates a social network SDK with system screens in place of the real log-in and share
 * dialogs. A sheet's closing choice goes to CloseLogin or CloseShare, which build the result,
 * announce the game as shown again and post the caller's callback. All calls share one state
 * holding the token, the queued scripts and a record of what was asked. Changes of the token are
 * followed by SaveLogin, which mirrors it to a file when a path is set, and the first Init reads
 * that file back. Log-in, app events and purchases need Init to have completed.
 */
#include "platform/social/SocialSdk.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/resource/DataFolder.h"
#include "engine/host/SystemScreens.h"
#include "engine/routine/MainThread.h"
#include "engine/time/DeviceClock.h"
#include "platform/social/SimulatedSocialAccounts.h"

namespace platform {
namespace {

// 60 days, or 5,184,000 seconds.
constexpr std::int64_t kDefaultTokenLifetimeSeconds = 60LL * 24 * 3600;
constexpr const char* kCancel = "cancel";
constexpr const char* kPost = "post";
// What a scripted failure closes a sheet with; no button of a sheet has it.
constexpr const char* kFail = "(scripted failure)";

struct State {
  bool initialised = false;
  bool slowInitialisation = false;
  SocialSdk::HideGame hideGame;
  std::optional<SocialSdk::AccessToken> token;
  std::int64_t tokenLifetime = kDefaultTokenLifetimeSeconds;
  std::deque<SocialSdk::SheetScript> loginScripts;
  std::deque<SocialSdk::SheetScript> shareScripts;
  std::deque<SocialSdk::Outcome> refreshScripts;
  int posts = 0;
  SocialSdk::Record record;
};

State& Sdk() {
  static State state;
  return state;
}

// Outside the state: a new start (Reset) keeps where the log-in is kept.
std::optional<std::string>& LoginFile() {
  static std::optional<std::string> path;
  return path;
}

// The kept log-in: the token's text, its user and its expiry in UTC seconds
// (the local expiry follows the zone of the start that reads it).
void SaveLogin() {
  const std::optional<std::string>& path = LoginFile();
  if (!path) return;
  const std::optional<SocialSdk::AccessToken>& token = Sdk().token;
  if (!token) {
    engine::DataFolder::Delete(*path);
    return;
  }
  // expirationTime includes the zone offset, so it is taken off again. With an offset of 3600, an
  // expirationTime of 4600 is stored as 1000; a start at offset 7200 then reads it as 8200.
  const std::int64_t expiryUtc = token->expirationTime - engine::DeviceClock::Current().ZoneOffsetSeconds();
  const engine::Json json = {{"token", token->tokenString}, {"user_id", token->userId}, {"expires_utc", expiryUtc}};
  if (!engine::DataFolder::WriteAtomic(*path, engine::JsonText::Write(json))) {
    engine::Log::Error(std::string("Social SDK: the log-in could not be kept in ") + *path);
    return;
  }
  // A login token is the player's alone.
  if (const auto file = engine::DataFolder::PathOf(*path)) {
    std::error_code ec;
    // Replaces the whole permission set, leaving read and write for the owner. The error code
    // keeps a file system that refuses from throwing into the log-in.
    std::filesystem::permissions(*file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
  }
}

// Renames the unreadable file instead of deleting it, which keeps its content and frees the path
// for the next log-in. At 5000 ms, "login" becomes "login.corrupt-5".
void SetAside(const std::string& path, const std::string& problem) {
  const std::string aside = path + ".corrupt-" + std::to_string(engine::DeviceClock::Current().UtcMillis() / 1000);
  engine::Log::Error("Social SDK: the kept log-in " + path + " cannot be read (" + problem + "); it is moved to " +
                     aside + " and the SDK starts logged out");
  const auto from = engine::DataFolder::PathOf(path);
  const auto to = engine::DataFolder::PathOf(aside);
  std::error_code ec;
  if (from && to) std::filesystem::rename(*from, *to, ec);
}

// The log-in an earlier start kept, unless it has expired since.
void RestoreLogin() {
  const std::optional<std::string>& path = LoginFile();
  // A token already in memory wins over the kept one, for instance one set before Init.
  if (!path || Sdk().token) return;
  const std::optional<std::string> text = engine::DataFolder::Read(*path);
  if (!text) return;
  SocialSdk::AccessToken token;
  std::int64_t expiryUtc = 0;
  // Broken text, a missing field, a wrong type and an empty value all end in the one handler
  // below. The token stays local until everything has been checked, so a half-read log-in is never
  // installed.
  try {
    const engine::Json json = engine::JsonText::Parse(*text);
    token.tokenString = json.at("token").get<std::string>();
    token.userId = json.at("user_id").get<std::string>();
    expiryUtc = json.at("expires_utc").get<std::int64_t>();
    if (token.tokenString.empty() || token.userId.empty()) throw std::runtime_error("an empty token or user");
  } catch (const std::exception& error) {
    SetAside(*path, error.what());
    return;
  }
  const engine::DeviceClock& clock = engine::DeviceClock::Current();
  // The expiry second itself counts as expired: with the clock at 5000 ms, an expiry of 5 is
  // dropped and one of 6 is restored.
  if (expiryUtc <= clock.UtcMillis() / 1000) {
    engine::Log::Info("Social SDK: the kept log-in has expired");
    engine::DataFolder::Delete(*path);
    return;
  }
  token.expirationTime = expiryUtc + clock.ZoneOffsetSeconds();
  Sdk().token = std::move(token);
  engine::Log::Info("Social SDK: logged in as account " + Sdk().token->userId + " since an earlier start");
}

// Callbacks to the game go through the main thread's queue instead of being called directly by the
// SDK's methods.
void Deliver(std::function<void()> work) { engine::MainThread::Post(std::move(work)); }

// The work is taken by value because a coroutine keeps its parameters across the suspension; a
// reference could dangle by the next frame.
engine::Routine OnLaterFrame(std::function<void()> work) {
  co_await engine::NextFrame{};
  work();
}

void DeliverOnLaterFrame(std::function<void()> work) { engine::MainThread::Post(OnLaterFrame(std::move(work))); }

// True means the game is visible again, false that a sheet covers it. The handler is looked up
// when the posted work runs, so one removed by Reset in between is not called.
void TellHideGame(bool gameShown) {
  Deliver([gameShown] {
    if (Sdk().hideGame) Sdk().hideGame(gameShown);
  });
}

// The token text carries the UTC expiry, the expirationTime field the local one. At clock second
// 1000 with the default lifetime and an offset of 3600, the text ends in 5185000 and the field
// holds 5188600.
SocialSdk::AccessToken NewToken(const std::string& accountId) {
  const engine::DeviceClock& clock = engine::DeviceClock::Current();
  const std::int64_t expiryUtc = clock.UtcMillis() / 1000 + Sdk().tokenLifetime;
  return {"simfb:" + accountId + ":" + std::to_string(expiryUtc), expiryUtc + clock.ZoneOffsetSeconds(), accountId};
}

// Bounds a record to its newest 512 entries: adding the 513th drops the first.
template <typename T>
void Keep(std::deque<T>& list, T entry) {
  constexpr std::size_t kRecordCapacity = 512;
  list.push_back(std::move(entry));
  while (list.size() > kRecordCapacity) list.pop_front();
}

// Scripts are used up in the order they were queued, one for each sheet; with none left, a default
// SheetScript applies.
SocialSdk::SheetScript NextScript(std::deque<SocialSdk::SheetScript>& scripts) {
  if (scripts.empty()) return {};
  SocialSdk::SheetScript next = scripts.front();
  scripts.pop_front();
  return next;
}

// The scripted button of a sheet; the window ignores it and lets the player choose.
std::string ScriptedChoice(const SocialSdk::SheetScript& script, const std::string& chosen) {
  switch (script.outcome) {
    case SocialSdk::Outcome::Choose: return chosen;
    case SocialSdk::Outcome::Fail: return kFail;
    case SocialSdk::Outcome::Cancel: break;
  }
  return kCancel;
}

// Maps the closing choice to a result: cancel, the id of a listed account, or anything else as a
// failure, which is how kFail gets its effect.
void CloseLogin(const std::string& choice, const std::vector<SimulatedSocialAccounts::Account>& accounts,
                SocialSdk::LoginCallback callback) {
  SocialSdk::LoginResult result;
  if (choice == kCancel) {
    result.cancelled = true;
    engine::Log::Info("Social SDK: log-in cancelled");
  } else {
    const SimulatedSocialAccounts::Account* account = nullptr;
    for (const auto& candidate : accounts) {
      // The search runs to the end, so of two accounts with the same id the last is taken.
      if (candidate.id == choice) account = &candidate;
    }
    if (account == nullptr) {
      result.error = "The log-in failed";
      engine::Log::Info("Social SDK: log-in failed");
    } else {
      Sdk().token = NewToken(account->id);
      SaveLogin();
      // Copied after the new token is stored, so the caller's result and CurrentAccessToken agree.
      result.token = Sdk().token;
      engine::Log::Info("Social SDK: logged in as account " + account->id);
    }
  }
  // Posted ahead of the result, so the notice that the game is back is queued before the callback
  // that may act on it.
  TellHideGame(true);
  Deliver([callback = std::move(callback), result] {
    if (callback) callback(result);
  });
}

// Any choice other than post or cancel is a failure, kFail included.
void CloseShare(const std::string& choice, SocialSdk::ShareCallback callback) {
  SocialSdk::ShareResult result;
  if (choice == kPost) {
    // Counted up before use, so the first post is simpost_1; Reset starts the count again.
    result.postId = "simpost_" + std::to_string(++Sdk().posts);
    result.rawResult = "{\"postId\":\"" + result.postId + "\"}";
    engine::Log::Info("Social SDK: link posted");
  } else if (choice == kCancel) {
    result.cancelled = true;
    result.rawResult = "{\"cancelled\":true}";
    engine::Log::Info("Social SDK: share cancelled");
  } else {
    result.error = "The link couldn't be posted";
    engine::Log::Info("Social SDK: share failed");
  }
  TellHideGame(true);
  Deliver([callback = std::move(callback), result] {
    if (callback) callback(result);
  });
}

}  // namespace

void SocialSdk::Init(const InitSettings& settings, InitComplete onInitComplete, HideGame onHideGame) {
  State& sdk = Sdk();
  sdk.record.inits.push_back(settings);
  // A later Init without a handler keeps the one given earlier.
  if (onHideGame) sdk.hideGame = std::move(onHideGame);
  auto complete = [onInitComplete = std::move(onInitComplete)] {
    if (onInitComplete) onInitComplete();
  };
  // In slow mode the kept log-in and the initialised flag both wait for a later frame, so calls
  // made right after Init still find the SDK uninitialised. Once initialised, a repeated Init
  // takes the quick path below even in slow mode.
  if (sdk.slowInitialisation && !sdk.initialised) {
    engine::Log::Info("Social SDK: initialising");
    DeliverOnLaterFrame([complete] {
      RestoreLogin();
      Sdk().initialised = true;
      engine::Log::Info("Social SDK: initialised");
      complete();
    });
    return;
  }
  // The log-in is restored before the flag is set and only on the first Init, so repeating Init
  // does not read the file again.
  if (!sdk.initialised) RestoreLogin();
  sdk.initialised = true;
  engine::Log::Info("Social SDK: initialised");
  // Only the callback is late here; the SDK is already usable when Init returns.
  DeliverOnLaterFrame(complete);
}

void SocialSdk::Init(InitComplete onInitComplete, HideGame onHideGame) {
  Init(InitSettings{}, std::move(onInitComplete), std::move(onHideGame));
}

bool SocialSdk::IsInitialized() { return Sdk().initialised; }
// A token in memory does not count before initialisation. Its expiry is not looked at.
bool SocialSdk::IsLoggedIn() { return Sdk().initialised && Sdk().token.has_value(); }

void SocialSdk::ActivateApp() {
  engine::Log::Info("Social SDK: app activated");
  ++Sdk().record.activations;
}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
  Sdk().record.loginPermissions.push_back(permissions);
  // The request is on record by now, but no script is used up, so a queued one stays for the first
  // real sheet.
  if (!Sdk().initialised) {
    engine::Log::Warning("Social SDK: log-in asked for before initialisation");
    Deliver([callback = std::move(callback)] {
      if (callback) callback(LoginResult{false, "The social SDK is not initialised", std::nullopt});
    });
    return;
  }
  engine::Log::Info("Social SDK: log-in sheet");
  const SimulatedSocialAccounts accounts = SimulatedSocialAccounts::Load();
  const SheetScript script = NextScript(Sdk().loginScripts);

  engine::SystemScreen sheet;
  sheet.title = "Log in";
  sheet.lines = {"Skyport Merge asks for your public profile,", "your friend list and your email address."};
  // With an unreadable accounts file the sheet still opens, showing the error and offering only
  // Cancel.
  if (!accounts.error.empty()) sheet.lines.push_back(accounts.error);
  for (const auto& account : accounts.accounts) sheet.buttons.push_back({account.id, "Continue as " + account.name});
  sheet.buttons.push_back({kCancel, "Cancel"});
  sheet.dismiss = kCancel;
  sheet.scriptedChoice = ScriptedChoice(script, script.accountId);
  sheet.scriptedSeconds = script.seconds;
  // The sheet outlives this call, so the closure owns its copy of the accounts. It is mutable so
  // that the callback can be moved out, which suits a single closing.
  sheet.onClosed = [list = accounts.accounts, callback = std::move(callback)](const std::string& choice) mutable {
    CloseLogin(choice, list, std::move(callback));
  };
  // Paired with the true notice sent when the sheet closes.
  TellHideGame(false);
  engine::SystemScreens::Show(std::move(sheet));
}

void SocialSdk::LogOut() {
  engine::Log::Info("Social SDK: logged out");
  ++Sdk().record.logOuts;
  Sdk().token.reset();
  // With the token gone this deletes the kept file, so the next start does not log back in.
  SaveLogin();
}

std::optional<SocialSdk::AccessToken> SocialSdk::CurrentAccessToken() { return Sdk().token; }

void SocialSdk::RefreshCurrentAccessToken(RefreshCallback callback) {
  State& sdk = Sdk();
  ++sdk.record.refreshes;
  RefreshResult result;
  Outcome outcome = Outcome::Choose;
  // The script is taken before the log-in check, so a refresh with nobody logged in uses one up
  // too.
  if (!sdk.refreshScripts.empty()) {
    outcome = sdk.refreshScripts.front();
    sdk.refreshScripts.pop_front();
  }
  if (!sdk.initialised || !sdk.token) {
    result.error = "Nobody is logged in";
  } else if (outcome == Outcome::Fail) {
    result.error = "The token couldn't be refreshed";
  } else if (outcome == Outcome::Cancel) {
    result.cancelled = true;
  } else {
    // The same user gets a new token whose lifetime counts from now; the failed and cancelled
    // outcomes leave the old one in place.
    sdk.token = NewToken(sdk.token->userId);
    SaveLogin();
    result.token = sdk.token;
  }
  engine::Log::Info(result.token ? "Social SDK: token refreshed" : "Social SDK: token not refreshed");
  Deliver([callback = std::move(callback), result] {
    if (callback) callback(result);
  });
}

// An event before initialisation is logged as dropped and not recorded, so it does not appear
// later either.
void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) {
  if (!Sdk().initialised) {
    engine::Log::Warning("Social SDK: app event " + name + " before initialisation is dropped");
    return;
  }
  engine::Log::Info("Social SDK: app event " + name);
  Keep(Sdk().record.appEvents, AppEvent{name, valueToSum, parameters});
}

void SocialSdk::LogPurchase(float amount, const std::string& currency, const Parameters& parameters) {
  if (!Sdk().initialised) {
    engine::Log::Warning("Social SDK: purchase before initialisation is dropped");
    return;
  }
  engine::Log::Info("Social SDK: purchase in " + currency);
  Keep(Sdk().record.purchases, Purchase{amount, currency, parameters});
}

// Unlike log-in, this does not check for initialisation. The photo address is recorded but not
// shown on the sheet, and empty texts get no line.
void SocialSdk::ShareLink(const std::string& contentUrl, const std::string& contentTitle,
                          const std::string& contentDescription, const std::string& photoUrl, ShareCallback callback) {
  Sdk().record.shares.push_back({contentUrl, contentTitle, contentDescription, photoUrl});
  engine::Log::Info("Social SDK: share sheet for " + contentUrl);
  const SheetScript script = NextScript(Sdk().shareScripts);

  engine::SystemScreen sheet;
  sheet.title = "Share";
  for (const std::string& line : {contentTitle, contentDescription, contentUrl}) {
    if (!line.empty()) sheet.lines.push_back(line);
  }
  sheet.buttons = {{kPost, "Post"}, {kCancel, "Cancel"}};
  sheet.dismiss = kCancel;
  sheet.scriptedChoice = ScriptedChoice(script, kPost);
  sheet.scriptedSeconds = script.seconds;
  sheet.onClosed = [callback = std::move(callback)](const std::string& choice) mutable {
    CloseShare(choice, std::move(callback));
  };
  TellHideGame(false);
  engine::SystemScreens::Show(std::move(sheet));
}

void SocialSdk::ScriptLogin(SheetScript script) { Sdk().loginScripts.push_back(std::move(script)); }
void SocialSdk::ScriptShare(SheetScript script) { Sdk().shareScripts.push_back(std::move(script)); }
void SocialSdk::ScriptRefresh(Outcome outcome) { Sdk().refreshScripts.push_back(outcome); }
void SocialSdk::SetTokenLifetimeSeconds(std::int64_t seconds) { Sdk().tokenLifetime = seconds; }
void SocialSdk::SetSlowInitialisation(bool slow) { Sdk().slowInitialisation = slow; }

// Setting no token has the same effect on the kept file as a log-out, without being counted as
// one.
void SocialSdk::SetCurrentAccessToken(std::optional<AccessToken> token) {
  Sdk().token = std::move(token);
  SaveLogin();
}

// Only stores the path; nothing is read or written yet. It has to be set before the first Init for
// an earlier log-in to be restored.
void SocialSdk::KeepLoginIn(std::optional<std::string> dataPath) { LoginFile() = std::move(dataPath); }

const SocialSdk::Record& SocialSdk::Received() { return Sdk().record; }
// Does not go through SaveLogin, so the kept file stays and the next Init can restore the log-in,
// as after a real restart.
void SocialSdk::Reset() { Sdk() = State{}; }

}  // namespace platform

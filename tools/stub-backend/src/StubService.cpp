/*
 * Takes each request of the stub server, checks it and answers it from the stored state. Handle
 * sends it to the analytics, the control routes, the pictures or Backend, and Backend leaves the
 * event routes to GameEvent. Helpers throw a Refusal from any depth, which Handle turns into an
 * error answer. The state and events are used under stateMutex_, while faults, remote variant,
 * expired tokens and the stop flag are under faultsMutex_. Where both are held, stateMutex_ comes
 * first; the opposite order could deadlock.
 */
#include "StubService.h"

#include <cctype>
#include <chrono>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "StubNameRules.h"
#include "StubPictures.h"
#include "engine/crypto/Md5.h"
#include "engine/json/JsonText.h"

namespace stub_backend {
namespace {

using engine::Json;

// A request that breaks a rule: answered with its status and text.
struct Refusal {
  int status;
  std::string text;
};

// The last field is false for an ordinary answer; ScriptedFault sets it, with status 0, for a
// connection to be dropped.
HttpResponseOut Answer(const Json& body) { return {200, engine::JsonText::Write(body), false}; }

// The signature the client must have put into the query, computed here on
// its own so that a fault in the client's signing shows.
std::string AccesskeyOf(const std::string& body, const std::string& salt) {
  // Hashes the body followed by the hex digest of the salt. It needs the body's exact bytes, since
  // JSON that was parsed and written again could differ in spacing or key order.
  return engine::Md5::Hex(body + engine::Md5::Hex(salt));
}

// Decodes %XX pairs and leaves the rest alone: "a%20b" becomes "a b", a lone "%" at the end stays,
// and "+" is not turned into a space.
std::string Decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both characters are known to exist and to be hex digits before std::stoi sees them, so it
    // cannot throw.
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Reads of the body that name the field they reject.
const Json& Member(const Json& object, const std::string& key, const std::string& path) {
  // The key is looked up while the path is only shown, so a nested field can be reported as
  // "data.log_type". The returned reference points into the object, which must outlive it.
  if (!object.is_object() || !object.contains(key)) throw Refusal{400, "\"" + path + "\" is missing"};
  return object.at(key);
}

// Some callers drop the result and use the call just to refuse a body whose field is missing or no
// text.
std::string Text(const Json& object, const std::string& key, const std::string& path) {
  const Json& value = Member(object, key, path);
  if (!value.is_string()) throw Refusal{400, "\"" + path + "\" must be a string"};
  return value.get<std::string>();
}

std::int64_t Integer(const Json& object, const std::string& key, const std::string& path) {
  const Json& value = Member(object, key, path);
  // A number with a fraction is refused here and not cut down to an integer.
  if (!value.is_number_integer()) throw Refusal{400, "\"" + path + "\" must be an integer"};
  return value.get<std::int64_t>();
}

const Json& Object(const Json& object, const std::string& key, const std::string& path) {
  const Json& value = Member(object, key, path);
  if (!value.is_object()) throw Refusal{400, "\"" + path + "\" must be an object"};
  return value;
}

// Checks the three fields that Backend demands of each POST body. Control bodies do not pass
// through here.
void CheckEnvelope(const Json& body) {
  if (!body.is_object()) throw Refusal{400, "the body must be a JSON object"};
  Text(body, "client_name", "client_name");
  Text(body, "client_version", "client_version");
  Integer(body, "timestamp", "timestamp");
}

Json ProfileText(const Account& account) {
  // The profile travels as JSON text inside a string field, so the reader has to parse it a second
  // time.
  return engine::JsonText::Write(Json{{"id", account.snsId}, {"name", account.snsName}});
}

// The country a sign-in's device reports ("user" or "login_info"
// "country_code"), when it is a two-letter code.
std::optional<std::string> ReportedCountry(const Json& body) {
  // "user" is asked before "login_info", and a missing or malformed code in the first falls
  // through to the second.
  for (const char* part : {"user", "login_info"}) {
    const auto where = body.find(part);
    if (where == body.end() || !where->is_object()) continue;
    const auto code = where->find("country_code");
    if (code == where->end() || !code->is_string()) continue;
    const std::string text = code->get<std::string>();
    // Capitals only: "DE" is taken, "de" is not.
    if (text.size() == 2 && std::isupper(static_cast<unsigned char>(text[0])) &&
        std::isupper(static_cast<unsigned char>(text[1]))) {
      return text;
    }
  }
  return std::nullopt;
}

Json UserRecord(const Account& account) {
  Json user = Json::object();
  user["coins"] = account.coins;
  user["continuous_check_in_days"] = account.checkInDays;
  user["country_code"] = account.country;
  user["diamond"] = account.diamond;
  user["name"] = account.userName;
  user["user_name"] = account.userName;
  user["timezone"] = account.timezone;
  user["user_id"] = account.userId;
  // Only money users carry "ut"; an unbound account has no profile text,
  // since an empty text is no JSON and would stop the client's parse.
  if (account.moneyUser) user["ut"] = "m";
  if (!account.snsId.empty()) user["sns_profile"] = ProfileText(account);
  return user;
}

Json AccountJson(const Account& account) {
  // Extends the record that the client gets with fields for the control routes, so a field added
  // to UserRecord shows up in both.
  Json json = UserRecord(account);
  json["level"] = account.level;
  json["vip_user"] = account.vip;
  json["money_user"] = account.moneyUser;
  return json;
}

Json MailJson(const Mail& mail) {
  Json item = Json::object();
  item["timestamp"] = mail.timestamp;
  // A mail without a reward type, such as the welcome tip, has no "reward" key at all. The
  // timestamp above also serves as the mail's key when get_reward claims it.
  if (!mail.rewardType.empty()) item["reward"] = {{"reward_type", mail.rewardType}, {"count", mail.count}};
  item["message"] = {{"title", mail.title}};
  return item;
}

// The social token of the simulated SDK: "simfb:" + social id + ":" + expiry
// in UTC seconds.
std::optional<std::string> SocialIdOfToken(const std::string& token, std::int64_t nowSeconds) {
  constexpr std::string_view kPrefix = "simfb:";
  if (!token.starts_with(kPrefix)) return std::nullopt;
  const std::string rest = token.substr(kPrefix.size());
  // Splits at the last colon, so the social id may hold colons itself. "simfb:1042:1900000000"
  // gives "1042" for as long as the expiry lies ahead.
  const std::size_t colon = rest.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  const std::string expiry = rest.substr(colon + 1);
  // At most twelve digits, so std::stoll below can neither throw nor overflow.
  if (expiry.empty() || expiry.size() > 12 || expiry.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  // The token is already refused in the second of its expiry.
  if (std::stoll(expiry) <= nowSeconds) return std::nullopt;
  return rest.substr(0, colon);
}

struct Route {
  // Backend and GameEvent compare this name to choose their branch, and received requests are
  // stored under it, so renaming a route means changing those places too.
  const char* name;
  const char* method;
  // The path up to the id that ends it.
  const char* prefix;
};

// Longest prefixes first, so "/kpx/user/" does not take the upload routes.
const std::vector<Route>& Routes() {
  // Built once, on first use. A route added here also needs a branch in Backend or GameEvent, or
  // its requests end in a 404.
  static const std::vector<Route> routes = {
      {"specific_player_info_of_one_event", "GET", "/kpx/game_event/specific_player_info_of_one_event/"},
      {"facebook_friends_leader_board", "POST", "/kpx/game_event/facebook_friends_leader_board/"},
      {"get_leader_board_reward", "POST", "/kpx/game_event/get_leader_board_reward/"},
      {"engaged_event_records", "GET", "/kpx/game_event/engaged_event_records/"},
      {"specific_event", "GET", "/kpx/game_event/specific_event/"},
      {"event_feeds", "GET", "/kpx/game_event/event_feeds/"},
      {"leader_board", "GET", "/kpx/game_event/leader_board/"},
      {"update_score", "POST", "/kpx/game_event/update_score/"},
      {"upload_user_data", "POST", "/kpx/user/upload_user_data/"},
      {"user_data", "GET", "/kpx/user/user_data/"},
      {"vip", "POST", "/kpx/user/"},
      {"upload_log", "POST", "/kpx/app_utils/upload_log/"},
      {"check_in_bonus", "POST", "/kpx/bonus/check_in_bonus/"},
      {"sync_time", "GET", "/kpx/sync_time/"},
      {"bonus_feeds", "GET", "/kpx/bonus_feeds/fetch/"},
      {"get_reward", "POST", "/kpx/bonus_feeds/get_reward/"},
      {"user", "POST", "/user/"},
  };
  return routes;
}

}  // namespace

StubService::StubService(StubSettings settings, std::unique_ptr<StubState> state)
    : settings_(std::move(settings)), state_(std::move(state)) {
  std::vector<std::string> socialIds;
  // Reads settings_ and not the parameter, which has been moved from. The order of the accounts
  // decides which fixture player gets which social id.
  for (const auto& [id, account] : settings_.socialAccounts) socialIds.push_back(id);
  events_ = std::make_unique<StubEvents>(std::move(socialIds));
  // Restores the moves stored by the control routes, so a moved event keeps its times after a
  // restart.
  events_->LoadMoves(state_->EventMoves());
  analytics_ = std::make_unique<StubAnalytics>(settings_.analyticsKey, *state_);
}

Json StubService::RemoteConfigAnswer(const Json& user) {
  std::string variant;
  {
    std::lock_guard lock(faultsMutex_);
    // Copied under the lock, so that the configuration below can be built without holding it.
    variant = remoteVariant_;
  }
  // The key is left out altogether, not sent as null.
  if (variant == "no_remote_config") return {{"user", user}};
  // Works on a copy, so the wrong value below does not get into the settings and later answers.
  Json config = settings_.remoteConfig;
  if (variant == "wrong_type_halfway") config["switchers_config"]["rate_us_close"] = "false";
  return {{"remote_config", std::move(config)}, {"user", user}};
}

void StubService::Stop() {
  {
    std::lock_guard lock(faultsMutex_);
    // Set under the mutex so that a thread in Wait cannot check the flag, miss this change and
    // then sleep through the notification.
    stopping_ = true;
  }
  wake_.notify_all();
}

bool StubService::Wait(int milliseconds) {
  std::unique_lock lock(faultsMutex_);
  // True when the whole time has passed, false when the service is stopping. The wait frees
  // faultsMutex_, so other requests can go on, and the condition is checked again on each wake-up.
  return !wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping_; });
}

std::optional<StubService::Fault> StubService::NextFault(const std::string& path) {
  std::lock_guard lock(faultsMutex_);
  // A fault fits each path that begins with its route: one for "/kpx/user/" also meets
  // "/kpx/user/user_data/7". Empty queues are passed over, so another matching prefix can still
  // supply one.
  for (auto& [prefix, queue] : faults_) {
    if (!path.starts_with(prefix) || queue.empty()) continue;
    Fault fault = queue.front();
    queue.pop_front();
    // Keeps the count equal to the faults in all queues, which the limit in Control relies on.
    --queuedFaults_;
    return fault;
  }
  return std::nullopt;
}

// Returns nothing when the request should go on as usual. It has to be called without stateMutex_,
// since a fault may wait for up to a minute and would hold up the other requests.
std::optional<HttpResponseOut> StubService::ScriptedFault(const std::string& path) {
  const auto fault = NextFault(path);
  if (!fault) return std::nullopt;
  // The wait comes before drop and status, so a fault can combine them. One with only a wait falls
  // through to the normal answer, just late. If the service stops meanwhile, the connection is
  // dropped.
  if (fault->waitMs > 0 && !Wait(fault->waitMs)) return HttpResponseOut{0, "", true};
  if (fault->drop) return HttpResponseOut{0, "", true};
  if (fault->status != 0) return HttpServer::Error(fault->status, "a scripted answer");
  return std::nullopt;
}

HttpResponseOut StubService::Handle(const HttpRequestIn& request) {
  // A page in a browser on this machine cannot name our Host.
  const std::string host = request.Header("host");
  const std::string port = std::to_string(port_);
  if (host != "127.0.0.1:" + port && host != "localhost:" + port) {
    return HttpServer::Error(403, "the Host must be 127.0.0.1:" + port + " or localhost:" + port);
  }
  // Only the beginning is compared, so "application/json; charset=utf-8" passes as well.
  if (request.method == "POST" && request.Header("content-type").rfind("application/json", 0) != 0) {
    return HttpServer::Error(415, "POST bodies must be application/json");
  }
  if (const auto kind = StubAnalytics::KindOfRoute(request.path)) {
    // The fault is taken before the lock on the next line, because it may wait.
    if (auto fault = ScriptedFault(request.path)) return *fault;
    std::lock_guard lock(stateMutex_);
    return analytics_->Handle(*kind, request);
  }
  // Refusals thrown by Control and Backend end here, and their locks are freed on the way out.
  try {
    // Control routes meet no scripted faults and need no signature, so queued faults can still be
    // read and cleared while they affect the rest.
    if (request.path.starts_with("/stub/")) {
      std::lock_guard lock(stateMutex_);
      return Control(request);
    }
    // Pictures depend on the id alone, so they are answered without stateMutex_.
    if (const auto id = StubPictures::IdOfPath(request.path)) return StubPictures::Answer(request, *id);
    return Backend(request);
  } catch (const Refusal& refusal) {
    return HttpServer::Error(refusal.status, refusal.text);
  }
}

HttpResponseOut StubService::Backend(const HttpRequestIn& request) {
  const Route* route = nullptr;
  std::string userId;
  for (const Route& candidate : Routes()) {
    if (!request.path.starts_with(candidate.prefix)) continue;
    const std::string rest = request.path.substr(std::string(candidate.prefix).size());
    // A further slash means that the path is not this route with an id. For "/kpx/user/x/7" the
    // vip prefix fits, but "x/7" is no id. The test is made before decoding, so an encoded slash
    // can be part of an id.
    if (rest.find('/') != std::string::npos) continue;
    route = &candidate;
    userId = Decode(rest);
    break;
  }
  if (route == nullptr) return HttpServer::Error(404, "no route " + request.path);
  if (request.method != route->method) {
    return HttpServer::Error(405, request.path + " takes " + route->method + ", not " + request.method);
  }
  // Comes after the checks of route and method, so a request that fails those uses up no fault. It
  // comes before the signature check, so even an unsigned request can meet one.
  if (auto fault = ScriptedFault(request.path)) return *fault;
  // Held until the answer is ready; GameEvent and the helpers below count on it and do not lock it
  // themselves.
  std::lock_guard lock(stateMutex_);
  for (const char* header : {"content-type", "client-name", "client-version"}) {
    if (request.Header(header).empty()) throw Refusal{400, std::string("the header ") + header + " is missing"};
  }
  if (request.Header("client-name") != settings_.clientName) {
    throw Refusal{400, "the Client-Name is not this game's"};
  }
  const bool post = request.method == "POST";
  // Only POST requests are signed, over the raw body as it arrived.
  if (post && request.QueryValue("accesskey") != AccesskeyOf(request.body, settings_.salt)) {
    throw Refusal{403, "the accesskey does not match the body"};
  }
  // Recorded after the signature check but before parsing, so /stub/received also lists signed
  // bodies that turn out not to be JSON.
  state_->AddReceived(route->name, request.method, request.body);
  Json body;
  if (post) {
    const auto parsed = engine::JsonText::TryParse(request.body);
    if (!parsed) throw Refusal{400, "the body is not JSON"};
    body = *parsed;
    // Past this point a POST body is known to be an object; for a GET it stays null.
    CheckEnvelope(body);
  }

  const std::string name = route->name;
  if (name == "user") {
    const std::string action = Text(body, "action", "action");
    if (action == "sign_in") {
      // These three only have to be present as objects; of their content, just the country code is
      // read.
      Object(body, "device_info", "device_info");
      Object(body, "login_info", "login_info");
      Object(body, "user", "user");
      std::optional<Account> account;
      // "no_user_id" is what a client without an account sends. It gets a new id, while an unknown
      // id is kept for the new account.
      if (userId != "no_user_id") account = state_->FindAccount(userId);
      if (!account) {
        // An id the stub does not know gets a fresh account under it, so a
        // reset stub never locks a player out.
        account = state_->CreateAccount(userId == "no_user_id" ? std::nullopt : std::optional<std::string>(userId));
        // The account lives where the device says it is, so a player whose
        // locale names a consent country meets the consent dialog.
        if (const auto country = ReportedCountry(body)) {
          account->country = *country;
          state_->SaveAccount(*account);
        }
        // Queued only when the account is created, so a later sign-in brings no second gift. The
        // three cover a whole count, a fractional count and a mail without a reward.
        state_->QueueMail(account->userId, {0, "diamond", 50.0, "Welcome to Skyport! A gift of diamonds"});
        state_->QueueMail(account->userId, {0, "coin", 1250.5, "Fuel money for your first planes"});
        state_->QueueMail(account->userId, {0, "", 0.0, "Tip: merge two planes of one level"});
      }
      return Answer(RemoteConfigAnswer(UserRecord(*account)));
    }
    // Unlike sign_in, the other actions do not create an account. The account here is a working
    // copy, and changes count only once SaveAccount is called.
    std::optional<Account> account = state_->FindAccount(userId);
    if (!account) return HttpServer::Error(404, "no user " + userId);
    if (action == "update_user") {
      const Json& user = Object(body, "user", "user");
      if (user.contains("user_name")) {
        const std::string userName = Text(user, "user_name", "user.user_name");
        // The length is checked before the blocklist, so a name that breaks both rules gets the
        // 400 and not the empty answer.
        if (StubNameRules::IsTooLong(userName)) throw Refusal{400, "\"user.user_name\" is over 18 bytes"};
        // A refused name is answered with nothing, and the account keeps its name.
        if (StubNameRules::IsBlocked(userName)) return {200, std::string(), false};
        account->userName = userName;
      }
      if (user.contains("user_level")) account->level = static_cast<std::int32_t>(Integer(user, "user_level", "user.user_level"));
      if (user.contains("category")) {
        const std::string category = Text(user, "category", "user.category");
        // The category is stored with the attribution data and not in the account, and the answer
        // names just the category.
        state_->SaveAttributionCategory(account->userId, category);
        return Answer({{"user", {{"category", category}}}});
      }
      state_->SaveAccount(*account);
      return Answer({{"user", {{"user_name", account->userName}, {"user_level", account->level}}}});
    }
    if (action == "update_appsflyer_info") {
      const Json& info = Member(body, "appsflyer_info", "appsflyer_info");
      // Null is a valid value, but the key itself must be there, since Member refuses a missing
      // one.
      if (!info.is_object() && !info.is_null()) throw Refusal{400, "\"appsflyer_info\" must be an object or null"};
      state_->SaveAttributionInfo(account->userId, engine::JsonText::Write(info));
      return Answer(Json::object());
    }
    if (action == "bind_sns_account") {
      const std::string token = Text(body, "auth_token", "auth_token");
      Text(body, "sns_name", "sns_name");
      // Uses the stub's own clock, so shifting it through /stub/clock can make a token expire.
      const auto socialId = SocialIdOfToken(token, state_->NowMillis() / 1000);
      // A malformed token, an expired one and an unknown social id all end in the same 609.
      const auto social = socialId ? settings_.socialAccounts.find(*socialId) : settings_.socialAccounts.end();
      if (social == settings_.socialAccounts.end()) return HttpServer::Error(609, "the social token is not valid");
      // Binding again to the same player is allowed; only another owner leads to 611. Without this
      // check two players could share one social id, and OwnerOfSocialId would have no single
      // answer.
      if (const auto owner = state_->OwnerOfSocialId(social->first); owner && *owner != account->userId) {
        return HttpServer::Error(611, "that social account is bound to another player");
      }
      account->snsId = social->second.id;
      // The stored name is the one from the settings; the "sns_name" of the request is only
      // checked for being a text.
      account->snsName = social->second.name;
      state_->SaveAccount(*account);
      return Answer({{"user", UserRecord(*account)}});
    }
    if (action == "unbind_sns_account") {
      // Also succeeds when nothing was bound. With the id empty, UserRecord leaves out
      // "sns_profile".
      account->snsId.clear();
      account->snsName.clear();
      state_->SaveAccount(*account);
      return Answer({{"user", UserRecord(*account)}});
    }
    throw Refusal{400, "\"action\" \"" + action + "\" is not known"};
  }

  // Has no value when the route is not an event route, and the branches below then go on.
  if (auto answer = GameEvent(name, userId, request, body)) return *answer;
  // The fixture players of the boards have records to look at, too.
  if (name == "user_data") {
    // Asked before the account lookup, since a fixture player needs no account and would otherwise
    // get a 404.
    if (auto data = events_->FixturePlayerData(userId, request.Header("host"), state_->NowMillis())) {
      return Answer(*data);
    }
  }
  std::optional<Account> account = state_->FindAccount(userId);
  if (!account) return HttpServer::Error(404, "no user " + userId);
  if (name == "vip") {
    const std::string action = Text(body, "action", "action");
    if (action != "update_user") throw Refusal{400, "\"action\" \"" + action + "\" is not known"};
    const Json& user = Object(body, "user", "user");
    account->vip = static_cast<std::int32_t>(Integer(user, "vip_user", "user.vip_user"));
    state_->SaveAccount(*account);
    return Answer({{"user", {{"vip_user", account->vip}}}});
  }
  if (name == "upload_user_data") {
    Object(body, "data", "data");
    // Stored as text and handed back by user_data as it stands, without parsing it again.
    state_->SaveUpload(userId, engine::JsonText::Write(body["data"]));
    return Answer(Json::object());
  }
  if (name == "user_data") {
    const auto upload = state_->Upload(userId);
    if (!upload) return HttpServer::Error(404, "no record uploaded for " + userId);
    return {200, *upload, false};
  }
  if (name == "upload_log") {
    const Json& data = Object(body, "data", "data");
    const std::string logType = Text(data, "log_type", "data.log_type");
    if (logType == "exception") {
      // Each log type has its own required fields, and a log is stored only after they have been
      // checked.
      for (const char* key : {"app_timestamp", "log_string", "stack_trace", "catch_log_type"}) {
        Text(data, key, std::string("data.") + key);
      }
    } else if (logType == "review_diamond") {
      Integer(data, "record_count", "data.record_count");
      if (!Member(data, "record_list", "data.record_list").is_array()) {
        throw Refusal{400, "\"data.record_list\" must be a list"};
      }
    } else {
      throw Refusal{400, "\"data.log_type\" \"" + logType + "\" is not known"};
    }
    state_->AddLog(userId, logType, engine::JsonText::Write(data));
    return Answer(Json::object());
  }
  if (name == "check_in_bonus") {
    // One VIP check-in per UTC day, as the real service pays it once.
    if (state_->CheckedInToday(userId)) throw Refusal{409, "the check-in of this UTC day is done"};
    // A repeated check-in was refused above, so the counter rises only when a new check-in is
    // recorded.
    state_->AddCheckIn(userId);
    ++account->checkInDays;
    state_->SaveAccount(*account);
    return Answer(Json::object());
  }
  // Sends the stub's clock in milliseconds, including any shift made through the control route.
  if (name == "sync_time") return Answer({{"utc_time", state_->NowMillis()}});
  if (name == "bonus_feeds") {
    Json list = Json::array();
    for (const Mail& mail : state_->Mails(userId)) list.push_back(MailJson(mail));
    return Answer({{"bonus_feeds", std::move(list)}});
  }
  if (name == "get_reward") {
    const std::int64_t timestamp = Integer(body, "bonus_timestamp", "bonus_timestamp");
    // Removing the mail is what makes the claim: a second request with the same timestamp finds
    // nothing and gets a 404. Coins and diamonds of the account are not changed here.
    if (!state_->RemoveMail(userId, timestamp)) return HttpServer::Error(404, "no mail of that timestamp");
    return Answer(Json::object());
  }
  return HttpServer::Error(404, "no route " + request.path);
}

namespace {

// Both score parts go out as text, while rank and VIP flag stay numbers. The picture address uses
// the host of the request, so the client fetches it from this stub.
Json RowJson(const BoardRow& row, const std::string& host) {
  return {{"user_id", row.userId},
          {"user_name", row.userName},
          {"picture_url", StubPictures::UrlOf(host, row.userId)},
          {"rank", row.rank},
          {"score_number_part", Json(row.number).dump()},
          {"score_unit_part", std::to_string(row.units)},
          {"vip_user", row.vip},
          {"sns_id", row.snsId}};
}

double NumberText(const Json& body, const std::string& key) {
  const std::string text = Text(body, key, key);
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    // The whole text must have been read, so "12abc" is refused although std::stod would take the
    // 12. Its exceptions for text that is no number or out of range lead to the same refusal.
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw Refusal{400, "\"" + key + "\" must be a decimal text"};
}

std::int64_t IntegerText(const Json& body, const std::string& key) {
  const std::string text = Text(body, key, key);
  // No sign and at most twelve digits, which std::stoll below can always hold.
  if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) {
    throw Refusal{400, "\"" + key + "\" must be an integer text"};
  }
  return std::stoll(text);
}

}  // namespace

// Answers the event routes and returns nothing for others. The caller must hold stateMutex_.
std::optional<HttpResponseOut> StubService::GameEvent(const std::string& name, const std::string& userId,
                                                      const HttpRequestIn& request, const Json& body) {
  static const std::set<std::string> kEventRoutes = {
      "event_feeds", "specific_event", "leader_board", "update_score", "get_leader_board_reward",
      "facebook_friends_leader_board", "specific_player_info_of_one_event", "engaged_event_records"};
  if (!kEventRoutes.contains(name)) return std::nullopt;
  // Read once, so that finding the event, its status and its end are judged by the same moment
  // within a request.
  const std::int64_t now = state_->NowMillis();
  const std::string host = request.Header("host");
  // Lets the branches use an event without testing for it, since an unknown id leaves through a
  // Refusal.
  auto eventOf = [&](const std::string& eventId) {
    const auto event = events_->Find(eventId, now);
    if (!event) throw Refusal{404, "no event " + eventId};
    return *event;
  };
  // The one route asked for another player, whoever asks.
  if (name == "specific_player_info_of_one_event") {
    const StubEvent event = eventOf(request.QueryValue("event_id"));
    const std::string playerId = request.QueryValue("specific_user_id");
    if (playerId != userId) throw Refusal{400, "the path and \"specific_user_id\" name different players"};
    // Fixture players come first, as their records are computed and need neither a stored score
    // nor an account.
    if (events_->FixturePlayer(playerId, event)) return Answer(events_->FixtureRecord(playerId, event));
    const auto score = state_->FindScore(playerId, event.id);
    const auto account = state_->FindAccount(playerId);
    if (!score || !account) return HttpServer::Error(404, "no record of " + playerId + " in " + event.id);
    // The stored text is the body of the player's best update_score, or "{}" for a score set by
    // the control route.
    Json record = engine::JsonText::Parse(score->body);
    Json out = Json::object();
    for (const char* key : {"event_id", "score_number_part", "score_unit_part", "top_plane1", "top_plane2",
                            "top_plane3", "earning_per_second_number_part", "earning_per_second_unit_part",
                            "airline_id", "discount_id"}) {
      // Fields that are missing or null become empty texts, so each key is sent as text. This
      // covers a null airline_id as well as a seeded score without any planes.
      out[key] = record.contains(key) && record[key].is_string() ? record[key] : Json("");
    }
    out["user_id"] = playerId;
    return Answer({{"specific_user",
                    {{"user_id", playerId},
                     {"vip_user", account->vip},
                     {"user_name", account->userName},
                     {"user_level", account->level},
                     {"country_code", account->country}}},
                   {"user_record", out}});
  }
  if (name == "specific_event") return Answer(events_->EventJson(eventOf(request.QueryValue("event_id")), now));

  // The routes below act for the player in the path, who must have an account. The two above do
  // not.
  const std::optional<Account> account = state_->FindAccount(userId);
  if (!account) return HttpServer::Error(404, "no user " + userId);
  if (name == "event_feeds") return Answer(events_->Feed(now));
  if (name == "leader_board") {
    const StubEvent event = eventOf(request.QueryValue("event_id"));
    const std::vector<BoardRow> board = events_->Board(event, *state_);
    Json top = Json::array();
    for (std::size_t i = 0; i < board.size() && i < 50; ++i) top.push_back(RowJson(board[i], host));
    Json nearby = Json::array();
    // A rank of 0 with an empty nearby list stands for a player without a score in this event.
    std::int64_t userRank = 0;
    const auto mine = std::find_if(board.begin(), board.end(), [&](const BoardRow& row) { return row.userId == userId; });
    if (mine != board.end()) {
      userRank = mine->rank;
      const std::size_t at = static_cast<std::size_t>(mine - board.begin());
      // Shows up to five rows from two places above the player. Rank 10 is at position 9, so the
      // rows begin at 7 and show ranks 8 to 12; rank 1 shows 1 to 5, and the last place shows only
      // three rows.
      const std::size_t from = at >= 2 ? at - 2 : 0;
      for (std::size_t i = from; i < board.size() && i < from + 5; ++i) nearby.push_back(RowJson(board[i], host));
    }
    return Answer({{"top_list", top},
                   {"nearby_list", nearby},
                   {"total_player_count", static_cast<std::int64_t>(board.size())},
                   {"user_rank", userRank}});
  }
  if (name == "update_score") {
    const StubEvent event = eventOf(Text(body, "event_id", "event_id"));
    if (StubEvents::StatusAt(event, now) != "ongoing") return HttpServer::Error(409, "the event " + event.id + " is not on");
    // Keeps the whole body beside the parsed score, because the player-info route later reads the
    // planes and earnings from it. Nothing is saved until the checks below have passed.
    Score score{userId, event.id, NumberText(body, "score_number_part"), IntegerText(body, "score_unit_part"),
                engine::JsonText::Write(body), false};
    for (const char* key : {"top_plane1", "top_plane2", "top_plane3", "earning_per_second_number_part",
                            "earning_per_second_unit_part"}) {
      Text(body, key, key);
    }
    for (const char* key : {"airline_id", "discount_id"}) {
      // The key has to be present, but its value may be null.
      const Json& value = Member(body, key, key);
      if (!value.is_null() && !value.is_string()) throw Refusal{400, std::string("\"") + key + "\" must be a text or null"};
    }
    const auto best = state_->FindScore(userId, event.id);
    // Follows the board's order, units before number: 3 units with 1.0 beat 2 units with 900. An
    // equal score is not higher.
    const bool higher = !best || score.units > best->units || (score.units == best->units && score.number > best->number);
    // A lower score leaves the stored record untouched, including the planes that belonged to the
    // best one.
    if (higher) state_->SaveScore(score);
    return Answer({{"is_new_high_score", higher}});
  }
  if (name == "get_leader_board_reward") {
    const StubEvent event = eventOf(Text(body, "event_id", "event_id"));
    // The claim opens in the second of the deadline, the same moment from which update_score
    // refuses new scores for a started event.
    if (!StubEvents::HasEnded(event, now)) return HttpServer::Error(409, "the event " + event.id + " has not ended");
    const auto score = state_->FindScore(userId, event.id);
    if (!score) return HttpServer::Error(404, userId + " did not score in " + event.id);
    // The rank is not stored anywhere; it is worked out from the board at each claim.
    const std::vector<BoardRow> board = events_->Board(event, *state_);
    const auto mine = std::find_if(board.begin(), board.end(), [&](const BoardRow& row) { return row.userId == userId; });
    const std::int32_t rank = mine != board.end() ? mine->rank : 0;
    // "has_got_reward" below comes from the score read before this call, and the reward list is
    // sent whether or not it was claimed before.
    if (!score->claimed) state_->MarkClaimed(userId, event.id);
    return Answer({{"reward", StubEvents::RewardOfRank(event, rank)},
                   {"user_record",
                    {{"rank", rank},
                     {"score_number_part", Json(score->number).dump()},
                     {"score_unit_part", std::to_string(score->units)},
                     {"event_id", event.id},
                     {"has_got_reward", score->claimed ? 1 : 0},
                     {"user_id", userId}}}});
  }
  if (name == "facebook_friends_leader_board") {
    const std::string token = Text(body, "auth_token", "auth_token");
    const StubEvent event = eventOf(Text(body, "event_id", "event_id"));
    bool expired = false;
    {
      // Taken while stateMutex_ is held, which is the allowed order, and freed again before the
      // board is built.
      std::lock_guard lock(faultsMutex_);
      expired = expiredTokens_.contains(token);
    }
    const auto socialId = expired ? std::nullopt : SocialIdOfToken(token, now / 1000);
    const auto social = socialId ? settings_.socialAccounts.find(*socialId) : settings_.socialAccounts.end();
    if (social == settings_.socialAccounts.end()) return HttpServer::Error(609, "the social token is not valid");
    // The player counts as a member too. A set keeps an id from being entered twice.
    std::set<std::string> members = {userId};
    for (const std::string& friendId : social->second.friends) {
      // A friend's social id can belong to a fixture player and to a bound account. Those are two
      // user ids, and both are listed.
      if (const auto fixture = events_->FixtureOfSocialId(friendId)) members.insert(*fixture);
      if (const auto owner = state_->OwnerOfSocialId(friendId)) members.insert(*owner);
    }
    Json friends = Json::array();
    std::int32_t rank = 0;
    for (BoardRow row : events_->Board(event, *state_)) {
      if (!members.contains(row.userId)) continue;
      // Ranks count among the members only. The board comes best first, so members at places 4, 90
      // and 150 become 1, 2 and 3. The loop works on a copy of the row, which makes the new rank
      // possible. Members without a score do not appear.
      row.rank = ++rank;
      friends.push_back(RowJson(row, host));
    }
    return Answer({{"friends_list", friends}});
  }
  // engaged_event_records
  Json records = Json::array();
  for (const Score& score : state_->ScoresOfUser(userId)) {
    const auto event = events_->Find(score.eventId, now);
    // Skips a score whose event cannot be found now, such as one the calendar has not reached, so
    // that one entry does not fail the whole list.
    if (!event) continue;
    Json record = {{"event_id", score.eventId}, {"has_got_reward", score.claimed}};
    // Only an ended event gets a reward, since the rank can still change before that. The board is
    // built anew for each such event.
    if (StubEvents::HasEnded(*event, now)) {
      const std::vector<BoardRow> board = events_->Board(*event, *state_);
      const auto mine = std::find_if(board.begin(), board.end(), [&](const BoardRow& row) { return row.userId == userId; });
      record["reward"] = StubEvents::RewardOfRank(*event, mine != board.end() ? mine->rank : 0);
    }
    records.push_back(record);
  }
  return Answer({{"records", records}});
}

// Serves the test controls under /stub/. The caller holds stateMutex_, and the branches take
// faultsMutex_ themselves where they need it.
HttpResponseOut StubService::Control(const HttpRequestIn& request) {
  const std::string& path = request.path;
  Json body = Json::object();
  // An empty POST body counts as an empty object, so routes without required fields, such as
  // /stub/reset, can be called without one.
  if (request.method == "POST" && !request.body.empty()) {
    const auto parsed = engine::JsonText::TryParse(request.body);
    if (!parsed || !parsed->is_object()) throw Refusal{400, "the body must be a JSON object"};
    body = *parsed;
  }
  // Called after the path has matched, so a wrong method gives 405 and not the 404 at the end.
  auto expect = [&](const char* method) {
    if (request.method != method) throw Refusal{405, path + " takes " + std::string(method)};
  };
  if (path == "/stub/faults" && request.method == "GET") {
    std::lock_guard lock(faultsMutex_);
    // Counts faults that were queued and not used yet, so a test can tell whether its faults were
    // all met.
    return Answer({{"waiting", queuedFaults_}});
  }
  if (path == "/stub/faults") {
    expect("POST");
    const std::string route = Text(body, "route", "route");
    const std::int64_t count = body.contains("count") ? Integer(body, "count", "count") : 1;
    // Checked while still signed; a negative count turned into std::size_t below would become
    // huge.
    if (count < 1 || count > kMaxFaultCount) {
      throw Refusal{400, "\"count\" must be 1 to " + std::to_string(kMaxFaultCount)};
    }
    Fault fault;
    if (body.contains("status")) {
      // An answer a client can read: a final status, the backend's own
      // 6xx codes included.
      const std::int64_t status = Integer(body, "status", "status");
      // Status 0 means no status in a Fault, so it must not come in from a request.
      if (status < 200 || status > 699) throw Refusal{400, "\"status\" must be 200 to 699"};
      fault.status = static_cast<int>(status);
    }
    if (body.contains("wait_ms")) {
      const std::int64_t wait = Integer(body, "wait_ms", "wait_ms");
      if (wait < 0 || wait > 60000) throw Refusal{400, "\"wait_ms\" must be 0 to 60000"};
      fault.waitMs = static_cast<int>(wait);
    }
    // Only a JSON true turns it on; other values leave it off.
    if (body.contains("drop")) fault.drop = Member(body, "drop", "drop") == true;
    // A fault without any effect would be used up by a request without a trace.
    if (fault.status == 0 && fault.waitMs == 0 && !fault.drop) throw Refusal{400, "a fault needs status, wait_ms or drop"};
    std::lock_guard lock(faultsMutex_);
    // The limit is tested and the faults are added under one lock, so two requests cannot pass the
    // test together and exceed it.
    if (queuedFaults_ + static_cast<std::size_t>(count) > kMaxQueuedFaults) {
      throw Refusal{400, "at most " + std::to_string(kMaxQueuedFaults) + " faults may wait at once"};
    }
    // Adds one copy per count, and each matching request uses up one of them.
    faults_[route].insert(faults_[route].end(), static_cast<std::size_t>(count), fault);
    queuedFaults_ += static_cast<std::size_t>(count);
    return Answer(Json::object());
  }
  if (path == "/stub/clock") {
    expect("POST");
    // A false result means that the shift was refused for going beyond the limit. The answer gives
    // the clock as it then stands.
    if (!state_->ShiftClock(Integer(body, "shift_seconds", "shift_seconds"))) {
      throw Refusal{400, "\"shift_seconds\" would move the clock more than " +
                             std::to_string(StubState::kMaxClockOffsetSeconds) + " seconds from now"};
    }
    return Answer({{"utc_time", state_->NowMillis()}});
  }
  if (path == "/stub/money_user") {
    expect("POST");
    auto account = state_->FindAccount(Text(body, "user_id", "user_id"));
    if (!account) return HttpServer::Error(404, "no such user");
    // Without "money_user" the flag is switched on; when it is given, only a JSON true keeps it
    // on.
    account->moneyUser = !body.contains("money_user") || Member(body, "money_user", "money_user") == true;
    state_->SaveAccount(*account);
    return Answer(AccountJson(*account));
  }
  if (path == "/stub/mail") {
    expect("POST");
    const std::string userId = Text(body, "user_id", "user_id");
    if (!state_->FindAccount(userId)) return HttpServer::Error(404, "no such user");
    Mail mail;
    mail.title = Text(body, "title", "title");
    // Without a reward type the mail is sent as a plain message, because MailJson then leaves the
    // reward out.
    if (body.contains("reward_type")) mail.rewardType = Text(body, "reward_type", "reward_type");
    if (body.contains("count")) {
      if (!body["count"].is_number()) throw Refusal{400, "\"count\" must be a number"};
      mail.count = body["count"].get<double>();
    }
    state_->QueueMail(userId, mail);
    return Answer(Json::object());
  }
  if (path == "/stub/remote_config") {
    expect("POST");
    const std::string variant = Text(body, "variant", "variant");
    if (variant != "full" && variant != "no_remote_config" && variant != "wrong_type_halfway") {
      throw Refusal{400, "\"variant\" is full, no_remote_config or wrong_type_halfway"};
    }
    std::lock_guard lock(faultsMutex_);
    // Stays in force until it is changed or reset. It shows at the next sign_in, the only action
    // that sends the remote configuration.
    remoteVariant_ = variant;
    return Answer(Json::object());
  }
  if (path == "/stub/events/start" || path == "/stub/events/end") {
    expect("POST");
    const std::int64_t now = state_->NowMillis();
    if (path == "/stub/events/start") {
      // Optional: a waiting event ("starts_in_seconds") and a chosen end
      // ("ends_in_seconds", after the start).
      const std::int64_t startsIn = body.contains("starts_in_seconds") ? Integer(body, "starts_in_seconds", "starts_in_seconds") : 0;
      std::optional<std::int64_t> endsIn;
      if (body.contains("ends_in_seconds")) endsIn = Integer(body, "ends_in_seconds", "ends_in_seconds");
      // Both values count from now, so a start in 60 seconds needs an end in 61 or more. Without a
      // start the end must still be above 0.
      if (startsIn < 0 || (endsIn && *endsIn <= startsIn)) {
        throw Refusal{400, "\"starts_in_seconds\" must be 0 or more and \"ends_in_seconds\" after it"};
      }
      // The limit is applied before the seconds are turned into milliseconds below.
      if (startsIn > StubState::kMaxClockOffsetSeconds || (endsIn && *endsIn > StubState::kMaxClockOffsetSeconds)) {
        throw Refusal{400, "an event may start and end at most " + std::to_string(StubState::kMaxClockOffsetSeconds) +
                               " seconds from now"};
      }
      events_->StartNow(now, startsIn * 1000, endsIn ? std::optional<std::int64_t>(*endsIn * 1000) : std::nullopt);
    } else {
      events_->EndNow(now);
    }
    // Stores the times now in force, so that the constructor can load them at the next start. It
    // has to follow the change above, or the old times would be kept.
    state_->SaveEventMove(events_->MoveAt(now));
    return Answer(events_->EventJson(events_->TimedEventAt(now), now));
  }
  if (path == "/stub/events/seed") {
    expect("POST");
    const std::string eventId = Text(body, "event_id", "event_id");
    const std::string userId = Text(body, "user_id", "user_id");
    const Json& number = Member(body, "number", "number");
    if (!number.is_number()) throw Refusal{400, "\"number\" must be a number"};
    const std::int64_t units = Integer(body, "units", "units");
    if (!events_->Find(eventId, state_->NowMillis())) return HttpServer::Error(404, "no event " + eventId);
    if (userId.starts_with("pilot_")) {
      // A fixture player's score goes into the events' own map, because its row is computed and
      // not read from the state.
      events_->Seed(eventId, userId, number.get<double>(), units);
    } else {
      if (!state_->FindAccount(userId)) return HttpServer::Error(404, "no such user");
      // Saved without the comparison of update_score, so a score can also be set lower. The body
      // "{}" keeps the stored text valid JSON for the routes that parse it.
      state_->SaveScore({userId, eventId, number.get<double>(), units, "{}", false});
    }
    return Answer(Json::object());
  }
  if (path == "/stub/tokens/expire") {
    expect("POST");
    std::lock_guard lock(faultsMutex_);
    // Kept as the full token text. The friends board looks it up here before it reads the token's
    // own expiry time.
    expiredTokens_.insert(Text(body, "auth_token", "auth_token"));
    return Answer(Json::object());
  }
  if (path == "/stub/scores") {
    expect("GET");
    Json list = Json::array();
    // Lists the stored scores of accounts; those of the fixture players appear only on the boards.
    for (const Score& score : state_->ScoresOfEvent(request.QueryValue("event_id"))) {
      list.push_back({{"user_id", score.userId}, {"number", score.number}, {"units", score.units},
                      {"claimed", score.claimed}, {"body", engine::JsonText::Parse(score.body)}});
    }
    return Answer({{"scores", list}});
  }
  if (path == "/stub/analytics/fail") {
    expect("POST");
    const std::int64_t seconds = Integer(body, "seconds", "seconds");
    if (seconds < 0 || seconds > 86400) throw Refusal{400, "\"seconds\" must be 0 to 86400"};
    // Without a status the failures use 503, the same value that the reset below passes.
    const std::int64_t status = body.contains("status") ? Integer(body, "status", "status") : 503;
    if (status < 400 || status > 599) throw Refusal{400, "\"status\" must be 400 to 599"};
    analytics_->FailFor(static_cast<int>(seconds), static_cast<int>(status));
    return Answer(Json::object());
  }
  if (path == "/stub/analytics") {
    expect("GET");
    const std::string kind = request.QueryValue("kind");
    // The kind may be left out, but one that is given must be known, so a misspelt kind is
    // reported and does not look like an empty list.
    if (!kind.empty() && kind != "monetization" && kind != "behavior" && kind != "ad_sdk") {
      throw Refusal{400, "\"kind\" is monetization, behavior or ad_sdk"};
    }
    return Answer({{"records", analytics_->Records(kind, request.QueryValue("event_name"))}});
  }
  if (path == "/stub/reset") {
    expect("POST");
    // Clears the stored state first and then what this class keeps in memory.
    state_->Reset();
    std::lock_guard lock(faultsMutex_);
    faults_.clear();
    // The count has to go back together with the queues, or cleared faults would still count
    // towards the limit.
    queuedFaults_ = 0;
    remoteVariant_ = "full";
    expiredTokens_.clear();
    // Zero seconds end a failure period set through /stub/analytics/fail.
    analytics_->FailFor(0, 503);
    return Answer(Json::object());
  }
  if (path == "/stub/accounts") {
    expect("GET");
    Json list = Json::array();
    for (const Account& account : state_->Accounts()) list.push_back(AccountJson(account));
    return Answer({{"accounts", std::move(list)}});
  }
  if (path == "/stub/attributions") {
    expect("GET");
    return Answer({{"attributions", state_->Attributions()}});
  }
  if (path == "/stub/logs") {
    expect("GET");
    return Answer({{"logs", state_->Logs()}});
  }
  if (path == "/stub/uploads") {
    expect("GET");
    return Answer({{"uploads", state_->Uploads()}});
  }
  if (path == "/stub/check_ins") {
    expect("GET");
    return Answer({{"check_ins", state_->CheckIns()}});
  }
  if (path == "/stub/received") {
    expect("GET");
    // The "route" value is a name from the route table, such as "update_score", and not a path,
    // because Backend records requests under that name.
    return Answer({{"received", state_->Received(request.QueryValue("route"))}});
  }
  return HttpServer::Error(404, "no control route " + path);
}

}  // namespace stub_backend

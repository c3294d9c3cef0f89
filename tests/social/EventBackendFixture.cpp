/*
 * Builds the world the event tests run in: a local backend address, a scripted HTTP transport, a
 * signed-in player, the main board's data and a fixed clock. A test scripts answers by route,
 * calls the event manager, lets frames run with Settle and then reads the requests back through
 * Sent. Scripting and reading build the same URL prefix, so a route name means the same in both.
 * WireEvent and Feed make the JSON bodies that Answer sends.
 */
#include "EventBackendFixture.h"

#include "board/GameStateManager.h"
#include "engine/net/HttpClient.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/BackendSettings.h"
#include "game/HudComponentTypes.h"
#include "game/ProgressComponentTypes.h"
#include "social/GameEventHelper.h"

namespace social_testing {

using engine::Json;

EventBackendFixture::EventBackendFixture() {
  RegisterProgressComponentTypes();
  RegisterHudComponentTypes();
  BackendSettings::UseLocalPeer(kBase);
  // The member initializer has already made the transport, so tests can script it as soon as this
  // constructor returns.
  engine::HttpClient::UseTransport(transport);
  CommonDataManager& common = CommonDataManager::Instance();
  common.SetUserID(kUserId);
  // The board's data first: building it takes the main board's top level.
  InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
  // Sets the plane level at which the events open; with a lower level the manager asks for no
  // feed.
  common.SetMaxPlaneLevelInMainScene(GameEventHelper::LEVEL_UNLOCK_EVENT_RANK);
  SetNow(kNow);
}

EventBackendFixture::~EventBackendFixture() { engine::HttpClient::UseTransport(nullptr); }

void EventBackendFixture::AnswerText(const std::string& route, const std::string& body, int status) {
  transport->Script(std::string(kBase) + "/kpx/game_event/" + route + "/",
                    engine::HttpResult::Answer(status, status == 200 ? "OK" : "Error", body));
}

void EventBackendFixture::Answer(const std::string& route, const Json& body, int status) {
  AnswerText(route, body.dump(), status);
}

void EventBackendFixture::FailConnection(const std::string& route) {
  transport->Script(std::string(kBase) + "/kpx/game_event/" + route + "/",
                    engine::HttpResult::Failure(engine::HttpOutcome::TransportError, "connection refused"));
}

std::vector<engine::HttpRequest> EventBackendFixture::Sent(const std::string& route) const {
  std::vector<engine::HttpRequest> sent;
  // The closing slash keeps a route from matching a longer name that begins the same way, and the
  // prefix test lets a query such as event_id=timed_7 follow.
  const std::string prefix = std::string(kBase) + "/kpx/game_event/" + route + "/";
  for (const engine::HttpRequest& request : transport->Requests()) {
    if (request.url.starts_with(prefix)) sent.push_back(request);
  }
  return sent;
}

void EventBackendFixture::Settle(double seconds) { Host().RunFor(seconds); }

void EventBackendFixture::SetNow(std::int64_t utcSeconds) {
  GameStateManager::Instance().currentUTCTimeSeconds = utcSeconds;
}

Json EventBackendFixture::WireEvent(const std::string& id, const std::string& status, std::int64_t deadlineIn,
                                    const std::string& title) {
  Json bands = Json::array();
  for (auto [upper, floor, diamonds] : {std::tuple{1, 1, 500}, {2, 10, 100}, {11, 50, 50}}) {
    bands.push_back({{"floor_rank", floor},
                     {"upper_rank", upper},
                     {"reward", Json::array({{{"reward_type", "diamond"}, {"reward_detail", std::to_string(diamonds)}}})}});
  }
  return {{"event_id", id},
          {"start_timestamp", (kNow - 3600) * 1000},
          {"deadline_timestamp", (kNow + deadlineIn) * 1000},
          {"reward_config", {{"reward_list", bands}}},
          {"title", title},
          {"desc", "Earn the most coins"},
          {"status", status}};
}

Json EventBackendFixture::Feed(const Json& current, const Json& finished) {
  Json feed = Json::object();
  // A null event leaves its key out of the feed instead of sending a JSON null.
  if (!current.is_null()) feed["current_event"] = current;
  if (!finished.is_null()) feed["finished_event"] = finished;
  return feed;
}

}  // namespace social_testing

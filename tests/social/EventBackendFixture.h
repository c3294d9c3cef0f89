#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SocialWindowFixture.h"
#include "engine/json/Json.h"
#include "engine/net/FakeHttpTransport.h"

namespace social_testing {

// The event manager against a scripted backend: the shipped windows, a
// signed-in player whose main board opens both leaderboards, the main
// scene's board data, and the server-corrected clock at kNow. Answers are
// scripted per event route ("event_feeds", "get_leader_board_reward", ...)
// and come one frame after their request.
class EventBackendFixture : public SocialWindowFixture {
 protected:
  static constexpr const char* kBase = "http://127.0.0.1:8010";
  static constexpr const char* kUserId = "skyport_77";
  // 2026-03-01 00:00:00 UTC.
  static constexpr std::int64_t kNow = 1772323200;

  EventBackendFixture();
  ~EventBackendFixture() override;

  void Answer(const std::string& route, const engine::Json& body, int status = 200);
  void AnswerText(const std::string& route, const std::string& body, int status = 200);
  // The next request of the route fails without an answer.
  void FailConnection(const std::string& route);
  // Requests sent to the route so far.
  std::vector<engine::HttpRequest> Sent(const std::string& route) const;
  // Lets the answers arrive and the windows open.
  void Settle(double seconds = 0.2);
  void SetNow(std::int64_t utcSeconds);

  // An event as the backend sends it: deadline `deadlineIn` seconds from
  // kNow, the stub's bands (rank 1: 500 diamonds, 2 to 10: 100, 11 to 50:
  // 50).
  static engine::Json WireEvent(const std::string& id, const std::string& status, std::int64_t deadlineIn,
                                const std::string& title = "War of the Skies");
  static engine::Json Feed(const engine::Json& current, const engine::Json& finished = nullptr);

  std::shared_ptr<engine::FakeHttpTransport> transport = std::make_shared<engine::FakeHttpTransport>();
};

}  // namespace social_testing

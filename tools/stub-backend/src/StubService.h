#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <set>

#include "HttpServer.h"
#include "StubAnalytics.h"
#include "StubEvents.h"
#include "StubSettings.h"
#include "StubState.h"

namespace stub_backend {

// The backend's routes and the stub's control routes over the state. Checks
// as the real service: Host (403), the three headers (400), the POST
// accesskey over the raw body (403), the method (405), the body's shape
// (400 naming the field), the route (404), the user id (404). The analytics
// upload routes have rules of their own (StubAnalytics).
class StubService {
 public:
  StubService(StubSettings settings, std::unique_ptr<StubState> state);

  HttpResponseOut Handle(const HttpRequestIn& request);
  // The port the Host header must name.
  void SetPort(int port) { port_ = port; }

  // A fault script holds at most this many answers per call and in all.
  static constexpr std::int64_t kMaxFaultCount = 1000;
  static constexpr std::size_t kMaxQueuedFaults = 10000;
  // Wakes scripted waits so that a stop does not hang on them.
  void Stop();

 private:
  // What the next requests of a route do instead of (or before) their answer.
  struct Fault {
    int status = 0;
    int waitMs = 0;
    bool drop = false;
  };

  HttpResponseOut Control(const HttpRequestIn& request);
  HttpResponseOut Backend(const HttpRequestIn& request);
  // The event routes; none when the route is not one of them.
  std::optional<HttpResponseOut> GameEvent(const std::string& name, const std::string& userId,
                                           const HttpRequestIn& request, const engine::Json& body);
  engine::Json RemoteConfigAnswer(const engine::Json& user);
  std::optional<Fault> NextFault(const std::string& path);
  // The answer of the route's next scripted fault, if one is queued.
  std::optional<HttpResponseOut> ScriptedFault(const std::string& path);
  // False when the stub stopped during the wait.
  bool Wait(int milliseconds);

  StubSettings settings_;
  std::unique_ptr<StubState> state_;
  std::atomic<int> port_{0};
  // Requests run side by side; what they read and change of the state, the
  // events and the analytics is done under this lock, never during a
  // scripted wait, so that a read-then-write (a mail taken, a check-in, a
  // score) is never interleaved with another.
  std::mutex stateMutex_;

  std::mutex faultsMutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  // By route prefix, in the order queued.
  std::map<std::string, std::deque<Fault>> faults_;
  std::size_t queuedFaults_ = 0;
  // The remote configuration variant served ("full", "no_remote_config",
  // "wrong_type_halfway") and the social tokens marked expired.
  std::string remoteVariant_ = "full";
  std::set<std::string> expiredTokens_;
  std::unique_ptr<StubEvents> events_;
  std::unique_ptr<StubAnalytics> analytics_;
};

}  // namespace stub_backend

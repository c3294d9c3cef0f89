#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "HttpServer.h"
#include "StubState.h"
#include "engine/json/Json.h"

namespace stub_backend {

// The maker's analytics service: the three upload routes take {"data":
// Base64 of the AES-128-ECB (PKCS#7) encrypted batch}, decrypt it with the
// payload key of the app configuration, check the batch's common members
// and keep every record. The answer is {"status": 0, "msg": "ok"}; a body
// that does not decrypt or read as a batch gets 400 {"status": 1, "msg":
// why}. The routes carry no accesskey and no client headers.
class StubAnalytics {
 public:
  // An empty key leaves the routes answering 503: the stub was started with
  // an app configuration that has no [analytics] payload_key.
  StubAnalytics(std::string payloadKey, StubState& state);

  // The kind of an upload route ("monetization", "behavior", "ad_sdk");
  // none for another path.
  static std::optional<std::string> KindOfRoute(const std::string& path);
  HttpResponseOut Handle(const std::string& kind, const HttpRequestIn& request);

  // Control: every upload answers `status` for the next `seconds` (0 ends it).
  void FailFor(int seconds, int status);
  // Control: the kept records of one kind (all kinds when empty), oldest first.
  engine::Json Records(const std::string& kind, const std::string& eventName);

 private:
  engine::Json Decrypt(const std::string& body) const;

  std::string key_;
  StubState& state_;
  std::mutex mutex_;
  std::chrono::steady_clock::time_point failUntil_{};
  int failStatus_ = 503;
};

}  // namespace stub_backend

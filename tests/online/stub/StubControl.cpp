/*
 * Drives the asynchronous HTTP client from blocking test code: a request is sent, then short
 * sleeps alternate with host frames until the callback has run or the wait is over.
 */
#include "StubControl.h"

#include <chrono>
#include <thread>

#include "engine/json/JsonText.h"
#include "engine/net/HttpClient.h"

namespace testing_support {

std::optional<engine::Json> StubControl(engine::HeadlessHost& host, const std::string& address,
                                        const std::string& path, const std::string& body) {
  std::optional<engine::Json> answer;
  bool done = false;
  auto handle = [&](const engine::HttpResult& result) {
    // Set for a failed result too, so that a failure ends the wait at once and returns an empty
    // answer.
    done = true;
    if (result.Succeeded()) answer = engine::JsonText::Parse(result.body);
  };
  engine::HttpClient& http = engine::HttpClient::Instance();
  if (body.empty()) {
    http.Send(engine::HttpRequest::Get(address + path), handle);
  } else {
    http.Send(engine::HttpRequest::PostText(address + path, body, {{"Content-Type", "application/json"}}), handle);
  }
  // 6000 rounds of at least 5 ms make 30 s of sleeping, plus the time the frames take.
  for (int i = 0; i < 6000 && !done; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    host.Step();
  }
  return answer;
}

bool StepUntil(engine::HeadlessHost& host, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    host.Step();
  }
  return true;
}

}  // namespace testing_support

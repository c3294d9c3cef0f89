#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/time/DeviceClock.h"
#include "online/ErrorState.h"
#include "support/SaveStoreFixture.h"

namespace testing_support {

// The backend client over the fake transport, with settings of the test's
// own: client name "skyport_test", production "https://backend.test",
// development "http://127.0.0.1:8010", signing salt "abc" (MD5
// 900150983cd24fb0d6963f7d28e17f72), the editor's fixed device facts and a
// device clock at 2026-01-01 15:04:05 UTC.
class BackendClientFixture : public SaveStoreFixture {
 protected:
  static constexpr const char* kBase = "https://backend.test";
  static constexpr const char* kSalt = "abc";
  static constexpr std::int64_t kNowMillis = 1767279845000;

  // Each call's outcome as the test sees it.
  struct Outcome {
    bool succeeded = false;
    std::string output;
    OrvoNetwork::ErrorState state = OrvoNetwork::ErrorState::Unknown;
    std::int32_t code = 0;
    std::string message;
  };

  explicit BackendClientFixture(const std::string& extraSettings = "");
  ~BackendClientFixture() override;

  // Callbacks that write into `outcomes`.
  template <typename TOutput>
  std::function<void(const TOutput&)> Succeeds() {
    return [this](const TOutput& output) { outcomes.push_back({true, output.output}); };
  }
  std::function<void(OrvoNetwork::ErrorState, std::int32_t, const std::string&)> Fails();

  const engine::HttpRequest& LastRequest() const;
  // The last request's body as JSON, its timestamp replaced by 0.
  engine::Json LastBody() const;
  static std::optional<std::string> Header(const engine::HttpRequest& request, const std::string& name);
  // The accesskey a body must carry with the test salt.
  static std::string AccesskeyOf(const std::string& body);

  std::shared_ptr<engine::FakeHttpTransport> transport = std::make_shared<engine::FakeHttpTransport>();
  std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>(kNowMillis);
  std::vector<Outcome> outcomes;
};

}  // namespace testing_support

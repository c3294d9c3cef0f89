// Errors and escaped exceptions of the real game reach the stub backend's
// exception log once each, headless, against the stub in this process.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "StubGameFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/net/HttpClient.h"
#include "foundation/save/CommonDataManager.h"

namespace {

using engine::Json;

// Throws from its first frame, as a faulty game component would.
class ThrowsOnce : public engine::Component {
 public:
  void Update() override {
    // Set ahead of the throw because nothing after the throw runs; otherwise the next frame would
    // throw again and the test's count of one could become two.
    if (thrown) return;
    thrown = true;
    throw std::runtime_error("a plane flew off the board");
  }
  bool thrown = false;
};

// Tests sign in first, then raise an error and poll ExceptionLogs, which makes a fresh request to
// the stub on every call.
class ExceptionUploadAgainstStubTest : public social_testing::StubGameFixture {
 protected:
  // The exception logs the stub holds whose message contains `fragment`.
  std::vector<Json> ExceptionLogs(const std::string& fragment) {
    std::optional<Json> logs;
    engine::HttpClient::Instance().Send(engine::HttpRequest::Get(stub->Address() + "/stub/logs"),
                                        [&logs](const engine::HttpResult& result) {
                                          logs = engine::JsonText::Parse(result.body)["logs"];
                                        });
    EXPECT_TRUE(StepUntil([&] { return logs.has_value(); }));
    std::vector<Json> found;
    // The failed expectation above does not end the function, so a timeout has to leave here
    // before the empty optional is dereferenced.
    if (!logs) return found;
    for (const Json& log : *logs) {
      if (log["log_type"] != "exception") continue;
      if (log["data"]["log_string"].get<std::string>().find(fragment) != std::string::npos) found.push_back(log);
    }
    return found;
  }

  void SignIn() {
    Boot();
    ASSERT_TRUE(StepUntil([] { return !CommonDataManager::Instance().UserID().empty(); }));
  }
};

TEST_F(ExceptionUploadAgainstStubTest, AnErrorAfterSignInArrivesOnce) {
  SignIn();
  engine::Log::Error("the hangar door is stuck");
  // The warning shares the fragment "the hangar door", so if it were uploaded as an exception log
  // the count below would be 2.
  engine::Log::Warning("the hangar door is creaking");

  std::vector<Json> logs;
  // The assignment inside the condition keeps the last answer, and each evaluation steps frames of
  // its own while it waits for the stub.
  ASSERT_TRUE(StepUntil([&] { return !(logs = ExceptionLogs("the hangar door")).empty(); }));
  // Twenty more frames give a duplicate upload time to arrive before the logs are fetched again
  // and counted.
  for (int i = 0; i < 20; ++i) host.Step();
  logs = ExceptionLogs("the hangar door");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["data"]["catch_log_type"], "Error");
  EXPECT_EQ(logs[0]["data"]["log_string"], "the hangar door is stuck");
}

TEST_F(ExceptionUploadAgainstStubTest, AnExceptionEscapingAComponentArrivesWithItsStack) {
  SignIn();
  engine::GameObject::Create("Faulty")->AddComponent<ThrowsOnce>();

  std::vector<Json> logs;
  ASSERT_TRUE(StepUntil([&] { return !(logs = ExceptionLogs("a plane flew off the board")).empty(); }));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["data"]["catch_log_type"], "Exception");
  EXPECT_FALSE(logs[0]["data"]["stack_trace"].get<std::string>().empty());
}

}  // namespace

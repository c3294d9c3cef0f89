// What the exception upload sends for each kind of log message, over the
// fake transport.
#include "online/ExceptionHandler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "engine/net/HttpClient.h"
#include "online/BackendClientFixture.h"

namespace {

class ExceptionHandlerTest : public testing_support::BackendClientFixture {
 protected:
  ExceptionHandlerTest() {
    CommonDataManager::Instance().SetUserID("cap_9");
    engine::GameObject::Create("ExceptionHandler")->AddComponent<ExceptionHandler>();
  }

  int Uploads() const {
    int count = 0;
    for (const auto& request : transport->Requests()) {
      if (request.url.find("/kpx/app_utils/upload_log/") != std::string::npos) ++count;
    }
    return count;
  }
};

TEST_F(ExceptionHandlerTest, OnlyErrorsAndExceptionsAreSentWithTheirTypeName) {
  struct Case {
    engine::LogType type;
    const char* expectedCatchType;  // nullptr: nothing is sent
  };
  const Case cases[] = {
      {engine::LogType::Error, "Error"},     {engine::LogType::Exception, "Exception"},
      {engine::LogType::Warning, nullptr},   {engine::LogType::Log, nullptr},
      {engine::LogType::Assert, nullptr},
  };
  engine::LogCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::LogTypeName(c.type)));
    const int before = Uploads();
    engine::Log::Write(c.type, "boom", "at Plane.Fly\nat Board.Update");
    if (c.expectedCatchType == nullptr) {
      EXPECT_EQ(Uploads(), before);
      continue;
    }
    ASSERT_EQ(Uploads(), before + 1);
    const engine::Json data = LastBody()["data"];
    EXPECT_EQ(data["log_type"], "exception");
    EXPECT_EQ(data["catch_log_type"], c.expectedCatchType);
    EXPECT_EQ(data["log_string"], "boom");
    EXPECT_EQ(data["stack_trace"], "at Plane.Fly\nat Board.Update");
  }
}

TEST_F(ExceptionHandlerTest, WithoutAUserIdNothingIsSentButTheSaveReachesTheDisk) {
  CommonDataManager::Instance().SetUserID("");
  CommonDataManager::Instance().SetVersionCode("9.9.9");
  engine::LogCapture quiet;
  engine::Log::Error("boom");
  EXPECT_EQ(Uploads(), 0);

  KillAndRestart();
  EXPECT_EQ(CommonDataManager::Instance().VersionCode(), "9.9.9");
}

// A transport that reports a fault while it takes a request, as a network
// layer going down might.
class FailingTransport : public engine::FakeHttpTransport {
 public:
  void Start(engine::HttpRequestId id, const engine::HttpRequest& request, Completion done) override {
    engine::Log::Error("the network is down");
    FakeHttpTransport::Start(id, request, std::move(done));
  }
};

// What is logged while an upload is handed over is not uploaded again:
// offline, each failing upload would otherwise start the next.
TEST_F(ExceptionHandlerTest, AnUploadNeverFeedsItself) {
  auto failing = std::make_shared<FailingTransport>();
  engine::HttpClient::UseTransport(failing);
  engine::LogCapture quiet;

  engine::Log::Error("boom");
  for (int i = 0; i < 5; ++i) Host().Step();

  ASSERT_EQ(failing->Requests().size(), 1u);
  EXPECT_TRUE(quiet.Contains(engine::LogType::Error, "the network is down"));
}

}  // namespace

// The social log-in over a new start of the real game: the SDK restores the
// log-in it kept in the data folder, the sign-in of a bound account keeps
// the name and the picture of the bind, and the resume sends nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/resource/DataFolder.h"
#include "foundation/save/CommonDataManager.h"
#include "online/BackendSettings.h"
#include "online/FacebookManager.h"
#include "platform/social/SocialSdk.h"
#include "support/StartupFixture.h"
#include "support/TempDir.h"

namespace {

using platform::SocialSdk;

constexpr const char* kPicture = "https://graph.facebook.com/1042/picture?type=large";

class SocialLoginNextStartTest : public testing_support::StartupFixture {
 protected:
  SocialLoginNextStartTest() : earlierRoot(engine::DataFolder::Root()) {
    engine::DataFolder::SetRoot(data.Path());
    engine::HttpClient::UseTransport(transport);
    SocialSdk::KeepLoginIn(SocialSdk::kLoginFile);
  }
  ~SocialLoginNextStartTest() override {
    SocialSdk::KeepLoginIn(std::nullopt);
    SocialSdk::Reset();
    engine::HttpClient::UseTransport(nullptr);
    engine::DataFolder::SetRoot(earlierRoot);
  }

  // What the run before left: the SDK's log-in, kept for an hour more, and
  // the saves of an account bound to social account 1042.
  void AnEarlierRunBoundTheAccount() {
    const std::int64_t local = clock->LocalMillis() / 1000 + 3600;
    const std::int64_t utc = clock->UtcMillis() / 1000 + 3600;
    SocialSdk::SetCurrentAccessToken(SocialSdk::AccessToken{"simfb:1042:" + std::to_string(utc), local, "1042"});
    SocialSdk::Reset();
    CommonDataManager& saved = CommonDataManager::Instance();
    saved.SetUserID("skyport_1001");
    saved.SetUserName("Rita Alvarez");
    saved.SetFBHeadUrl(kPicture);
    saved.SetFbSyncServer(false);
  }
  int SocialRequests() const {
    int count = 0;
    for (const engine::HttpRequest& request : transport->Requests()) {
      count += request.body.find("sns_account") != std::string::npos;
    }
    return count;
  }

  testing_support::TempDir data;
  std::filesystem::path earlierRoot;
  std::shared_ptr<engine::FakeHttpTransport> transport = std::make_shared<engine::FakeHttpTransport>();
};

TEST_F(SocialLoginNextStartTest, TheKeptLogInNameAndPictureHoldAndTheResumeSendsNothing) {
  AnEarlierRunBoundTheAccount();
  Boot();
  host.RunFor(1.0);
  signIn.Succeed(R"({"user": {"user_id": "skyport_1001", "user_name": "Captain_1001",
                    "sns_profile": "{\"id\": \"1042\", \"name\": \"Rita Alvarez\"}"}})");
  host.RunFor(2.0);
  host.PauseFor(30);
  host.RunFor(2.0);

  EXPECT_TRUE(FacebookManager::Instance().IsFacebookLoggedIn()) << "the settings offer the log-out";
  const CommonDataManager& saved = CommonDataManager::Instance();
  EXPECT_EQ(saved.UserName(), "Rita Alvarez");
  EXPECT_EQ(saved.FBHeadUrl(), kPicture);
  EXPECT_GE(SocialSdk::Received().activations, 1) << "the resume looked";
  EXPECT_EQ(SocialSdk::Received().refreshes, 0);
  EXPECT_EQ(SocialRequests(), 0) << "a valid token needs no bind";
}

}  // namespace

// The social log-in in the real game, headless, against the stub backend in
// this process: the login sheet chooses an account, the stub binds it to the
// player, the name and the picture come back (the picture from the stub,
// the run's picture host), and the log-out unbinds it again.
#include <gtest/gtest.h>

#include "StubGameFixture.h"
#include "foundation/save/CommonDataManager.h"
#include "online/FacebookHeadManager.h"
#include "online/FacebookManager.h"
#include "platform/social/SocialSdk.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using platform::SocialSdk;

class SocialLoginScenarioTest : public social_testing::StubGameFixture {};

TEST_F(SocialLoginScenarioTest, AChosenAccountIsBoundShowsItsNameAndPictureAndTheLogOutUnbindsIt) {
  Boot();
  CommonDataManager& common = CommonDataManager::Instance();
  ASSERT_TRUE(StepUntil([&] { return !common.UserID().empty(); })) << "signed in at the stub";
  FacebookHeadManager::Picture picture;
  bool loggedOut = false;
  auto& bus = Varkel::NotificationController::Instance();
  bus.RegisterNotify(NotifyConst::CMD_FACEBOOK_HEAD_SHOW, Varkel::NotificationDelegate([&](const Varkel::Notification& n) {
                       if (std::any_cast<std::string>(n.param.at(0)) == common.UserID()) {
                         picture = std::any_cast<FacebookHeadManager::Picture>(n.param.at(1));
                       }
                     }));
  bus.RegisterNotify(NotifyConst::CMD_FACEBOOK_LOG_OUT,
                     Varkel::NotificationDelegate([&](const Varkel::Notification&) { loggedOut = true; }));

  ASSERT_TRUE(SocialSdk::IsInitialized()) << "by the loggers at start-up";
  // The device clock of the fixture lies in the past of the stub's, which checks the expiry.
  SocialSdk::SetTokenLifetimeSeconds(20LL * 365 * 24 * 3600);
  SocialSdk::ScriptLogin({SocialSdk::Outcome::Choose, "1042", 0.5});
  FacebookManager::Instance().Login(LoginFrom::Setting);
  ASSERT_TRUE(StepUntil([&] { return !common.FBHeadUrl().empty(); })) << "bound";
  EXPECT_FALSE(common.FbSyncServer());
  EXPECT_EQ(common.UserName(), "Rita Alvarez");
  EXPECT_EQ(common.FBHeadUrl(), stub->Address() + "/1042/picture?type=large");

  EXPECT_EQ(FacebookHeadManager::Instance().GetFBHead(common.UserID()), nullptr);
  ASSERT_TRUE(StepUntil([&] { return picture != nullptr; })) << "the stub's picture";
  EXPECT_EQ(picture->Width(), 96);

  FacebookManager::Instance().Logout();
  ASSERT_TRUE(StepUntil([&] { return loggedOut; }));
  EXPECT_EQ(common.FBHeadUrl(), "");
  EXPECT_FALSE(FacebookManager::Instance().IsFacebookLoggedIn());
}

}  // namespace

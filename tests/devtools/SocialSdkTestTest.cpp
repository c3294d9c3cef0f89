/*
 * Walks the social SDK test scene through log-in, share and log-out by tapping its buttons. Each
 * step is judged by the text of the status label, so the steps build on one another and their
 * order matters.
 */
#include "devtools/SocialSdkTest.h"

#include <gtest/gtest.h>

#include "devtools/DevScenes.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "platform/social/SocialSdk.h"

namespace {

using platform::SocialSdk;

class SocialSdkTestScene : public testing::Test {
 protected:
  SocialSdkTestScene() {
    devtools::DevScenes::Register(host.runtime().Scenes());
    // An ASSERT macro returns from its function and cannot be used in a constructor, so a failed
    // boot is recorded here and the set-up carries on.
    EXPECT_TRUE(host.Boot(devtools::SocialSdkTest::kSceneName));
    host.Step(3);
  }
  void Tap(const std::string& button) {
    engine::GameObject* object = engine::GameObject::Find(button);
    // Leaves only this helper when the button is missing; the test itself runs on to its next
    // check.
    ASSERT_NE(object, nullptr) << button;
    host.Tap(engine::Screen::WorldToScreen(object->transform().WorldPosition()));
    host.Step(2);
  }
  static std::string Status() { return engine::GameObject::Find("Status")->GetComponent<engine::Label>()->Text(); }

  engine::HeadlessHost host;
};

TEST_F(SocialSdkTestScene, ItsButtonsLogInShareAndLogOutThroughTheSheets) {
  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_NE(Status().find("Nobody is logged in"), std::string::npos);

  // The script must be in place before the tap, since the log-in takes its outcome and user id
  // from it.
  SocialSdk::ScriptLogin({SocialSdk::Outcome::Choose, "1045"});
  Tap("LogIn");
  EXPECT_NE(Status().find("1045"), std::string::npos) << Status();
  EXPECT_NE(Status().find("log-in success"), std::string::npos) << Status();
  EXPECT_EQ(Status().find("simfb:"), std::string::npos) << "the token itself is never shown";

  Tap("Share");
  EXPECT_NE(Status().find("share cancelled"), std::string::npos) << "no script: the sheet ends cancelled";

  Tap("LogOut");
  EXPECT_NE(Status().find("Nobody is logged in"), std::string::npos);
}

}  // namespace

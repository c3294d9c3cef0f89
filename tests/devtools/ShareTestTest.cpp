/*
 * Drives the share test scene with scripted outcomes from the simulated social SDK and checks the
 * status it shows. The first test goes through the real button and label, while the second hands
 * results straight to HandleResult to reach combinations that the button does not produce here.
 */
#include "devtools/ShareTest.h"

#include <gtest/gtest.h>

#include <optional>

#include "devtools/DevScenes.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"

namespace {

using platform::SocialSdk;

TEST(ShareTestScene, TheButtonSharesTheSampleLinkBareAndTheLabelTellsHowItEnded) {
  engine::Prefs::UseMemory();
  engine::HeadlessHost host;
  devtools::DevScenes::Register(host.runtime().Scenes());
  ASSERT_TRUE(host.Boot(devtools::ShareTest::kSceneName));
  host.Step(3);
  engine::GameObject* button = engine::GameObject::Find("ShareButton");
  ASSERT_NE(button, nullptr);
  auto* status = engine::GameObject::Find("Status")->GetComponent<engine::Label>();

  const std::pair<SocialSdk::Outcome, const char*> outcomes[] = {
      {SocialSdk::Outcome::Choose, "Success - Check log for details"},
      {SocialSdk::Outcome::Cancel, "Cancelled - Check log for details"},
      {SocialSdk::Outcome::Fail, "Error - Check log for details"},
  };
  for (const auto& [outcome, text] : outcomes) {
    // The outcome has to be scripted before the tap that opens the share. The run afterwards gives
    // the result time to arrive and the label time to follow.
    SocialSdk::ScriptShare({outcome, "", 0.5});
    host.Tap(engine::Screen::WorldToScreen(button->transform().WorldPosition()));
    host.RunFor(1.0);
    EXPECT_EQ(status->Text(), text);
  }
  ASSERT_EQ(SocialSdk::Received().shares.size(), 3u);
  const auto& shared = SocialSdk::Received().shares.front();
  // Only the link is filled in. Title, description and photo must reach the SDK empty.
  EXPECT_EQ(shared.contentUrl, "https://skyportmerge.example/play");
  EXPECT_EQ(shared.contentTitle, "");
  EXPECT_EQ(shared.contentDescription, "");
  EXPECT_EQ(shared.photoUrl, "");
}

TEST(ShareTestScene, AResultWithNothingToTellLeavesTheLastStatus) {
  struct Case {
    const char* name;
    std::optional<SocialSdk::ShareResult> result;
    const char* status;
  };
  // The cases fix the precedence. An error is reported even though a raw result came with it, and
  // a result that is neither cancelled nor failed counts as success only with a raw result; a post
  // id alone leaves the status as it was.
  const Case cases[] = {
      {"no result", std::nullopt, "before"},
      {"an error", SocialSdk::ShareResult{false, "boom", "", "{}"}, "Error - Check log for details"},
      {"cancelled", SocialSdk::ShareResult{true, "", "", ""}, "Cancelled - Check log for details"},
      {"no raw result", SocialSdk::ShareResult{false, "", "p_1", ""}, "before"},
      {"a raw result", SocialSdk::ShareResult{false, "", "p_1", "{\"postId\":\"p_1\"}"}, "Success - Check log for details"},
  };
  for (const Case& c : cases) {
    devtools::ShareTest test;
    test.Status = "before";
    // An empty optional becomes a null pointer, which HandleResult must accept.
    test.HandleResult(c.result ? &*c.result : nullptr);
    EXPECT_EQ(test.Status, c.status) << c.name;
  }
}

}  // namespace

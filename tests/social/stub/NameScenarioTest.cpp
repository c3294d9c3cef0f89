// The name window in the real game against the stub backend running in
// this process: a name the stub's service refuses brings the old name back,
// a name it takes is stored on both sides.
#include <gtest/gtest.h>

#include "StubGameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "foundation/save/CommonDataManager.h"
#include "ui/GameUIUtils.h"

namespace {

using Varkel::WindowID;

class NameScenarioTest : public social_testing::StubGameFixture {
 protected:
  static engine::GameObject* InWindow(const std::string& name) {
    engine::GameObject* window = GameUIUtils::GetWindowObject(WindowID::WindowID_NameSettingView);
    engine::Transform* found = window != nullptr ? window->transform().FindDeep(name) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  // Opens the window, types the name and taps the button; false when the
  // window or its parts are not there.
  bool Rename(const std::string& name) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_NameSettingView);
    host.RunFor(0.5);
    engine::GameObject* field = InWindow("_InputField");
    engine::GameObject* submit = InWindow("_SubmitBtn");
    if (field == nullptr || submit == nullptr) return false;
    field->GetComponent<engine::InputField>()->SetValue(name);
    host.Tap(engine::Screen::WorldToScreen(submit->transform().WorldPosition()));
    host.Step();
    return true;
  }
  std::string StubsName() {
    const auto accounts = Control("/stub/accounts");
    if (!accounts) return "<no answer>";
    for (const auto& account : (*accounts)["accounts"]) {
      if (account["user_id"] == CommonDataManager::Instance().UserID()) return account["user_name"].get<std::string>();
    }
    return "<no account>";
  }
};

TEST_F(NameScenarioTest, ARefusedNameComesBackAndATakenOneIsStoredOnBothSides) {
  Boot();
  CommonDataManager& common = CommonDataManager::Instance();
  ASSERT_TRUE(StepUntil([&] { return !common.UserID().empty(); })) << "signed in at the stub";
  ASSERT_TRUE(StepUntil([] {
    return !GameUIUtils::IsShowWindow(WindowID::WindowID_SplashView) && GameUIUtils::WindowsQueue().empty() &&
           !GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView);
  }));
  const std::string before = common.UserName();
  ASSERT_EQ(StubsName(), before);

  // The game's word list lets it pass; the stub's service refuses it.
  // (The stub may answer within the tap's frame: the name stored meanwhile is
  // checked against the scripted backend.)
  ASSERT_TRUE(Rename("SkyportAce"));
  ASSERT_TRUE(StepUntil([] { return !GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView); }));
  EXPECT_EQ(common.UserName(), before);
  EXPECT_EQ(StubsName(), before);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_NameSettingView)) << "the player may try again";

  GameUIUtils::OnCloseWindow(WindowID::WindowID_NameSettingView);
  host.RunFor(0.5);
  ASSERT_TRUE(Rename("Rita Sky"));
  ASSERT_TRUE(StepUntil([] { return !GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView); }));
  EXPECT_EQ(common.UserName(), "Rita Sky");
  EXPECT_EQ(StubsName(), "Rita Sky");
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_NameSettingView));
}

}  // namespace

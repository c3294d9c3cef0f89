/*
 * Boots the game through StartupFixture and checks which objects exist, first in the main scene
 * and then after a switch to level_3. The second test takes the window manager pointer before the
 * switch and compares it afterwards, so it covers both that the instance survives and that no
 * duplicate is created next to it.
 */
#include <gtest/gtest.h>

#include "board/SceneSwitch.h"
#include "support/StartupFixture.h"
#include "game/GameControllor.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIRoot.h"
#include "foundation/scene/LevelManager.h"
#include "rewards/OfflineMoneyManager.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/UICenterMasterManager.h"

namespace {

using testing_support::StartupFixture;
using Varkel::UICenterMasterManager;

class GameScenesTest : public StartupFixture {
 protected:
  static int RootsNamed(engine::HeadlessHost& host, const std::string& name) {
    int count = 0;
    // Destroyed roots are skipped, so an object that is still listed after its destruction does
    // not count as a duplicate.
    for (const auto& root : host.runtime().Roots()) count += root->Name() == name && !root->IsDestroyed() ? 1 : 0;
    return count;
  }
};

TEST_F(GameScenesTest, TheMainSceneHoldsTheUiRootTheWindowManagerSoundAndTheStartUp) {
  Boot();

  engine::GameObject* uiRoot = engine::GameObject::Find("UI Root");
  ASSERT_NE(uiRoot, nullptr);
  EXPECT_NE(uiRoot->GetComponent<engine::UIRoot>(), nullptr);
  // At 2/1920, about 0.00104, a width of 1920 local units spans 2 units in the parent's space.
  EXPECT_FLOAT_EQ(uiRoot->transform().LocalScale().x, 2.0f / 1920.0f);
  EXPECT_NE(uiRoot->transform().Find("Camera"), nullptr);
  ASSERT_NE(UICenterMasterManager::Instance(), nullptr);
  EXPECT_EQ(UICenterMasterManager::Instance()->UIRoot(), uiRoot);
  EXPECT_NE(UICenterMasterManager::Instance()->UINormalWindowRoot(), nullptr);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_FLOAT_EQ(SoundManager::Instance().volume, 0.8f);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<OfflineMoneyManager>().size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<Orvo::Tarrow::Execute::GameControllor>().size(), 1u);
}

TEST_F(GameScenesTest, AnEventSceneKeepsTheOneWindowManagerAndOpensItsMainWindow) {
  Boot();
  host.Step();
  UICenterMasterManager* windows = UICenterMasterManager::Instance();

  SceneSwitch::SwitchSences(LevelManager::LevelId::level_3);
  // The scene name and the main window are checked only after five frames, not straight after the
  // call.
  host.Step(5);

  ASSERT_EQ(engine::SceneManager::Current().ActiveSceneName(), "WarEventScene");
  EXPECT_EQ(UICenterMasterManager::Instance(), windows);
  // This counts roots by name, while the next checks count components by type, so a second manager
  // under another name would also show.
  EXPECT_EQ(RootsNamed(host, "UI Root"), 1);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<UICenterMasterManager>().size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<OfflineMoneyManager>().size(), 1u);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_MainView));
}

}  // namespace

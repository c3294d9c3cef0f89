/*
 * Drives a component singleton through a headless host to show which object it ends up on.
 * Instance() uses a component already in the scene, else completes an object bearing the type's
 * name, else creates one; in the last two cases the object is made persistent and survives a scene
 * load. Each test boots the first scene, which may place objects, and then asks for the instance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "foundation/MonoSingleton.h"
#include "ui/VarkelSingletons.h"

using engine::GameObject;

namespace {

class SoundDesk : public MonoSingleton<SoundDesk> {};

// Boots an empty start scene and offers a second one to load.
class MonoSingletonTest : public testing::Test {
 protected:
  void SetUp() override {
    // The hook is read when the scene is built, not here, so a test may set it at any time before
    // Boot().
    host.runtime().Scenes().Register("First", [this] {
      if (placeInScene) placeInScene();
    });
    host.runtime().Scenes().Register("Second", [] {});
  }

  // ASSERT_TRUE leaves this helper only, so after a failed boot the test body still goes on.
  void Boot() { ASSERT_TRUE(host.Boot("First")); }

  void LoadSecond() {
    ASSERT_NE(host.runtime().Scenes().LoadScene("Second"), nullptr);
    host.Step(2);
  }

  engine::HeadlessHost host;
  std::function<void()> placeInScene;
};

TEST_F(MonoSingletonTest, CreatesAnObjectNamedAfterTheTypeAndKeepsItAcrossLoads) {
  Boot();
  SoundDesk& desk = SoundDesk::Instance();
  EXPECT_EQ(desk.gameObject().Name(), "SoundDesk");
  EXPECT_EQ(desk.gameObject().GetComponents<SoundDesk>().size(), 1u);
  EXPECT_TRUE(desk.gameObject().IsPersistent());

  LoadSecond();
  EXPECT_EQ(&SoundDesk::Instance(), &desk);
  EXPECT_EQ(GameObject::FindObjectsOfType<SoundDesk>().size(), 1u);
}

TEST_F(MonoSingletonTest, CompletesAnExistingObjectOfThatNameAndKeepsIt) {
  placeInScene = [] { GameObject::Create("SoundDesk"); };
  Boot();
  GameObject* placed = GameObject::Find("SoundDesk");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(&SoundDesk::Instance().gameObject(), placed);
  EXPECT_TRUE(placed->IsPersistent());
  LoadSecond();
  EXPECT_EQ(&SoundDesk::Instance().gameObject(), placed);
}

// The component is adopted with its object's name and persistence untouched, so the load destroys
// it and the next Instance() builds a persistent one. The reference taken before the load must not
// be used after it.
TEST_F(MonoSingletonTest, AHandPlacedComponentIsUsedAsItIsAndDiesWithItsScene) {
  placeInScene = [] { GameObject::Create("Speakers")->AddComponent<SoundDesk>(); };
  Boot();
  SoundDesk& placed = SoundDesk::Instance();
  EXPECT_EQ(placed.gameObject().Name(), "Speakers");
  EXPECT_FALSE(placed.gameObject().IsPersistent());
  EXPECT_EQ(GameObject::Find("SoundDesk"), nullptr);

  LoadSecond();
  SoundDesk& fresh = SoundDesk::Instance();
  EXPECT_EQ(fresh.gameObject().Name(), "SoundDesk");
  EXPECT_TRUE(fresh.gameObject().IsPersistent());
}

TEST_F(MonoSingletonTest, WithTwoPlacedComponentsTheFirstFoundWinsAndNothingIsCreated) {
  placeInScene = [] {
    GameObject::Create("A")->AddComponent<SoundDesk>();
    GameObject::Create("B")->AddComponent<SoundDesk>();
  };
  Boot();
  EXPECT_EQ(SoundDesk::Instance().gameObject().Name(), "A");
  EXPECT_EQ(GameObject::FindObjectsOfType<SoundDesk>().size(), 2u);
  EXPECT_EQ(GameObject::Find("SoundDesk"), nullptr);
}

class Panel : public Varkel::MonoSingleton<Panel> {};

// Panel sits in an unnamed namespace, and nothing of that may show in the object's name.
TEST_F(MonoSingletonTest, TheUiFrameworkCopyNamesItsObjectAfterTheSimpleTypeName) {
  Boot();
  EXPECT_EQ(Panel::Instance().gameObject().Name(), "Panel");
}

}  // namespace

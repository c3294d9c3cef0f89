/*
 * Drives scene loading through a headless host and checks when a swap happens and in what order. A
 * scene is registered as a name plus a build callback; Boot brings up the first one, LoadScene
 * only queues the next, and host.Step runs the frames in which the swap takes place. Callbacks
 * append to a journal owned by the test, so teardown, building and completion can be compared as
 * one ordered list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "support/EventRecorder.h"

using engine::GameObject;
using testing::ElementsAre;

namespace {

// Notes which scene was active when it was torn down.
class SceneWitness : public engine::Component {
 public:
  std::vector<std::string>* journal = nullptr;

 protected:
  // Reads the active name during teardown, so the entry tells which scene still counted as current
  // at that moment. The journal pointer is used unchecked and must be set before the object is
  // destroyed.
  void OnDestroy() override {
    journal->push_back("destroyed in " + engine::SceneManager::Current().ActiveSceneName());
  }
};

TEST(SceneManager, LoadSwapsAtTheEndOfALaterFrameInTheDocumentedOrder) {
  // Declared before the host so that it outlives it: locals are destroyed in reverse order, and
  // the callbacks registered below refer to this vector.
  std::vector<std::string> journal;
  engine::HeadlessHost host;
  auto& scenes = host.runtime().Scenes();
  scenes.Register("Old", [&] { GameObject::Create("OldThing")->AddComponent<SceneWitness>()->journal = &journal; });
  scenes.Register("New", [&] {
    journal.push_back("building while " + engine::SceneManager::Current().ActiveSceneName());
    GameObject::Create("NewThing");
  });
  GameObject* keeper = GameObject::Create("Keeper");
  engine::DontDestroyOnLoad(*keeper);
  ASSERT_TRUE(host.Boot("Old"));
  EXPECT_EQ(scenes.ActiveSceneName(), "Old");

  auto load = scenes.LoadScene("New");
  ASSERT_NE(load, nullptr);
  bool completed = false;
  (void)load->completed.Add([&] { completed = true; });
  EXPECT_NE(GameObject::Find("OldThing"), nullptr);  // not inside the call

  // One frame is enough for the swap. The old object goes while "Old" is still the active name,
  // and the build callback already sees "New".
  host.Step();
  EXPECT_THAT(journal, ElementsAre("destroyed in Old", "building while New"));
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(completed);
  EXPECT_EQ(GameObject::Find("OldThing"), nullptr);
  EXPECT_NE(GameObject::Find("NewThing"), nullptr);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST(SceneManager, ALoadReplacedBeforeItSwappedEndsAsSupersededAndOnlyTheLastIsBuilt) {
  std::vector<std::string> journal;
  engine::HeadlessHost host;
  auto& scenes = host.runtime().Scenes();
  for (const char* name : {"Start", "First", "Second"}) {
    // The name is captured by value because the loop variable is gone when the callback runs; the
    // literal it points to stays valid.
    scenes.Register(name, [&journal, name] { journal.push_back(std::string("built ") + name); });
  }
  ASSERT_TRUE(host.Boot("Start"));
  // Booting has already journaled "built Start".
  journal.clear();

  auto first = scenes.LoadScene("First");
  (void)first->completed.Add([&] { journal.push_back("first completed"); });
  auto second = scenes.LoadScene("Second");
  (void)second->completed.Add([&] { journal.push_back("second completed"); });
  // Checked before any frame has run: the second LoadScene itself finishes the first load and
  // fires its completed event.
  EXPECT_TRUE(first->isDone);
  EXPECT_TRUE(first->superseded);
  EXPECT_FALSE(second->isDone);

  // More frames than one swap needs, so that a late build of "First" would show up in the journal.
  host.Step(3);
  EXPECT_THAT(journal, ElementsAre("first completed", "built Second", "second completed"));
  EXPECT_FALSE(second->superseded);
  EXPECT_EQ(scenes.ActiveSceneName(), "Second");
}

TEST(SceneManager, UnknownSceneIsRefused) {
  engine::HeadlessHost host;
  engine::LogCapture log;
  EXPECT_EQ(host.runtime().Scenes().LoadScene("Nowhere"), nullptr);
  EXPECT_FALSE(host.Boot("Nowhere"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Nowhere"));
}

}  // namespace

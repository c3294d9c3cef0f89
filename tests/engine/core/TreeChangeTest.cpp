// Callbacks may change the tree in any way, tear-down callbacks included, and
// nothing dangles. These cases are also run under the sanitizers (build with
// -DSANITIZE=ON), where a dangling access fails them outright.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "support/EventRecorder.h"
#include "support/ScriptedRecorder.h"

using engine::Component;
using engine::GameObject;
using testing::ElementsAre;
using testing_support::EventRecorder;
using testing_support::HookScripts;
using testing_support::ScriptedRecorder;

namespace {

// Every case creates its objects through the static GameObject::Create, so the host has to exist
// first; the recorders keep a pointer to the journal and still write to it while the host tears
// them down.
class TreeChange : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the host, which quits on destruction
  engine::HeadlessHost host{{.frameDelta = 0.02f}};
};

// The dying object is "A" (recorders "a" and "b") with the child "C"
// (recorder "c"); the scripts of a case change the tree while it dies.
struct DyingTreeCase {
  const char* name;
  // A function instead of ready-made scripts, so that a hook can hand the journal to recorders it
  // creates halfway through the tear-down.
  std::function<HookScripts(std::vector<std::string>*)> aScripts;
  std::function<HookScripts(std::vector<std::string>*)> cScripts;
  // The complete journal of one DestroyImmediate call, compared entry by entry, so a callback that
  // runs twice or out of order fails the case.
  std::vector<std::string> expected;
  std::vector<const char*> goneObjects;
};

// Without scripts the order is child first, then the components of the object as they were added,
// with OnDisable and OnDestroy of one finished before the next begins. Whatever joins during the
// tear-down is picked up after the components already there.
TEST_F(TreeChange, TearDownCallbacksMayChangeTheDyingTree) {
  const auto none = [](std::vector<std::string>*) { return HookScripts{}; };
  const DyingTreeCase cases[] = {
      {"OnDisable destroys a sibling component at once",
       [](std::vector<std::string>*) {
         // Index 1 is "b", since "a" was added first. Both callbacks of "b" run nested inside
         // a.OnDisable, and the outer walk must then go from "a" to its end without visiting "b"
         // again.
         return HookScripts{.onDisable = [](Component& self) {
           engine::Runtime::Current().DestroyImmediate(*self.gameObject().Components()[1]);
         }};
       },
       none,
       {"c.OnDisable", "c.OnDestroy", "a.OnDisable", "b.OnDisable", "b.OnDestroy", "a.OnDestroy"},
       {"A", "C"}},
      {"OnDestroy creates a child under the dying object: it dies with it",
       [](std::vector<std::string>* journal) {
         // The child "C" is already gone by now, so the object has to look for children again
         // after its own components: "late" wakes up inside a.OnDestroy and is torn down after
         // "b".
         return HookScripts{.onDestroy = [journal](Component& self) {
           GameObject::Create("Late", &self.gameObject())->AddComponent<EventRecorder>(journal, "late");
         }};
       },
       none,
       {"c.OnDisable", "c.OnDestroy", "a.OnDisable", "a.OnDestroy", "late.Awake", "late.OnEnable", "b.OnDisable",
        "b.OnDestroy", "late.OnDisable", "late.OnDestroy"},
       {"A", "C", "Late"}},
      {"OnDisable adds a component to the dying object: it dies with it",
       [](std::vector<std::string>* journal) {
         // The list of components grows while it is being walked. "added" gets Awake and OnEnable
         // before a.OnDestroy runs, and its own tear-down comes after that of "b".
         return HookScripts{.onDisable = [journal](Component& self) {
           self.gameObject().AddComponent<EventRecorder>(journal, "added");
         }};
       },
       none,
       {"c.OnDisable", "c.OnDestroy", "a.OnDisable", "added.Awake", "added.OnEnable", "a.OnDestroy", "b.OnDisable",
        "b.OnDestroy", "added.OnDisable", "added.OnDestroy"},
       {"A", "C"}},
      {"OnDestroy moves a live object under the dying one: it dies with it",
       [](std::vector<std::string>*) {
         // "Outside" was awake long before, so only its OnDisable and OnDestroy appear, after
         // those of "b".
         return HookScripts{.onDestroy = [](Component& self) {
           GameObject::Find("Outside")->transform().SetParent(&self.transform());
         }};
       },
       none,
       {"c.OnDisable", "c.OnDestroy", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "o.OnDisable",
        "o.OnDestroy"},
       {"A", "C", "Outside"}},
      {"OnDestroy of the child moves it out of the dying tree: it stays and dies",
       none,
       [](std::vector<std::string>*) {
         // Changes the parent's list of children while the parent is going through it. The journal
         // is the same as without the move, and "C" cannot be found afterwards even though it left
         // the tree.
         return HookScripts{.onDestroy = [](Component& self) { self.transform().SetParent(nullptr); }};
       },
       {"c.OnDisable", "c.OnDestroy", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"},
       {"A", "C"}},
      {"OnDisable destroys the whole dying object again",
       [](std::vector<std::string>*) {
         // The nested call must neither start a second tear-down nor free the object under the
         // outer one: each callback is still listed once.
         return HookScripts{.onDisable = [](Component& self) { engine::DestroyImmediate(self.gameObject()); }};
       },
       none,
       {"c.OnDisable", "c.OnDestroy", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"},
       {"A", "C"}},
  };
  // All cases share one host and one journal, so each has to remove its objects before the next
  // looks them up by name.
  for (const auto& c : cases) {
    journal.clear();
    GameObject::Create("Outside")->AddComponent<EventRecorder>(&journal, "o");
    GameObject* a = GameObject::Create("A");
    // "a" has to be added before "b": the first case picks its victim by position.
    a->AddComponent<ScriptedRecorder>(&journal, "a", c.aScripts(&journal));
    a->AddComponent<EventRecorder>(&journal, "b");
    GameObject::Create("C", a)->AddComponent<ScriptedRecorder>(&journal, "c", c.cScripts(&journal));
    // Lets the new objects go through a whole frame; clearing afterwards leaves only tear-down
    // entries to compare.
    host.Step();
    journal.clear();

    engine::DestroyImmediate(*a);
    EXPECT_EQ(journal, c.expected) << c.name;
    for (const char* name : c.goneObjects) EXPECT_EQ(GameObject::Find(name), nullptr) << c.name << ": " << name;
    // Nothing of the dead tree is still updated (or read after it was freed).
    journal.clear();
    // Only "Outside" may still write here, in the cases that did not destroy it.
    host.Step(2);
    for (const auto& e : journal) EXPECT_TRUE(e.starts_with("o.")) << c.name << ": " << e;
    // Already null after the case that moves "Outside" under "A"; otherwise it has to go, or the
    // next case would have two objects of that name.
    if (GameObject* outside = GameObject::Find("Outside")) engine::DestroyImmediate(*outside);
  }
}

// Reads its component and object after destroying them, which works only if the destruction is put
// off while the routine is running.
engine::Routine DestroyOwnObjectThenReadIt(Component* self, std::vector<std::string>* journal) {
  // Puts the destruction into a later resumption by the runtime, outside the call that starts the
  // routine.
  co_await engine::NextFrame{};
  engine::DestroyImmediate(self->gameObject());
  journal->push_back("routine still on " + self->gameObject().Name());
}

// Each case destroys something from code that is still running on it, then reads the object's
// name. The journal has to show that read, a LateUpdate and a single OnDestroy, in line with a
// tear-down held back to the end of the frame.
TEST_F(TreeChange, DestroyImmediateOfAnObjectWhoseCallbackIsRunningWaitsForTheEndOfTheFrame) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> arrange;
  };
  const Case cases[] = {
      {"its own Update",
       [this](GameObject& object) {
         object.AddComponent<ScriptedRecorder>(&journal, "a", HookScripts{.update = [this](Component& self) {
                                                 engine::DestroyImmediate(self.gameObject());
                                                 journal.push_back("update still on " + self.gameObject().Name());
                                               }});
       }},
      {"a child's Update destroying its parent",
       [this](GameObject& object) {
         object.AddComponent<EventRecorder>(&journal, "a");
         // The running callback belongs to the child, but the parent would take the child with it,
         // so the destruction of the parent has to wait as well.
         GameObject::Create("Child", &object)
             ->AddComponent<ScriptedRecorder>(&journal, "child", HookScripts{.update = [this](Component& self) {
                                                engine::DestroyImmediate(*self.gameObject().Parent());
                                                journal.push_back("update still on " + self.gameObject().Name());
                                              }});
       }},
      {"its own routine",
       [this](GameObject& object) {
         auto* a = object.AddComponent<EventRecorder>(&journal, "a");
         a->StartRoutine(DestroyOwnObjectThenReadIt(a, &journal));
       }},
      {"a component destroying itself",
       [this](GameObject& object) {
         object.AddComponent<ScriptedRecorder>(&journal, "a", HookScripts{.update = [this](Component& self) {
                                                 // Destroys the component alone, not its object,
                                                 // which is why the check below follows the component
                                                 // and does not look for "A" by name.
                                                 engine::Runtime::Current().DestroyImmediate(self);
                                                 journal.push_back("update still on " + self.gameObject().Name());
                                               }});
       }},
  };
  for (const auto& c : cases) {
    journal.clear();
    GameObject* object = GameObject::Create("A");
    c.arrange(*object);
    // Taken before the frames run; it turns false once the component is destroyed, so it can be
    // tested without touching freed memory.
    const engine::Ref<Component> first(object->Components().front().get());
    // The routine needs the second frame to get past its wait. For the other cases that frame
    // shows that Update does not run again.
    host.Step(2);
    // The object lived on to the end of the frame (LateUpdate included),
    // then went; its tear-down ran once.
    EXPECT_FALSE(first) << c.name;
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& e) { return e.find("still on") != std::string::npos; }),
              1)
        << c.name;
    // Position of the first match, or the journal's size if there is none. A missing LateUpdate
    // therefore fails the comparison, and a missing OnDestroy is caught by the count after it.
    const auto at = [&](const std::string& e) { return std::find(journal.begin(), journal.end(), e) - journal.begin(); };
    EXPECT_LT(at("a.LateUpdate"), at("a.OnDestroy")) << c.name;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), 1) << c.name;
  }
}

// Adds more systems from inside its own phase, enough to move the runtime's
// list of systems in memory.
class SpawningSystem : public engine::EngineSystem {
 public:
  // Counts two phases of the frame, input and the later animate, to tell in which one a new system
  // first takes part.
  struct Probe : engine::EngineSystem {
    int inputs = 0;
    int animates = 0;
    void OnInput() override { ++inputs; }
    void OnAnimate() override { ++animates; }
  };

  void OnInput() override {
    if (spawned) return;
    spawned = true;
    for (int i = 0; i < 64; ++i) {
      auto probe = std::make_unique<Probe>();
      // The plain pointer is taken before ownership moves to the runtime, and can be used as long
      // as the runtime keeps the system.
      probes.push_back(probe.get());
      engine::Runtime::Current().AddSystem(std::move(probe));
    }
  }

  bool spawned = false;
  std::vector<Probe*> probes;
};

TEST_F(TreeChange, AnEngineSystemAddedInsideAPhaseJoinsFromTheNextPhase) {
  auto spawning = std::make_unique<SpawningSystem>();
  SpawningSystem& spawner = *spawning;
  host.runtime().AddSystem(std::move(spawning));
  // One more after the spawner: the phase walks on past it.
  auto tail = std::make_unique<SpawningSystem::Probe>();
  SpawningSystem::Probe& tailProbe = *tail;
  host.runtime().AddSystem(std::move(tail));
  host.Step();
  // "tail" was in the list before the phase began, so it must get its call although 64 systems
  // were added just before its turn.
  EXPECT_EQ(tailProbe.inputs, 1);
  ASSERT_EQ(spawner.probes.size(), 64u);
  for (const auto* probe : spawner.probes) {
    // Added during input, the probes miss that phase but get animate in the same frame: 0 and 1
    // after one step.
    EXPECT_EQ(probe->inputs, 0);
    EXPECT_EQ(probe->animates, 1);
  }
  host.Step();
  EXPECT_EQ(spawner.probes.front()->inputs, 1);
}

}  // namespace

/*
 * Checks which contacts the trigger system reports, to whom and in which fixed step. The boxes
 * carry a ContactRecorder that writes each enter and exit into the fixture's journal, and the
 * tests compare the journal after stepping the host. Motion is swept between steps, so a fast
 * mover still touches what it crosses, while an object placed outright jumps without touching
 * anything between. Other tests cover disabled and destroyed objects, looping paths and objects
 * made in the middle of a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Collider.h"

using engine::Collider;
using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// AddComponent creates the recorders without arguments, so they find the journal through this
// pointer. It must be set before the first contact.
std::vector<std::string>* g_journal = nullptr;

// Notes "<own object> enter <other object> @<fixed step>" for every contact.
class ContactRecorder : public engine::Component, public engine::TriggerReceiver {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider& other) {
    g_journal->push_back(gameObject().Name() + " " + what + " " + other.gameObject().Name() + " @" +
                         std::to_string(engine::Time::FixedStepCount()));
  }
};

// One fixed step per frame.
class Triggers : public ::testing::Test {
 protected:
  // The journal belongs to the fixture, which is new for each test, so the pointer has to be set
  // anew.
  void SetUp() override { g_journal = &journal; }

  // Takes the full size, so {10, 10} at the origin reaches from -5 to 5. Both sides of a pair get
  // a recorder, hence two lines for each contact event.
  GameObject* Box(const std::string& name, engine::Vec2 at, engine::Vec2 size, bool trigger) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetLocalPosition(at);
    auto* c = o->AddComponent<Collider>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    o->AddComponent<ContactRecorder>();
    return o;
  }

  // Motion (as a tween moves), which contacts sweep.
  void MoveTo(GameObject* o, float x) { o->transform().MoveLocalPosition({x, 0.0f}); }

  // At 0.02 s a frame, Step(n) advances the fixed step number in the journal by n.
  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.02f}};
  std::vector<std::string> journal;
};

TEST_F(Triggers, ASlowMoverEntersOnceAndExitsOnceOnBothSides) {
  Box("TrackEnd", {0, 0}, {10, 10}, true);
  GameObject* plane = Box("Plane", {-20, 0}, {2, 2}, false);
  // Step n puts the plane at -20 + 2(n - 1): -6 in step 8, 6 in step 14 and 8 in step 15. The exit
  // is noted in the first step without touch, hence 15.
  for (float x = -20.0f; x <= 20.0f; x += 2.0f) {
    MoveTo(plane, x);
    host.Step(1);
  }
  // x = -6 (step 8) touches the edge at -5; x = 6 (step 14) touches it last.
  EXPECT_THAT(journal, ElementsAre("TrackEnd enter Plane @8", "Plane enter TrackEnd @8", "TrackEnd exit Plane @15",
                                   "Plane exit TrackEnd @15"));
}

TEST_F(Triggers, AFastMoverThatCrossesWithinOneStepStillMakesContact) {
  Box("TrackEnd", {0, 0}, {4, 4}, true);
  GameObject* plane = Box("Plane", {-50, 0}, {1, 1}, false);
  // Lets the system see the plane at -50 first, so that the next step has a motion to sweep.
  host.Step(1);
  MoveTo(plane, 50.0f);  // straight through the trigger between two steps
  host.Step(1);
  // The plane already rests at 50, clear of the trigger, so the contact made by the sweep ends in
  // this step.
  host.Step(1);
  EXPECT_THAT(journal, ElementsAre("TrackEnd enter Plane @2", "Plane enter TrackEnd @2", "TrackEnd exit Plane @3",
                                   "Plane exit TrackEnd @3"));
}

TEST_F(Triggers, AFastMoverPassingBesideATriggerDoesNotTouchIt) {
  Box("TrackEnd", {0, 0}, {4, 4}, true);
  // At y = 10 the plane reaches down to 9.5 and the trigger up to 2, so the swept band passes 7.5
  // above it.
  GameObject* plane = Box("Plane", {-50, 10}, {1, 1}, false);
  host.Step(1);
  // Called directly because MoveTo would set y to 0 and lead the plane through the trigger.
  plane->transform().MoveLocalPosition({50.0f, 10.0f});
  host.Step(2);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Triggers, TwoTriggersMovingTogetherStayInContact) {
  GameObject* a = Box("A", {0, 0}, {2, 2}, true);
  GameObject* b = Box("B", {1, 0}, {2, 2}, true);
  host.Step(1);
  for (int i = 1; i <= 5; ++i) {
    // Both move 100 a step and B stays 1 to the right of A, so the overlap holds. Sweeping one
    // against the other's old place would break the contact and add lines to the journal.
    MoveTo(a, 100.0f * i);
    MoveTo(b, 100.0f * i + 1.0f);
    host.Step(1);
  }
  EXPECT_THAT(journal, ElementsAre("A enter B @1", "B enter A @1"));
}

TEST_F(Triggers, CollidersThatAreNotTriggersMakeNoContact) {
  Box("Wall", {0, 0}, {10, 10}, false);
  Box("Crate", {1, 1}, {2, 2}, false);
  host.Step(3);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Triggers, ADisabledColliderEndsItsContactsWithoutAnExitAndMayEnterAgain) {
  Box("Zone", {0, 0}, {10, 10}, true);
  GameObject* plane = Box("Plane", {0, 0}, {2, 2}, false);
  host.Step(1);
  // Steps 2 and 3 run without the collider and note no exit. The contact is forgotten all the
  // same, so enabling it brings a new enter in step 4.
  plane->GetComponent<Collider>()->SetEnabled(false);
  host.Step(2);
  plane->GetComponent<Collider>()->SetEnabled(true);
  host.Step(1);
  EXPECT_THAT(journal, ElementsAre("Zone enter Plane @1", "Plane enter Zone @1", "Zone enter Plane @4",
                                   "Plane enter Zone @4"));
}

TEST_F(Triggers, ADisabledReceiverHearsNothingWhileTheOtherSideDoes) {
  Box("Zone", {0, 0}, {10, 10}, true);
  GameObject* plane = Box("Plane", {0, 0}, {2, 2}, false);
  // The recorder is disabled but the collider is not, so the contact still forms and the zone is
  // told of it.
  plane->GetComponent<ContactRecorder>()->SetEnabled(false);
  host.Step(1);
  EXPECT_THAT(journal, ElementsAre("Zone enter Plane @1"));
}

TEST_F(Triggers, AContactStartedInAStepIsSeenByTheSystem) {
  GameObject* zone = Box("Zone", {0, 0}, {10, 10}, true);
  GameObject* plane = Box("Plane", {0, 0}, {2, 2}, false);
  auto& system = engine::TriggerSystem::Ensure(host.runtime());
  // The boxes already overlap, but contacts are found in a fixed step, and none has run yet.
  EXPECT_FALSE(system.AreTouching(*zone->GetComponent<Collider>(), *plane->GetComponent<Collider>()));
  host.Step(1);
  // The arguments are swapped against the call above: a contact belongs to the pair, whichever
  // collider is named first.
  EXPECT_TRUE(system.AreTouching(*plane->GetComponent<Collider>(), *zone->GetComponent<Collider>()));
  // Two receivers were told, yet the pair counts as one contact.
  EXPECT_EQ(system.ContactCount(), 1u);
}

TEST_F(Triggers, ADestroyedObjectEndsItsContactsQuietly) {
  Box("Zone", {0, 0}, {10, 10}, true);
  GameObject* plane = Box("Plane", {0, 0}, {2, 2}, false);
  host.Step(1);
  engine::Destroy(*plane);
  host.Step(2);
  EXPECT_THAT(journal, ElementsAre("Zone enter Plane @1", "Plane enter Zone @1"));
  // The contact must be dropped as well as kept out of the journal, or it would refer to a
  // destroyed collider.
  EXPECT_EQ(engine::TriggerSystem::Ensure(host.runtime()).ContactCount(), 0u);
}

TEST_F(Triggers, PlacingAnObjectIsATeleportThatSweepsNothingButMotionIsSwept) {
  struct Case {
    const char* name;
    // Each way takes the plane from -50 to 50, across the trigger at the origin; only the manner
    // of moving differs.
    std::function<void(GameObject& plane)> crossTheTrigger;
    bool touches;
  };
  const Case cases[] = {
      {"motion", [](GameObject& plane) { plane.transform().MoveLocalPosition({50.0f, 0.0f}); }, true},
      {"a position set outright", [](GameObject& plane) { plane.transform().SetLocalPosition({50.0f, 0.0f}); }, false},
      {"a world position set outright", [](GameObject& plane) { plane.transform().SetWorldPosition({50.0f, 0.0f}); },
       false},
      {"a new parent",
       [](GameObject& plane) {
         // Made only in this case and absent from the list of objects below, so the clean-up looks
         // it up by name.
         GameObject* holder = GameObject::Create("Holder");
         holder->transform().SetLocalPosition({100.0f, 0.0f});
         plane.transform().SetParent(&holder->transform());  // keeps its local -50: now at 50
       },
       false},
      {"a parent's position set outright",
       [](GameObject& plane) { plane.transform().Parent()->SetLocalPosition({100.0f, 0.0f}); }, false},
  };
  for (const auto& c : cases) {
    // Drops what the previous case noted, including anything written while its objects were
    // destroyed.
    journal.clear();
    GameObject* zone = Box("TrackEnd", {0, 0}, {4, 4}, true);
    GameObject* plane = Box("Plane", {-50, 0}, {1, 1}, false);
    GameObject* parent = GameObject::Create("Parent");
    // The parent is still at the origin, so the plane stays at -50 until the case moves the parent
    // to 100.
    if (std::string(c.name) == "a parent's position set outright") plane->transform().SetParent(&parent->transform());
    // A Ref can be tested after its object is gone, which the clean-up needs, since destroying a
    // holder or parent may take the plane along.
    const std::vector<engine::Ref<GameObject>> made{zone, plane, parent};
    // Settles the plane at -50, so that a crossing starts from a place the system has seen.
    host.Step(2);
    c.crossTheTrigger(*plane);
    host.Step(2);
    EXPECT_EQ(!journal.empty(), c.touches) << c.name;
    if (GameObject* holder = GameObject::Find("Holder")) engine::DestroyImmediate(*holder);
    for (const auto& o : made) {
      if (o) engine::DestroyImmediate(*o);
    }
  }
}

TEST_F(Triggers, APathStartingOverIsATeleport) {
  // Round three sides of a square about the trigger; every restart jumps
  // across the fourth side, straight over it.
  Box("TrackEnd", {0, 0}, {4, 4}, true);
  GameObject* plane = Box("Plane", {-50, 0}, {1, 1}, false);
  engine::PathOptions options;
  // Straight segments keep the plane 50 away from the trigger's centre on all three sides.
  options.type = engine::PathType::Linear;
  auto path = engine::Tweens::Path(*plane, {{-50, 0}, {-50, 50}, {50, 50}, {50, 0}}, 1.0f, options);
  path->SetLoops(-1, engine::LoopType::Restart);
  path->SetEase(engine::Ease::Linear);
  // At one second a loop this covers five restarts, each a jump from (50, 0) to (-50, 0).
  host.RunFor(5.5);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Triggers, AFastPathStillTouchesATriggerAtItsSeamOncePerLoop) {
  // The trigger sits where the loop ends; a loop takes five fixed steps, so
  // the plane is rarely on the trigger at a step: the motion up to the end
  // and on from the start is swept, only the jump between is not.
  Box("TrackEnd", {0, 0}, {4, 4}, true);
  GameObject* plane = Box("Plane", {60, 0}, {1, 1}, false);
  engine::PathOptions options;
  options.type = engine::PathType::Linear;
  // The loop is 380 long and takes 0.1 s, so the plane covers about 76 in a fixed step, far more
  // than the trigger's width of 4. The restart jumps from the origin to (60, 0).
  auto path = engine::Tweens::Path(*plane, {{60, 0}, {60, 100}, {-60, 100}, {-60, 0}, {0, 0}}, 0.1f, options);
  path->SetLoops(-1, engine::LoopType::Restart);
  path->SetEase(engine::Ease::Linear);
  host.RunFor(1.0);
  int enters = 0;
  // Counts the trigger's side alone, since the plane notes the same contact again.
  for (const auto& e : journal) enters += e.starts_with("TrackEnd enter") ? 1 : 0;
  // Ten loops fit into the second; the last one may end just inside or outside the run, hence the
  // tolerance of one.
  EXPECT_NEAR(enters, 10, 1);
}

TEST_F(Triggers, NoContactReachesAReceiverBeforeItsStart) {
  // A collider made in the input step (a tap's handler) over a trigger
  // touches it from the first fixed step after its Start, in the next frame.
  struct Spawner : engine::EngineSystem {
    std::vector<std::string>* journal = nullptr;
    bool done = false;
    void OnInput() override {
      // The input step comes round every frame, so the flag keeps this to a single object.
      if (done) return;
      done = true;
      GameObject* o = GameObject::Create("Late");
      // With no position set, the object lies at the origin, inside the zone.
      o->AddComponent<Collider>()->SetSize({2, 2});
      struct Noter : engine::Component {
        std::vector<std::string>* journal = nullptr;
        void Start() override { journal->push_back("Late start"); }
      };
      // A local struct cannot reach the variables around it, so the journal is handed over by
      // pointer.
      o->AddComponent<Noter>()->journal = journal;
      o->AddComponent<ContactRecorder>();
    }
  };
  Box("Zone", {0, 0}, {10, 10}, true);
  host.Step(1);
  auto spawner = std::make_unique<Spawner>();
  spawner->journal = &journal;
  // The runtime takes ownership, so the spawner lives on after this test has given it away.
  host.runtime().AddSystem(std::move(spawner));
  // The first of these frames creates the object in its input step and makes no contact. The
  // second runs its Start and then fixed step 3, where the contact is noted.
  host.Step(2);
  EXPECT_THAT(journal, ElementsAre("Late start", "Zone enter Late @3", "Late enter Zone @3"));
}

}  // namespace

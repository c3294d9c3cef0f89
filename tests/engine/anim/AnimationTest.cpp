/*
 * Plays clips on a small object tree and checks the pose and the events frame by frame. The
 * fixture writes the clips as JSON into a temporary asset folder, and the host advances 0.1 s per
 * frame, so a clip started before frame 1 stands at 0.1 s in that frame and at 1 s in frame 10.
 * Events reach a component on the animated object, which notes them with their frame number in a
 * shared journal. Most expectations follow from dividing a key or event time by the frame step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/ComponentRegistry.h"
#include "engine/resource/Instantiate.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Sprite.h"
#include "support/TempDir.h"

using engine::GameObject;
using testing::ElementsAre;

namespace {

// A global, because the component that writes to it is created by type, or by name from a
// template, and cannot be handed the vector. SetUp points it at the current test's journal.
std::vector<std::string>* g_journal = nullptr;

// Handles the events "Begin", "Middle" and "End", noting each with the
// frame it arrived in.
class EventNotes : public engine::Component, public engine::AnimationEventReceiver {
 public:
  // Returns false for any other function name, which tells the caller that the event was not
  // handled here.
  bool OnAnimationEvent(const engine::AnimationEvent& e) override {
    if (e.function != "Begin" && e.function != "Middle" && e.function != "End") return false;
    g_journal->push_back(e.function + "@" + std::to_string(engine::Time::FrameCount()));
    return true;
  }
};

class Clips : public ::testing::Test {
 protected:
  // "Drop" runs 1 s, up to its last key and event, and "Pulse" loops every 0.4 s. Curve paths
  // start below the animated object: "Box/Plane" is a grandchild, and a curve without a path acts
  // on the object itself, so the names created below must match the paths.
  void SetUp() override {
    g_journal = &journal;
    engine::Resources::SetRoot(assets.Path());
    std::filesystem::create_directories(assets.Path() / "Anim");
    Write("Anim/Drop", R"({
      "curves": [
        { "path": "Box", "property": "position", "keys": [[0, [0, 100]], [0.5, [0, 0]]] },
        { "path": "Box/Plane", "property": "active", "keys": [[0, 0], [0.6, 1]] },
        { "path": "Box/Plane", "property": "sprite", "keys": [[0, "plane1"], [0.3, "plane2"]] },
        { "property": "alpha", "keys": [[0, 0], [1, 1]] }
      ],
      "events": [ { "time": 0, "function": "Begin" }, { "time": 0.5, "function": "Middle" },
                  { "time": 1.0, "function": "End" } ]
    })");
    Write("Anim/Pulse", R"({ "loop": true, "length": 0.4,
      "curves": [ { "property": "scale", "keys": [[0, [1, 1]], [0.2, [2, 2]], [0.4, [1, 1]]] } ],
      "events": [ { "time": 0.2, "function": "Middle" } ]
    })");
    root = GameObject::Create("Item");
    root->AddComponent<engine::Sprite>();  // the widget the alpha curve fades
    root->AddComponent<EventNotes>();
    box = GameObject::Create("Box", root);
    plane = GameObject::Create("Plane", box);
    sprite = plane->AddComponent<engine::Sprite>();
  }

  void Write(const std::string& path, const std::string& text) {
    // The path has no extension, just as Load takes it. The temporary stream closes at the end of
    // the statement, so the file is complete before anything reads it.
    std::ofstream(assets.Path() / (path + ".json")) << text;
  }

  // Automatic play is switched off before any clip is added, so a clip starts only when a test
  // calls Play, and the frame numbers can be foretold.
  engine::Animation* AddAnimation() {
    auto* animation = root->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(engine::AnimationClip::Load("Anim/Drop"));
    animation->AddClip(engine::AnimationClip::Load("Anim/Pulse"));
    return animation;
  }

  // Declared before the host and so destroyed after it: the asset folder outlives the runtime that
  // reads from it.
  testing_support::TempDir assets;
  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.1f}};
  std::vector<std::string> journal;
  GameObject* root = nullptr;
  GameObject* box = nullptr;
  GameObject* plane = nullptr;
  engine::Sprite* sprite = nullptr;
};

// The looks fall at 0.1 s, 0.3 s, 0.6 s and well past the end. At 0.3 s alpha is 3 * 0.09 - 2 *
// 0.027 = 0.216, where a straight line would give 0.3. At 0.6 s the box has been at its last key
// since 0.5 s.
TEST_F(Clips, ShowsKeyframedPropertiesOfTheTreeAndHoldsTheEnd) {
  auto* animation = AddAnimation();
  ASSERT_TRUE(animation->Play("Drop"));
  host.Step(1);
  EXPECT_FALSE(plane->ActiveSelf());
  EXPECT_EQ(sprite->SpriteName(), "plane1");
  EXPECT_LT(box->transform().LocalPosition().y, 100.0f);
  host.Step(2);
  EXPECT_EQ(sprite->SpriteName(), "plane2");
  EXPECT_NEAR(root->GetComponent<engine::Sprite>()->Alpha(), 0.216f, 1e-3f) << "smooth from flat ends";
  host.Step(3);
  EXPECT_TRUE(plane->ActiveSelf());
  EXPECT_FLOAT_EQ(box->transform().LocalPosition().y, 0.0f);
  host.Step(10);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(root->GetComponent<engine::Sprite>()->Alpha(), 1.0f);
}

TEST_F(Clips, FiresEachEventOnceAtItsTime) {
  AddAnimation()->Play("Drop");
  // Twice the clip's length, so an event that fired again would show in the journal.
  host.Step(20);
  EXPECT_THAT(journal, ElementsAre("Begin@1", "Middle@5", "End@10"));
}

// Half speed makes each frame worth 0.05 s, so the event at 0.5 s arrives in frame 10 and the one
// at 1 s in frame 20.
TEST_F(Clips, FollowsScaledTime) {
  engine::Time::SetTimeScale(0.5f);
  AddAnimation()->Play("Drop");
  host.Step(30);
  EXPECT_THAT(journal, ElementsAre("Begin@1", "Middle@10", "End@20"));
}

// The event at 0.2 s of a 0.4 s loop falls due at 0.2, 0.6 and 1.0 s, which are frames 2, 6 and
// 10.
TEST_F(Clips, ALoopingClipFiresItsEventsOncePerLoop) {
  auto* animation = AddAnimation();
  animation->Play("Pulse");
  host.Step(10);
  EXPECT_THAT(journal, ElementsAre("Middle@2", "Middle@6", "Middle@10"));
  EXPECT_TRUE(animation->IsPlaying("Pulse"));
  EXPECT_NEAR(root->transform().LocalScale().x, 2.0f, 1e-3f) << "1 s is 0.2 s into the third loop";
}

TEST_F(Clips, PlayingAgainStartsOverAndStopHoldsThePose) {
  auto* animation = AddAnimation();
  animation->Play("Drop");
  // At 0.6 s the plane has just been switched on, so finding it off after the second Play proves
  // that the clip went back to its start.
  host.Step(6);
  animation->Play("Drop");
  host.Step(1);
  EXPECT_FALSE(plane->ActiveSelf());
  animation->Stop();
  const float y = box->transform().LocalPosition().y;
  host.Step(5);
  EXPECT_FLOAT_EQ(box->transform().LocalPosition().y, y);
  // "Begin" fires again in frame 7, the first frame of the second run, and "End" never comes
  // because Stop cut that run short.
  EXPECT_THAT(journal, ElementsAre("Begin@1", "Middle@5", "Begin@7"));
}

TEST_F(Clips, AnEventWithoutAReceiverIsReported) {
  engine::LogCapture log;
  // Removed at once, so that no receiver is left when "Begin" falls due in the first frame.
  engine::Runtime::Current().DestroyImmediate(*root->GetComponent<EventNotes>());
  AddAnimation()->Play("Drop");
  host.Step(2);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "'Begin' on 'Item' has no receiver"));
}

TEST_F(Clips, AnUnknownClipPlaysNothing) {
  engine::LogCapture log;
  auto* animation = AddAnimation();
  EXPECT_FALSE(animation->Play("Missing"));
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(engine::AnimationClip::Load("Anim/Missing"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Anim/Missing"));
}

TEST_F(Clips, ATemplateAnimationPlaysItsDefaultClipWhenEnabled) {
  // The template names its components as text, so the type has to be registered before the
  // template is instantiated.
  engine::ComponentRegistry::Register<EventNotes>("EventNotes");
  Write("Anim/Item", R"({ "name": "Item", "active": false,
    "components": [ { "type": "EventNotes" }, { "type": "Animation", "clips": ["Anim/Pulse", "Anim/Drop"], "clip": "Drop" } ],
    "children": [ { "name": "Box", "children": [ { "name": "Plane" } ] } ] })");
  GameObject* item = engine::Instantiate(engine::Resources::LoadTemplate("Anim/Item"));
  ASSERT_NE(item, nullptr);
  host.Step(3);
  EXPECT_THAT(journal, testing::IsEmpty()) << "inactive: nothing plays";
  item->SetActive(true);
  host.Step(12);
  // The clip starts with the activation after frame 3, so frame 4 stands at 0.1 s, frame 8 at 0.5
  // s and frame 13 at 1 s. "clip" chose "Drop" although "Pulse" is listed first. The fixture's own
  // item has no Animation and adds nothing to the journal.
  EXPECT_THAT(journal, ElementsAre("Begin@4", "Middle@8", "End@13"));
  EXPECT_EQ(item->GetComponent<engine::Animation>()->ClipCount(), 2u);
}

}  // namespace

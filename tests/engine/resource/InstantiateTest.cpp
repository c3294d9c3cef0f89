/*
 * Exercises building object trees from JSON templates and from live objects, with a headless host
 * and a temporary asset folder. The fixture writes the templates and registers the component
 * types, while file-level pointers lead the components' callbacks to buffers the tests can read.
 * That shows when Awake and OnEnable ran and what they saw. The live-copy tests then check which
 * references move over to the clones and which stay put.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/ComponentRegistry.h"
#include "engine/resource/Instantiate.h"
#include "engine/resource/Resources.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

using engine::GameObject;
using testing::ElementsAre;

namespace {

// Points at the running fixture's journal between SetUp and TearDown and is null otherwise, so
// Awake tests it before writing.
std::vector<std::string>* g_journal = nullptr;

// A template component: reads its properties, notes its Awake, and can see
// its sibling child during Awake (the whole tree exists by then).
class Badge : public engine::Component {
 public:
  int level = 0;
  std::string label;
  // ReadProperties leaves both references alone; the live-copy test sets them by hand to see how
  // cloning remaps them.
  engine::Ref<GameObject> icon;
  engine::Ref<Badge> partner;

  void ReadProperties(const engine::Json& props) override {
    // A missing key gives the default, so the Badge on "Hidden", which has neither key, ends up
    // with level 0 and an empty label.
    level = props.value("level", 0);
    label = props.value("label", std::string());
  }

 protected:
  void Awake() override {
    // The search starts at the root, not at this object, so a Badge on "Hidden" can find its
    // sibling "Icon".
    const bool iconExists = transform().Root().FindDeep("Icon") != nullptr;
    if (g_journal) g_journal->push_back(gameObject().Name() + " awake, icon " + (iconExists ? "found" : "missing"));
  }
};

// Copies a Ref it is handed in Awake and in OnEnable, as game code copies
// handles it is given (into lists, lambdas, members).
const engine::Ref<GameObject>* g_handedRef = nullptr;
std::vector<engine::Ref<GameObject>>* g_copiedRefs = nullptr;

class Keeper : public engine::Component {
 protected:
  void Awake() override { Keep(); }
  void OnEnable() override { Keep(); }

 private:
  void Keep() {
    // Both pointers stay null until a test sets them, so Keepers that wake during a test's
    // preparation record nothing.
    if (!g_handedRef || !g_copiedRefs) return;
    engine::Ref<GameObject> copy(*g_handedRef);
    g_copiedRefs->push_back(copy);
  }
};

// The host is declared last and therefore destroyed first, while the journal and the asset folder
// still exist.
class Instantiating : public ::testing::Test {
 protected:
  void SetUp() override {
    g_journal = &journal;
    engine::ComponentRegistry::Register<Badge>("Badge");
    engine::ComponentRegistry::Register<Keeper>("Keeper");
    engine::Resources::SetRoot(assets.Path());
    std::filesystem::create_directories(assets.Path() / "Prefabs");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test loads it.
    std::ofstream(assets.Path() / "Prefabs/PlaneItem.json") << R"({
      "name": "PlaneItem", "tag": "Plane", "layer": 5, "position": [10, 20], "scale": [2, 2],
      "components": [ { "type": "Badge", "level": 7, "label": "Jet" } ],
      "children": [
        { "name": "Icon", "position": [1, 1] },
        { "name": "Hidden", "active": false, "components": [ { "type": "Badge", "enabled": false } ] }
      ]
    })";
    std::ofstream(assets.Path() / "Prefabs/Broken.json") << "{ not json";
  }
  void TearDown() override {
    // The globals outlive the fixture, so they are cleared here to keep a later test from reaching
    // a finished test's journal or locals.
    g_journal = nullptr;
    g_handedRef = nullptr;
    g_copiedRefs = nullptr;
  }

  testing_support::TempDir assets;
  std::vector<std::string> journal;
  engine::HeadlessHost host;
};

TEST_F(Instantiating, ATemplateBuildsItsTreeAndAwakesOnceItIsWhole) {
  GameObject* parent = GameObject::Create("Board");
  GameObject* item = engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/PlaneItem"), parent);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Name(), "PlaneItem(Clone)");
  EXPECT_EQ(item->Parent(), parent);
  EXPECT_EQ(item->Tag(), "Plane");
  EXPECT_EQ(item->Layer(), 5);
  EXPECT_EQ(item->transform().LocalPosition(), engine::Vec2(10, 20));
  auto* badge = item->GetComponent<Badge>();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->level, 7);
  EXPECT_EQ(badge->label, "Jet");
  // The inactive child's component waits for its first activation.
  EXPECT_THAT(journal, ElementsAre("PlaneItem(Clone) awake, icon found"));
  GameObject* hidden = &item->transform().Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden->GetComponent<Badge>()->Enabled());
  hidden->SetActive(true);
  // The second entry appears although that Badge is disabled: Awake waits for its object to become
  // active, not for the component to be enabled.
  EXPECT_THAT(journal, ElementsAre("PlaneItem(Clone) awake, icon found", "Hidden awake, icon found"));
}

TEST_F(Instantiating, MissingOrBrokenTemplatesGiveNothing) {
  engine::LogCapture log;
  EXPECT_EQ(engine::Resources::LoadTemplate("Prefabs/Nope"), nullptr);
  EXPECT_EQ(engine::Resources::LoadTemplate("Prefabs/Broken"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Prefabs/Broken"));
  // The null from a failed load can be passed straight on; Instantiate answers it with null.
  EXPECT_EQ(engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Nope")), nullptr);
  EXPECT_EQ(engine::Resources::LoadText("../etc/passwd"), std::nullopt);
}

TEST_F(Instantiating, ALiveCopyCarriesComponentStateAndRemapsInnerReferences) {
  GameObject* original = GameObject::Create("Plane");
  original->transform().SetLocalPosition({5, 6});
  GameObject* icon = GameObject::Create("Icon", original);
  GameObject* other = GameObject::Create("Other", original);
  auto* badge = original->AddComponent<Badge>();
  auto* otherBadge = other->AddComponent<Badge>();
  badge->level = 12;
  badge->icon = icon;
  badge->partner = otherBadge;
  GameObject* outside = GameObject::Create("Outside");
  // This reference leaves the tree under "Plane", unlike the two on the first Badge, so the copy
  // must keep the same target.
  otherBadge->icon = outside;
  // Drops whatever the originals wrote, so the final count of 2 covers just the Badges on the two
  // clones.
  journal.clear();

  GameObject* copy = engine::Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Plane(Clone)");
  EXPECT_EQ(copy->transform().LocalPosition(), engine::Vec2(5, 6));
  auto* copyBadge = copy->GetComponent<Badge>();
  ASSERT_NE(copyBadge, nullptr);
  EXPECT_EQ(copyBadge->level, 12);
  EXPECT_EQ(copyBadge->icon.Get(), &copy->transform().Find("Icon")->gameObject());
  EXPECT_EQ(copyBadge->partner.Get(), copy->transform().Find("Other")->gameObject().GetComponent<Badge>());
  // References to objects outside the copied tree stay as they were.
  EXPECT_EQ(copyBadge->partner->icon.Get(), outside);
  // Remapping must touch the copy alone; the original still refers to its own icon.
  EXPECT_EQ(badge->icon.Get(), icon);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Instantiating, ARefCopiedDuringTheClonesAwakeKeepsPointingWhereItPointed) {
  GameObject* original = GameObject::Create("Plane");
  GameObject* icon = GameObject::Create("Icon", original);
  original->AddComponent<Keeper>();
  icon->AddComponent<Keeper>();
  // The target lies inside the tree about to be cloned, which is the case where remapping could
  // wrongly catch a Ref that merely gets copied meanwhile.
  const engine::Ref<GameObject> handed(icon);
  std::vector<engine::Ref<GameObject>> copied;
  // Set after the Keepers were added to the originals, so only the clones' callbacks add to the
  // list.
  g_handedRef = &handed;
  g_copiedRefs = &copied;

  GameObject* copy = engine::Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copied.size(), 4u);  // two clones, each an Awake and an OnEnable
  // The copies must still name the original icon, not its clone, since they were made by Keep and
  // are not fields of a cloned component.
  for (const auto& ref : copied) EXPECT_EQ(ref.Get(), icon);
}

}  // namespace

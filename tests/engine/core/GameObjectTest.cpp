/*
 * Checks the tree of game objects: searching by path and name, moving between parents, positions
 * under scaled and rotated parents, sibling order, and references to destroyed objects. Each test
 * builds a small tree under a fresh host and reads the result straight after the call, as none of
 * these operations needs a frame to take effect.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class GameObjectTree : public ::testing::Test {
 protected:
  engine::HeadlessHost host;
};

// Find follows a path of names from the transform it is called on, while FindDeep searches the
// whole subtree for one name. Two objects named "Target" show which one wins.
TEST_F(GameObjectTree, ChildByPathAndDeepChildByName) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", a);
  GameObject* c = GameObject::Create("C", b);
  GameObject* deepTarget = GameObject::Create("Target", a);
  GameObject* directTarget = GameObject::Create("Target", root);
  c->SetActive(false);

  EXPECT_EQ(&root->transform().Find("A/B/C")->gameObject(), c);  // inactive included
  EXPECT_EQ(root->transform().Find("A/X"), nullptr);
  // A direct child wins over one deeper in an earlier subtree.
  EXPECT_EQ(&root->transform().FindDeep("Target")->gameObject(), directTarget);
  EXPECT_EQ(&a->transform().FindDeep("Target")->gameObject(), deepTarget);
  EXPECT_EQ(&root->transform().FindDeep("C")->gameObject(), c);
}

// The child's own flag stays on. It is hidden from the search because its parent is inactive.
TEST_F(GameObjectTree, FindSeesOnlyActiveObjects) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject::Create("Child", parent);
  EXPECT_NE(GameObject::Find("Child"), nullptr);
  parent->SetActive(false);
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
  EXPECT_EQ(GameObject::Find("Parent"), nullptr);
}

// Without keepWorld the local values stay and the world ones change: 100 + 10 * 2 = 120 and 50 +
// 10 * 2 = 70. With keepWorld the local values are recomputed, so the scale of 2 moves into the
// item when it leaves, and going back gives (120 - 100) / 2 = 10 and scale 1.
TEST_F(GameObjectTree, SetParentKeepsTheLocalTransformUnlessAskedToKeepTheWorldOne) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().SetLocalPosition({100, 50});
  holder->transform().SetLocalScale({2, 2});
  GameObject* item = GameObject::Create("Item");
  item->transform().SetLocalPosition({10, 10});

  item->transform().SetParent(&holder->transform());
  EXPECT_EQ(item->transform().LocalPosition(), Vec2(10, 10));
  EXPECT_EQ(item->transform().WorldPosition(), Vec2(120, 70));

  item->transform().SetParent(nullptr, /*keepWorld=*/true);
  EXPECT_EQ(item->transform().LocalPosition(), Vec2(120, 70));
  EXPECT_EQ(item->transform().LocalScale(), Vec2(2, 2));

  item->transform().SetParent(&holder->transform(), /*keepWorld=*/true);
  EXPECT_EQ(item->transform().LocalPosition(), Vec2(10, 10));
  EXPECT_EQ(item->transform().LocalScale(), Vec2(1, 1));
}

// The child's (1, 0) is scaled to (2, 0) and then turned a quarter counter-clockwise to (0, 2).
// Setting a world position undoes this in reverse: (-4, 0) turns back to (0, 4) and halves to (0,
// 2).
TEST_F(GameObjectTree, WorldPositionFollowsRotationAndScaleOfParents) {
  GameObject* root = GameObject::Create("Root");
  root->transform().SetLocalRotation(90);
  root->transform().SetLocalScale({2, 2});
  GameObject* child = GameObject::Create("Child", root);
  child->transform().SetLocalPosition({1, 0});
  const Vec2 world = child->transform().WorldPosition();
  EXPECT_NEAR(world.x, 0.0f, 1e-5);
  EXPECT_NEAR(world.y, 2.0f, 1e-5);
  child->transform().SetWorldPosition({-4, 0});
  EXPECT_NEAR(child->transform().LocalPosition().x, 0.0f, 1e-5);
  EXPECT_NEAR(child->transform().LocalPosition().y, 2.0f, 1e-5);
}

// The first enable comes from adding the component to an active object. The move under the
// inactive parent disables it once, and the move back out makes the second enable.
TEST_F(GameObjectTree, ParentingUnderAnInactiveObjectDisablesTheMovedOne) {
  struct Counter : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  GameObject* item = GameObject::Create("Item");
  auto* counter = item->AddComponent<Counter>();
  item->transform().SetParent(&hidden->transform());
  EXPECT_EQ(counter->disables, 1);
  item->transform().SetParent(nullptr);
  EXPECT_EQ(counter->enables, 2);
}

// The mark goes to the root, since a child cannot outlive the tree it hangs in.
TEST_F(GameObjectTree, DontDestroyOnLoadOnAChildKeepsItsRoot) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root);
  engine::DontDestroyOnLoad(*child);
  EXPECT_TRUE(root->IsPersistent());
}

// The copy is made before the destruction, so both references must notice it on their own.
TEST_F(GameObjectTree, RefReadsNullOnlyAfterTheObjectIsGone) {
  GameObject* go = GameObject::Create("A");
  engine::Ref<GameObject> ref(go);
  engine::Ref<GameObject> copy = ref;
  engine::DestroyImmediate(*go);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(copy);
  EXPECT_EQ(ref.Get(), nullptr);
}

// The order goes from A, B, C to C, A, B and then to C, B, A.
TEST_F(GameObjectTree, SiblingOrderCanBeChanged) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject::Create("B", root);
  GameObject* c = GameObject::Create("C", root);
  c->transform().SetAsFirstSibling();
  a->transform().SetAsLastSibling();
  ASSERT_EQ(root->transform().ChildCount(), 3u);
  EXPECT_EQ(root->transform().GetChild(0)->gameObject().Name(), "C");
  EXPECT_EQ(root->transform().GetChild(1)->gameObject().Name(), "B");
  EXPECT_EQ(root->transform().GetChild(2)->gameObject().Name(), "A");
  EXPECT_EQ(a->transform().GetSiblingIndex(), 2u);
}

}  // namespace

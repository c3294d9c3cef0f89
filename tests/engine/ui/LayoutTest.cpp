/*
 * Checks where Grid and Table place their children, by reading each child's local position after a
 * reposition. Positions start at the container's origin and grow to the right and downwards, so
 * later rows have negative y. Grid uses a fixed cell size, while Table derives rows and columns
 * from the sizes of the child widgets.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"

namespace {
using engine::GameObject;
using engine::Vec2;

struct Layouts : testing::Test {
  engine::HeadlessHost host;
  GameObject* AddChild(GameObject& parent, const char* name, Vec2 size = {50, 50}) {
    GameObject* o = GameObject::Create(name, &parent);
    o->AddComponent<engine::Widget>()->SetSize(size);
    return o;
  }
  static Vec2 At(const GameObject* o) { return o->transform().LocalPosition(); }
};

TEST_F(Layouts, AGridFillsRowsOfCellsAndSkipsInactiveChildren) {
  GameObject* root = GameObject::Create("Grid");
  auto* grid = root->AddComponent<engine::Grid>();
  grid->SetCellSize({100, 80});
  grid->SetMaxPerLine(2);
  GameObject* a = AddChild(*root, "a");
  GameObject* hidden = AddChild(*root, "hidden");
  GameObject* b = AddChild(*root, "b");
  GameObject* c = AddChild(*root, "c");
  // An inactive child takes up no cell, so b moves into the second one and c starts the second
  // row.
  hidden->SetActive(false);
  grid->Reposition();
  EXPECT_EQ(At(a), Vec2(0, 0));
  EXPECT_EQ(At(b), Vec2(100, 0));
  EXPECT_EQ(At(c), Vec2(0, -80));

  // With Vertical the limit of two counts cells down a column: a and b fill the first column and c
  // opens the next at x = 100.
  grid->SetArrangement(engine::GridArrangement::Vertical);
  grid->Reposition();
  EXPECT_EQ(At(b), Vec2(0, -80));
  EXPECT_EQ(At(c), Vec2(100, 0));
}

TEST_F(Layouts, SortingByNameAndRepositionAtTheNextFrame) {
  GameObject* root = GameObject::Create("Grid");
  auto* grid = root->AddComponent<engine::Grid>();
  grid->SetCellSize({10, 10});
  grid->SetSorting(engine::ChildSorting::ByName);
  GameObject* two = AddChild(*root, "2");
  GameObject* one = AddChild(*root, "1");
  host.Step();  // first frame: laid out
  EXPECT_EQ(At(one), Vec2(0, 0));
  EXPECT_EQ(At(two), Vec2(10, 0));
  GameObject* zero = AddChild(*root, "0");
  // This only asks for a layout; the children move during the next host step.
  grid->RepositionSoon();
  EXPECT_EQ(At(zero), Vec2(0, 0));  // not yet
  host.Step();
  // "0" now sorts first, which pushes "1" to x = 10 and "2" to x = 20.
  EXPECT_EQ(At(two), Vec2(20, 0));
}

TEST_F(Layouts, ATableStacksChildrenByTheirOwnSizesWithPadding) {
  GameObject* root = GameObject::Create("Table");
  auto* table = root->AddComponent<engine::Table>();
  table->SetColumns(1);
  table->SetPadding({0, 5});
  GameObject* title = AddChild(*root, "title", {400, 60});
  GameObject* line = AddChild(*root, "line", {400, 150});
  GameObject* tail = AddChild(*root, "tail", {400, 100});
  tail->GetComponent<engine::Widget>()->SetPivot({0.5f, 1});  // top edge at its origin
  table->Reposition();
  // Centred widgets: each origin half its height below the row's top.
  EXPECT_EQ(At(title), Vec2(200, -5 - 30));
  // The title's row is 5 + 60 + 5 = 70 high, so this row starts at -70; padding of 5 and half of
  // 150 put the centre at -150.
  EXPECT_EQ(At(line), Vec2(200, -70 - 5 - 75));
  // The second row adds 5 + 150 + 5 = 160. With its pivot at the top edge, tail needs only the
  // padding after that, which gives -235.
  EXPECT_EQ(At(tail), Vec2(200, -70 - 160 - 5));
}

TEST_F(Layouts, TableColumnsTakeTheWidestChildOfTheColumn) {
  GameObject* root = GameObject::Create("Table");
  auto* table = root->AddComponent<engine::Table>();
  table->SetColumns(2);
  GameObject* a = AddChild(*root, "a", {100, 20});
  AddChild(*root, "b", {30, 40});
  GameObject* c = AddChild(*root, "c", {60, 20});
  GameObject* d = AddChild(*root, "d", {30, 20});
  table->Reposition();
  EXPECT_EQ(At(a), Vec2(50, -10));
  // The first row is as high as b, 40, so c's centre lies 10 below that. Its x of 30 is half its
  // own width: it sits at the left of the column.
  EXPECT_EQ(At(c), Vec2(30, -40 - 10));
  // The first column is as wide as a, 100, not c's 60, so d's centre is at 100 + 15.
  EXPECT_EQ(At(d), Vec2(100 + 15, -40 - 10));
}

}  // namespace

#include "engine/ui/WrapList.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace {
using engine::GameObject;
using engine::Vec2;

// Five recycled rows, 100 apart, for a list of 20 (real indices 0 to -19),
// under a 400-high clip; the list's origin sits 150 (unless told) above the
// clip's centre.
struct RecycledList : testing::Test {
  engine::HeadlessHost host;
  GameObject* view = GameObject::Create("Scroll", &engine::UIRoot::Ensure());
  engine::ScrollView* scroll = view->AddComponent<engine::ScrollView>();
  GameObject* table = GameObject::Create("Table", view);
  engine::WrapList* list = table->AddComponent<engine::WrapList>();
  std::vector<std::tuple<std::string, int, int>> calls;

  explicit RecycledList(float originAboveCentre = 150) {
    view->AddComponent<engine::Panel>()->SetClip({0, 0}, {400, 400});
    table->transform().SetLocalPosition({0, originAboveCentre});
    for (int i = 0; i < 5; ++i) {
      GameObject* row = GameObject::Create("Row" + std::to_string(i), table);
      row->AddComponent<engine::Widget>()->SetSize({400, 100});
    }
    list->SetItemSize(100);
    list->SetRange(-19, 0);
    (void)list->onInitializeItem.Add(
        [this](GameObject& row, int index, int real) { calls.emplace_back(row.Name(), index, real); });
    host.Step();
  }
  std::set<int> ShownIndices() const {
    std::set<int> out;
    for (GameObject* row : list->Rows()) out.insert(list->RealIndexOf(*row));
    return out;
  }
};

TEST_F(RecycledList, TheFirstFrameReportsEveryRow) {
  using Call = std::tuple<std::string, int, int>;
  EXPECT_EQ(calls, (std::vector<Call>{{"Row0", 0, 0}, {"Row1", 1, -1}, {"Row2", 2, -2}, {"Row3", 3, -3}, {"Row4", 4, -4}}));
}

// With the list's top near the clip's centre the bottom rows lie past the
// rows' extent, and moving them up would pass the top of the range: they
// stay, and must still be filled at the first frame.
struct RecycledListStartingLow : RecycledList, testing::WithParamInterface<float> {
  RecycledListStartingLow() : RecycledList(GetParam()) {}
};

TEST_P(RecycledListStartingLow, TheFirstFrameReportsTheRowsThatCannotWrap) {
  std::set<std::pair<std::string, int>> reported;
  for (const auto& [name, index, real] : calls) reported.emplace(name, real);
  EXPECT_EQ(reported, (std::set<std::pair<std::string, int>>{
                          {"Row0", 0}, {"Row1", -1}, {"Row2", -2}, {"Row3", -3}, {"Row4", -4}}));
  EXPECT_EQ(ShownIndices(), (std::set<int>{0, -1, -2, -3, -4}));
}

INSTANTIATE_TEST_SUITE_P(OriginsAboveTheClipCentre, RecycledListStartingLow, testing::Values(0.0f, 100.0f));

TEST_F(RecycledList, ScrollingMovesTheTopRowToTheBottomWithItsNewIndex) {
  calls.clear();
  scroll->MoveRelative({0, 100});
  EXPECT_TRUE(calls.empty());
  scroll->MoveRelative({0, 60});  // the clip's centre is now 310 below the list's origin
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_tuple(std::string("Row0"), 0, -5));
  EXPECT_EQ(ShownIndices(), (std::set<int>{-1, -2, -3, -4, -5}));
}

TEST_F(RecycledList, RowsNeverGoPastTheEndsOfTheRange) {
  for (int i = 0; i < 30; ++i) scroll->MoveRelative({0, 100});
  EXPECT_EQ(ShownIndices(), (std::set<int>{-15, -16, -17, -18, -19}));
  EXPECT_TRUE(scroll->RestrictWithinPanel());
  for (int i = 0; i < 40; ++i) scroll->MoveRelative({0, -100});
  EXPECT_EQ(ShownIndices(), (std::set<int>{0, -1, -2, -3, -4}));
}

TEST_F(RecycledList, PastTheEndTheViewSpringsBackToTheLastRowAtTheClipsBottom) {
  // Far past the end: the rows stay at the range's end, well above the clip.
  for (int i = 0; i < 30; ++i) scroll->MoveRelative({0, 100});
  scroll->RestrictWithinBounds(true);
  const auto content = scroll->ContentBounds();
  ASSERT_TRUE(content.has_value()) << "the rows at the end were culled";
  EXPECT_NEAR(content->Height(), 500, 1e-3) << "every row counts for the content";
  EXPECT_NEAR(content->yMin, scroll->ClipBounds().yMin, 1e-3);
  EXPECT_EQ(ShownIndices(), (std::set<int>{-15, -16, -17, -18, -19}));
}

TEST_F(RecycledList, JumpingToARowShowsItAtTheTop) {
  list->JumpTo(-12);
  const auto shown = ShownIndices();
  EXPECT_TRUE(shown.count(-12));
  for (GameObject* row : list->Rows()) {
    if (list->RealIndexOf(*row) != -12) continue;
    // The row's centre half a row below the clip's top edge (200 on screen).
    const float onScreen = row->transform().WorldPosition().y / (2.0f / 1920.0f);
    EXPECT_NEAR(onScreen, 150, 1e-2);
  }
}

TEST_F(RecycledList, RowsFarOutsideTheClipAreCulled) {
  list->JumpTo(-6);
  int active = 0;
  for (GameObject* row : list->Rows()) active += row->ActiveSelf();
  EXPECT_EQ(active, 5);  // all five lie within a row of the clip
  list->SetCullContent(true);
  view->GetComponent<engine::Panel>()->SetClip({0, 0}, {400, 100});
  list->WrapContent();
  active = 0;
  for (GameObject* row : list->Rows()) active += row->ActiveSelf();
  EXPECT_LT(active, 5);
}

}  // namespace

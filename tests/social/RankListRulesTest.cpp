// The row rules the global board and the friends' board share.
#include <gtest/gtest.h>

#include "engine/json/JsonText.h"
#include "social/FBFriendList.h"
#include "social/RankListRules.h"

namespace {

// The table fixes these rules: the row objects are the smaller of length and visible, recycling
// starts when length exceeds visible, and dragging is off when length is below visible. With
// recycling the lowest index is -length, which includes the spacer row, or -(length - 1) when the
// own rank is beyond length + 3 - visible.
TEST(RankListRules, RowObjectsRecyclingAndTheSpacerFollowTheListTheRowsAndTheOwnRank) {
  struct Case {
    int length;
    int visible;
    std::int64_t ownRank;
    int rowObjects;
    bool recycle;
    int minIndex;
    bool disableDrag;
  };
  for (const Case& c : {
           Case{5, 8, 3, 5, false, 0, true},     // everything fits
           Case{0, 9, -1, 0, false, 0, true},    // an empty list
           Case{8, 8, 1, 8, false, 0, false},    // exactly the rows: no recycling, dragging on
           Case{9, 9, 4, 9, false, 0, false},
           Case{10, 9, -1, 9, true, -10, false}, // one more than the rows: recycling with the spacer
           Case{49, 8, 20, 8, true, -49, false},
           Case{49, 8, 44, 8, true, -49, false}, // 44 is not beyond 49 + 3 - 8
           Case{49, 8, 47, 8, true, -48, false}, // near the end: no spacer row
           Case{49, 9, 44, 9, true, -48, false}, // with nine rows the bound is 43
       }) {
    const RankListRules::Plan plan = RankListRules::PlanRows(c.length, c.visible, c.ownRank);
    SCOPED_TRACE(testing::Message() << c.length << " rows, " << c.visible << " visible, rank " << c.ownRank);
    EXPECT_EQ(plan.rowObjects, c.rowObjects);
    EXPECT_EQ(plan.recycle, c.recycle);
    EXPECT_EQ(plan.minIndex, c.minIndex);
    EXPECT_EQ(plan.disableDragIfFits, c.disableDrag);
  }
}

// With these numbers the pinned row is hidden while y lies from -598 (bottom + h) to 180, both
// ends included. Below that it is fully visible at once. Above it the alpha is (y - top) / h, held
// at 1: y = 255 gives 75 / 150 = 0.5.
TEST(RankListRules, ThePinnedRowHidesWhileTheOwnRowShowsAndFadesInOverOneRowAboveTheTop) {
  const float top = 180.0f, bottom = 180.0f - 928.0f, h = 150.0f;
  struct Case {
    float y;
    float alpha;
  };
  for (const Case& c : {Case{top, 0.0f}, Case{bottom + h, 0.0f}, Case{top - 300.0f, 0.0f}, Case{bottom + h - 1.0f, 1.0f},
                        Case{top + 1.0f, 1.0f / 150.0f}, Case{top + 75.0f, 0.5f}, Case{top + h, 1.0f},
                        Case{top + 2000.0f, 1.0f}, Case{bottom - 500.0f, 1.0f}}) {
    EXPECT_FLOAT_EQ(RankListRules::PinnedAlpha(c.y, top, bottom, h), c.alpha) << c.y;
  }
  // 180 + 150 * 19 is 3030, and rank 20 lies 19 rows below the first, so 3030 - 2850 gives 180
  // again.
  EXPECT_FLOAT_EQ(RankListRules::OwnRowY(top + 150.0f * 19, 20), top) << "rank 20 at the top after 19 rows";
}

TEST(RankListRules, ScoresThatDoNotReadCountAsZeroAndSpritesFollowTheRank) {
  EXPECT_EQ(RankListRules::ScoreText("bad", "x"), "0");
  EXPECT_EQ(RankListRules::ScoreText("", ""), "0");
  EXPECT_EQ(RankListRules::ScoreText("12", "0"), "12");
  // The second text is the unit and is read as a number of its own.
  EXPECT_EQ(RankListRules::Score("5.5", "3").units, 3);
  struct Case {
    std::int64_t rank;
    const char* diamond;
  };
  // Ranks 1 to 5 have their own sprite. Rank 6 and up share the plain one with 0 and -1, which
  // stand for no rank.
  for (const Case& c : {Case{0, "diamond"}, Case{-1, "diamond"}, Case{1, "diamond_1"}, Case{5, "diamond_5"},
                        Case{6, "diamond"}, Case{120, "diamond"}}) {
    EXPECT_EQ(RankListRules::DiamondSprite(c.rank), c.diamond) << c.rank;
  }
}

TEST(FriendsBoardRecords, TheListsTextIsTheJsonOfItsRowsAlone) {
  const auto list = FBFriendList::FromJson(engine::JsonText::Parse(
      R"({"friends_list": [{"user_id": "a_1", "user_name": "Ann", "rank": 1, "score_number_part": "2.5",
          "score_unit_part": "1", "vip_user": 1, "sns_id": "9"}], "other": 3})"));
  const engine::Json text = engine::JsonText::Parse(list.ToString());
  ASSERT_TRUE(text.is_array());
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0]["user_id"], "a_1");
  EXPECT_EQ(text[0]["rank"], 1);
  // ToString drops the "friends_list" key, so the array has to be wrapped in it again before
  // FromJson can read it.
  EXPECT_EQ(FBFriendList::FromJson({{"friends_list", text}}).friends_list[0].sns_id, "9") << "it reads back";
  // An empty list gives an empty array, not an empty text, so it can still be parsed.
  EXPECT_EQ(FBFriendList{}.ToString(), "[]");
}

}  // namespace

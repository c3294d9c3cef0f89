/*
 * Checks how experience turns into user levels, using a table of three levels. Added experience is
 * held against the need of the current level, the rest carries over, and level and rest are
 * written to the saves as a number and a text. At the top level the shown value parts from the
 * saved one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "foundation/save/NativeDataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace board_testing {
namespace {

class ExpManagerTest : public BoardFixture {
 protected:
  // The second number is the experience needed at that level; level 3 is the last row and
  // therefore the top.
  ExpManagerTest() { WriteUserLevels({{1, 100, 12, 10}, {2, 200, 12, 10}, {3, 300, 13, 10}}); }
};

TEST_F(ExpManagerTest, ANewBoardStartsAtLevelOneWithoutExperience) {
  EXPECT_EQ(Exp().UserLevel(), 1);
  EXPECT_EQ(Exp().CurrentUserExp(), 0);
  EXPECT_EQ(Exp().LevelUpUserExp(), 100);
  EXPECT_FALSE(Exp().IsUserLevelMax());
}

TEST_F(ExpManagerTest, OneCallGainsAtMostOneLevelAndKeepsTheRest) {
  // Touching the manager before clearing keeps whatever is journalled while it is made out of the
  // expected list.
  Exp();
  ClearJournal();

  Exp().AddUserExp(250);

  EXPECT_EQ(Exp().UserLevel(), 2);
  // 250 less the 100 needed at level 1 leaves 150, which is short of the 200 for level 2.
  EXPECT_EQ(Exp().CurrentUserExp(), 150);
  EXPECT_EQ(Exp().LevelUpUserExp(), 200);
  EXPECT_THAT(journal, ElementsAre("CMD_LEVEL_UP", "TrackLevelUp(2)"));
  EXPECT_EQ(NativeDataManager::Instance().UserLevel(), 2);
  EXPECT_EQ(NativeDataManager::Instance().CurrentUserExp(), "150");

  ClearJournal();
  Exp().AddUserExp(60);

  EXPECT_EQ(Exp().UserLevel(), 3);
  EXPECT_EQ(Exp().CurrentUserExp(), 2 * 300);
  EXPECT_TRUE(Exp().IsUserLevelMax());
  // 150 + 60 - 200 leaves 10, and that is what gets saved, while the getter above reports 600.
  EXPECT_EQ(NativeDataManager::Instance().CurrentUserExp(), "10");
}

TEST_F(ExpManagerTest, BelowTheNeedNothingIsAnnounced) {
  Exp();
  ClearJournal();

  Exp().AddUserExp(99);

  EXPECT_EQ(Exp().UserLevel(), 1);
  EXPECT_EQ(Exp().CurrentUserExp(), 99);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ExpManagerTest, AtTheTopLevelExperienceKeepsAccumulatingButShowsTwiceTheNeed) {
  // The saves are filled before the first use of the manager, so that it starts from level 3 with
  // 40.
  NativeDataManager::Instance().SetUserLevel(3);
  NativeDataManager::Instance().SetCurrentUserExp("40");
  Exp();
  ClearJournal();

  Exp().AddUserExp(1000);

  EXPECT_EQ(Exp().UserLevel(), 3);
  EXPECT_TRUE(Exp().IsUserLevelMax());
  EXPECT_EQ(Exp().CurrentUserExp(), 600);
  EXPECT_EQ(NativeDataManager::Instance().CurrentUserExp(), "1040");
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ExpManagerTest, ExperienceBeyondThirtyTwoBitsIsKept) {
  // Larger than 4294967295, the highest unsigned 32-bit value. Level 3 is the top, so no need is
  // subtracted from the sum.
  NativeDataManager::Instance().SetCurrentUserExp("5000000000");
  NativeDataManager::Instance().SetUserLevel(3);

  Exp().AddUserExp(1);

  EXPECT_EQ(NativeDataManager::Instance().CurrentUserExp(), "5000000001");
}

}  // namespace
}  // namespace board_testing

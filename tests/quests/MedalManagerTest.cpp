/*
 * Checks that adding medals changes the count and the native save together, that a sum below zero
 * changes neither, and that another scene has its own count.
 */
#include "quests/MedalManager.h"

#include <gtest/gtest.h>

#include "foundation/save/NativeDataManager.h"
#include "support/SaveStoreFixture.h"

namespace {

using MedalManagerTest = testing_support::SaveStoreFixture;

struct MedalCase {
  int held;
  int added;
  int count;
};

class MedalSumTest : public MedalManagerTest, public testing::WithParamInterface<MedalCase> {};

TEST_P(MedalSumTest, ASumBelowZeroLeavesTheCount) {
  NativeDataManager::Instance().SetMedalCount(GetParam().held);
  MedalManager medals;

  medals.AddMedals(GetParam().added);

  EXPECT_EQ(medals.MedalCount(), GetParam().count);
  EXPECT_EQ(NativeDataManager::Instance().MedalCount(), GetParam().count);
}

// Zero is still allowed: 10 - 10 gives 0, while 10 - 11 would be -1, so 10 stays.
INSTANTIATE_TEST_SUITE_P(Sums, MedalSumTest,
                         testing::Values(MedalCase{10, -10, 0}, MedalCase{10, -11, 10}, MedalCase{10, 5, 15},
                                         MedalCase{0, 0, 0}));

TEST_F(MedalManagerTest, EachBoardHasItsOwnMedals) {
  MedalManager medals;
  medals.AddMedals(7);
  EXPECT_TRUE(medals.IsLEqual(7));
  EXPECT_FALSE(medals.IsLEqual(8));

  // The same manager object now reads the other board's count.
  EnterScene("WarEventScene");

  EXPECT_EQ(medals.MedalCount(), 0);
}

}  // namespace

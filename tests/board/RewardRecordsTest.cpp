/*
 * Checks that reward records return the source and count they were built with, and that the plane
 * and star records can travel as window context data while the badge record cannot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "board/RewardPlaneModel.h"
#include "board/RewardStarModel.h"

namespace {

TEST(RewardRecords, MoneyRecordKeepsSourceAndCountAsGiven) {
  const RewardMoneyModel reward("reward_speed_up", BigNumber(1.5, 1));

  EXPECT_EQ(reward.rewardSource, "reward_speed_up");
  EXPECT_EQ(reward.rewardCount.number, 1.5) << "not scaled to 1500 units 0";
  EXPECT_EQ(reward.rewardCount.units, 1);
}

TEST(RewardRecords, WindowRecordsPassAsContextAndTheBadgeStaysAPlainRecord) {
  // Held by the base pointer, as window context data is passed, so the casts below show that the
  // derived record is still reachable.
  std::shared_ptr<BaseWindowContextData> plane =
      std::make_shared<RewardPlaneModel>(RewardPlaneConst::REWARD_SOURCE_TASK, 12);
  std::shared_ptr<BaseWindowContextData> stars =
      std::make_shared<RewardStarModel>(RewardStarConst::REWARD_SOURCE_TASK, BigNumber(30, 0));
  const RewardBadgeModel badge(RewardBadgeConst::REWARD_SOURCE_ACHIEVEMENT, 3);

  EXPECT_EQ(std::dynamic_pointer_cast<RewardPlaneModel>(plane)->planeLevel, 12);
  EXPECT_EQ(std::dynamic_pointer_cast<RewardStarModel>(stars)->rewardSource, "reward_source_task");
  EXPECT_EQ(badge.rewardSource, "reward_source_achievement");
  EXPECT_STREQ(RewardMoneyConst::REWARD_SOURCE_TASK, "reward_source_task");
  // Checked at compile time: a badge record derived from the context base would stop the build.
  static_assert(!std::is_base_of_v<BaseWindowContextData, RewardBadgeModel>);
}

}  // namespace

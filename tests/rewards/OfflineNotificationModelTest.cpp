/*
 * Turns offline rewards into JSON text and back, checking that entry order and amounts survive and
 * that unusable text gives no result.
 */
#include "rewards/OfflineNotificationModel.h"

#include <gtest/gtest.h>

namespace {

TEST(OfflineNotificationModel, RewardsGoOverAsAnArrayInTheOrderTheyWereAdded) {
  OfflineNotificationModel::RewardDic dic;
  // Key 6 goes in before 2, so a container sorted by key would fail this test.
  dic.Set(6, BigNumber(1500.0, 2));
  dic.Set(2, BigNumber(20000.0, 0));

  const std::string text = OfflineNotificationModel::RewardDicToJson(dic);

  EXPECT_EQ(text,
            R"([{"key":6,"big_number_num":1500.0,"big_number_unit":2},)"
            R"({"key":2,"big_number_num":20000.0,"big_number_unit":0}])");
  const auto back = OfflineNotificationModel::JsonToRewardDic(text);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->Size(), 2u);
  EXPECT_EQ(back->begin()->first, 6);
  EXPECT_EQ(back->At(6).units, 2);
  EXPECT_DOUBLE_EQ(back->At(2).number, 20000.0);
}

TEST(OfflineNotificationModel, NoneAndUnreadableTextsGiveNone) {
  EXPECT_EQ(OfflineNotificationModel::RewardDicToJson(std::nullopt), "");
  // Besides broken text: an object instead of an array, a key written as a string, and an entry
  // without its amounts.
  for (const char* text : {"", "not json", R"({"key":1})", R"([{"key":"6","big_number_num":1,"big_number_unit":0}])",
                           R"([{"key":6}])"}) {
    EXPECT_FALSE(OfflineNotificationModel::JsonToRewardDic(text).has_value()) << text;
  }
  // An empty array is valid and gives a dictionary without entries, not none.
  EXPECT_EQ(OfflineNotificationModel::JsonToRewardDic("[]")->Size(), 0u);
}

}  // namespace

/*
 * Checks how the values of a board reach the save store: under which key they are written, what an
 * unwritten one reads as, and which writes outlive a kill. The tests write through the one
 * NativeDataManager, then read back through it or look at the raw entry. The key starts with the
 * board's prefix and is hashed, except in an older store, where it stays in clear. Scene and
 * running event choose the board, so a setter acts on whatever was entered or started before it.
 */
#include <gtest/gtest.h>

#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "support/SaveStoreFixture.h"

namespace {

using testing_support::SaveStoreFixture;

std::string Md5(const std::string& text) { return CustomPlayerPrefs::GetHash(text); }

class NativeDataManagerTest : public SaveStoreFixture {
 protected:
  NativeDataManager& data = NativeDataManager::Instance();
};

TEST_F(NativeDataManagerTest, FirstStartReadsTheDefaultsAndWritesNothing) {
  EXPECT_EQ(data.UserLevel(), 1);
  EXPECT_EQ(data.FreePlaneLevel(), -1);
  EXPECT_EQ(data.TodayFreeSpinTimes(), 3);
  EXPECT_TRUE(data.IsFirstBuyDiamond());
  EXPECT_EQ(data.LastRewardSpeedUpTime(), "0");
  EXPECT_EQ(data.CurrentUserMoney(), "");
  EXPECT_EQ(data.MSLastDailyTasksSaveTime(), 0);
  EXPECT_EQ(data.CurCanBuyExchangeBoosterLevel(), 1);

  // A getter that stored its default would return the right value above and still leave an entry
  // behind, so the raw store is asked too.
  EXPECT_FALSE(RawHasKey(Md5("1_user_level")));
  EXPECT_FALSE(RawHasKey(Md5("1_free_plane_level")));
}

TEST_F(NativeDataManagerTest, EachBoardKeepsItsOwnValue) {
  data.SetUserLevel(12);
  EnterScene("WarEventScene");
  EXPECT_EQ(data.UserLevel(), 1);
  data.SetUserLevel(4);
  // The scene stays the same, yet the level reads 1 again: the running event's board takes the
  // place of the scene's own, and the 4 is out of reach until EndTimedEvent.
  StartTimedEvent("evt-1");
  EXPECT_EQ(data.UserLevel(), 1);
  data.SetUserLevel(6);

  EnterScene("MainScene");
  EXPECT_EQ(data.UserLevel(), 12);
  EnterScene("SpaceEventScene");
  EXPECT_EQ(data.UserLevel(), 6);  // the event's board, in whichever event scene
  EndTimedEvent();
  EXPECT_EQ(data.UserLevel(), 1);
  EnterScene("WarEventScene");
  EXPECT_EQ(data.UserLevel(), 4);
}

TEST_F(NativeDataManagerTest, EveryTimedEventStartsAFreshBoardAndOldOnesStay) {
  EnterScene("SpaceEventScene");
  StartTimedEvent("evt-1");
  data.SetCurrentUserMoney(R"({"number":12.5,"units":1})");
  StartTimedEvent("evt-2");
  EXPECT_EQ(data.CurrentUserMoney(), "");
  data.SetCurrentUserMoney(R"({"number":1.0,"units":0})");

  StartTimedEvent("evt-1");
  EXPECT_EQ(data.CurrentUserMoney(), R"({"number":12.5,"units":1})");
}

TEST_F(NativeDataManagerTest, OlderStoreKeepsThePrefixedKeyInClear) {
  // Has to be in place before the first setter, as this entry makes the store count as an older
  // one.
  RawSetString("user_download_version_code", "1.5.0");
  data.SetUserLevel(5);
  EnterScene("WarEventScene");
  StartTimedEvent("evt-1");
  data.SetUserLevel(2);

  EXPECT_EQ(RawInt("1_user_level"), 5);
  EXPECT_EQ(RawInt("event_ef205f13777dad5a0047ec2a523d3f1c_user_level"), 2);
}

TEST_F(NativeDataManagerTest, DailyTaskTimeKeepsAllSixtyFourBitsInBothStores) {
  constexpr std::int64_t kLate = 4'102'444'800;  // beyond 32 bits
  data.SetMSLastDailyTasksSaveTime(kLate);
  EXPECT_EQ(data.MSLastDailyTasksSaveTime(), kLate);
  // The number is held as decimal text, scrambled here and in clear in the older store below.
  EXPECT_EQ(CustomPlayerPrefs::Decrypt(RawString(Md5("1_ms_last_daily_tasks_init_time"))), "4102444800");

  TurnIntoAnOlderGenerationStore();
  // One more than before, so that a value left over from the first half cannot pass.
  data.SetMSLastDailyTasksSaveTime(kLate + 1);
  EXPECT_EQ(RawString("1_ms_last_daily_tasks_init_time"), "4102444801");
  EXPECT_EQ(data.MSLastDailyTasksSaveTime(), kLate + 1);
}

TEST_F(NativeDataManagerTest, BoughtPlaneRecordIsFlushedAtOnce) {
  data.SetUserLevel(3);
  data.SetBoughtPlaneDic(R"({"1":{"level":1,"count":2}})");

  // The test flushes nothing itself, so what is read afterwards was put on disk by
  // SetBoughtPlaneDic.
  KillAndRestart();

  EXPECT_EQ(data.BoughtPlaneDic(), R"({"1":{"level":1,"count":2}})");
  EXPECT_EQ(data.UserLevel(), 3);  // the flush takes everything written before it
}

TEST_F(NativeDataManagerTest, OtherWritesWaitForTheThrottle) {
  SetGameTime(10.0);
  data.SetUserOwnedPlaneDic(R"({"0":{"level":2}})");

  KillAndRestart();

  EXPECT_EQ(data.UserOwnedPlaneDic(), "");
}

TEST_F(NativeDataManagerTest, KeysBuiltFromAnArgument) {
  data.SaveUserProfile("u1", R"({"name":"A"})");
  data.SaveUserProfile("u2", R"({"name":"B"})");
  data.SetEventRank("evt-1", 17);
  data.SetTrackFirstOperationComplete("firsttime_merge_plane");

  EXPECT_TRUE(RawHasKey(Md5("1_user_profile_u1")));
  EXPECT_TRUE(RawHasKey(Md5("1_user_profile_u2")));
  EXPECT_EQ(data.GetUserProfile("u1"), R"({"name":"A"})");
  EXPECT_EQ(data.GetUserProfile("u3"), "");
  EXPECT_TRUE(RawHasKey(Md5("1_event_rank_evt-1")));
  EXPECT_FALSE(RawHasKey(Md5("1_evt-1")));
  EXPECT_TRUE(data.GetTrackFirstOperation("firsttime_merge_plane"));
  EXPECT_FALSE(data.GetTrackFirstOperation("firsttime_run_plane"));

  EnterScene("WarEventScene");
  EXPECT_FALSE(data.GetTrackFirstOperation("firsttime_merge_plane"));
}

TEST_F(NativeDataManagerTest, EventRankCannotOverwriteAnotherValue) {
  data.SetUserLevel(9);
  // With the id right after the prefix this would write 1_user_level, the key of the 9 above. The
  // event_rank_ part makes it 1_event_rank_user_level.
  data.SetEventRank("user_level", 1);
  EXPECT_EQ(data.UserLevel(), 9);
}

}  // namespace

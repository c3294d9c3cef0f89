/*
 * Drives the diamond ledger through spends, gains, the one-time repair of a negative balance and
 * the upload of its change log. Each test first writes saved values into `common` and then touches
 * the ledger, because the first Diamonds() call runs the start work: repair, opening or continuing
 * the log, and sending what waits. Clearing the journal after that call leaves just the effects of
 * the step under test. Checks read the ledger, the saved copy in `common`, and the fixture's
 * journal and uploads. An upload stays in flight until the test calls its stored onSuccess or
 * onFail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "BoardFixture.h"
#include "board/CurrencyManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Resources.h"
#include "engine/time/DeviceClock.h"
#include "foundation/save/CommonDataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace board_testing {
namespace {

// The fake clock's fixed time. Record timestamps are compared with it exactly, and the open-log
// test repeats the number inside its expected JSON, so the two must change together.
constexpr std::int64_t kNow = 1767225600000;

class CurrencyManagerTest : public BoardFixture {
 protected:
  CurrencyManagerTest() : clock(std::make_shared<engine::FakeDeviceClock>(kNow)) {
    engine::DeviceClock::Install(clock);
    common.SetUserID("u1");
  }
  // The installed clock would outlive the test object without this reset, and later tests in the
  // process would read the fake time.
  ~CurrencyManagerTest() override { engine::DeviceClock::ResetToSystem(); }

  // The ledger as a fresh process makes it.
  CurrencyManager& Diamonds() { return CurrencyManager::Instance(); }

  // Spends `cost` and lists the callbacks that ran, in order.
  std::vector<std::string> Spend(int cost) {
    // The callbacks hold this local vector by reference, so the helper relies on MinusUserDiamond
    // running them before it returns.
    std::vector<std::string> calls;
    Diamonds().MinusUserDiamond(
        "buy plane", cost, MinusDiamondReason::buy_plane_gems, [&] { calls.push_back("onSuccess"); },
        [&] { calls.push_back("onFail"); }, [&] { calls.push_back("isEnough"); });
    return calls;
  }

  static CurrencyModel Saved(const std::string& text) { return CurrencyModel::FromJson(engine::JsonText::Parse(text)); }

  std::shared_ptr<engine::FakeDeviceClock> clock;
  CommonDataManager& common = CommonDataManager::Instance();
};

struct SpendCase {
  const char* name;
  int balance;
  int cost;
  std::vector<std::string> calls;
  int balanceAfter;
};

void PrintTo(const SpendCase& c, std::ostream* out) { *out << c.name; }

class DiamondSpend : public CurrencyManagerTest, public testing::WithParamInterface<SpendCase> {};

TEST_P(DiamondSpend, NeedsABalanceAboveZeroAndAtLeastTheCost) {
  const SpendCase& c = GetParam();
  common.SetDiamondCurrentCount(c.balance);
  Diamonds();
  ClearJournal();

  EXPECT_EQ(Spend(c.cost), c.calls);

  EXPECT_EQ(Diamonds().DiamondCount(), c.balanceAfter);
  EXPECT_EQ(common.DiamondCurrentCount(), c.balanceAfter);
}

// A spend needs a balance above 0 that also covers the cost: 5 for 5 leaves 0, 6 from 5 is
// refused, and a cost of 0 passes with 3 diamonds but fails with none. isEnough runs before
// onSuccess, and a refusal runs onFail alone.
INSTANTIATE_TEST_SUITE_P(
    Balances, DiamondSpend,
    testing::Values(SpendCase{"ExactBalance", 5, 5, {"isEnough", "onSuccess"}, 0},
                    SpendCase{"OneMore", 5, 6, {"onFail"}, 5},
                    SpendCase{"ZeroCostOfZeroBalance", 0, 0, {"onFail"}, 0},
                    SpendCase{"ZeroCost", 3, 0, {"isEnough", "onSuccess"}, 3}),
    [](const testing::TestParamInfo<SpendCase>& param) { return std::string(param.param.name); });

TEST_F(CurrencyManagerTest, ASpendIsSavedRecordedAnnouncedAndCounted) {
  common.SetDiamondCurrentCount(20);
  Diamonds();
  ClearJournal();

  Spend(7);

  EXPECT_THAT(journal, ElementsAre("CMD_DIAMOND_CHANGED", "MSDoDailyCostDimaondTask(7)",
                                   "TrackGemsChange(reduce_gems,7,buy_plane_gems)"));
  // Parsing the saved text, not the ledger's memory, shows that the spend was written out; a cost
  // of 7 is stored as a change of -7.
  const CurrencyModel log = Saved(common.DiamondChangeListCache());
  ASSERT_EQ(log.record_list.size(), 1u);
  EXPECT_EQ(log.record_list[0].reason, "buy plane");
  EXPECT_EQ(log.record_list[0].diamond_count_change, -7);
  EXPECT_EQ(log.record_list[0].record_timestamp, kNow);
}

TEST_F(CurrencyManagerTest, ANegativeCostIsACallerError) {
  common.SetDiamondCurrentCount(20);
  Diamonds();
  ClearJournal();

  // The throw has to come before any change: the balance stays 20 and not even an announcement is
  // journaled.
  EXPECT_THROW(Spend(-1), std::invalid_argument);

  EXPECT_EQ(Diamonds().DiamondCount(), 20);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(CurrencyManagerTest, AGainIsAnnouncedTwiceAndRaisesBothGainTotals) {
  common.SetDiamondCurrentCount(4);
  Diamonds();
  ClearJournal();

  Diamonds().AddUserDiamond("rate us", CurrencyManager::RATEUS_ADD, "rate_us");
  // A negative gain is dropped whole: 4 + 10 gives 14, and the -5 changes no total and adds no
  // journal entry.
  Diamonds().AddUserDiamond("nothing", -5, "none");

  EXPECT_EQ(Diamonds().DiamondCount(), 14);
  EXPECT_EQ(common.DiamondTempGainCount(), 10);
  EXPECT_EQ(common.DiamondTotalCount(), 10);
  EXPECT_THAT(journal, ElementsAre("CMD_PREPARE_ADD_USER_DIAMOND", "CMD_DIAMOND_CHANGED",
                                   "TrackGemsChange(obtain_gems,10,rate_us)"));
}

TEST_F(CurrencyManagerTest, ANegativeBalanceIsRepairedOnceWithARecord) {
  common.SetDiamondCurrentCount(-3);

  Diamonds();

  // The repair adds 3 to reach 0 and books those 3 as a gain in both totals and as a record in the
  // log.
  EXPECT_EQ(Diamonds().DiamondCount(), 0);
  EXPECT_TRUE(common.IsResetNegativeDiamond());
  EXPECT_EQ(common.DiamondTempGainCount(), 3);
  EXPECT_EQ(common.DiamondTotalCount(), 3);
  // The start's upload packages the repaired log at once.
  ASSERT_EQ(neighbours->uploads.size(), 1u);
  const CurrencyModel& log = neighbours->uploads[0].log;
  ASSERT_EQ(log.record_list.size(), 1u);
  EXPECT_EQ(log.record_list[0].reason, "recover user diamond");
  EXPECT_EQ(log.record_list[0].diamond_count_change, 3);
  EXPECT_EQ(log.app_result_diamond, 0);
}

TEST_F(CurrencyManagerTest, ARepairThatAlreadyRanIsNotRepeated) {
  common.SetIsResetNegativeDiamond(true);
  common.SetDiamondCurrentCount(-3);

  EXPECT_EQ(Diamonds().DiamondCount(), -3);
  EXPECT_EQ(common.DiamondTotalCount(), 0);
}

// The event names the player by the MD5 hex of the fixture's salt
// "test-salt-7f3a" followed by the user id "u1", never by the id itself.
TEST_F(CurrencyManagerTest, ANegativeBalanceIsReportedWithTheSaltedHashOfTheUserId) {
  // The flag keeps the start from lifting the balance to 0. The gift then moves it from -3 to -2,
  // so it is below zero both before and after the gain.
  common.SetIsResetNegativeDiamond(true);
  common.SetDiamondCurrentCount(-3);
  common.SetVersionCode("1.7.6");
  Diamonds();
  ClearJournal();

  Diamonds().AddUserDiamond("gift", 1, "gift");

  EXPECT_THAT(Entries("LogEventTotal"),
              ElementsAre("LogEventTotal(key_diamond_negative,action,b17caabf143a88a87abb9175efed2b8f)"));
  EXPECT_THAT(Entries("LogEventByScene(diamond"),
              ElementsAre("LogEventByScene(diamond_nagetive_user,old_version,b17caabf143a88a87abb9175efed2b8f)"))
      << "the store was first installed by an older version";
}

TEST_F(CurrencyManagerTest, WithoutTheSaltSettingANegativeBalanceIsNotReported) {
  // The new file has no user_id_salt, so the event is left out while the gain still counts: -3 + 1
  // = -2. The stream is a temporary, so the file is flushed and closed at the end of this
  // statement, before the ledger starts.
  std::ofstream(engine::Resources::Root() / "Config" / "app_config.ini")
      << "[save_store]\ndefault_key_text = 0123456789abcdef0123456789abcdef\niv = ZmVkY2JhOTg3NjU0MzIxMA==\n";
  common.SetIsResetNegativeDiamond(true);
  common.SetDiamondCurrentCount(-3);
  Diamonds();
  ClearJournal();
  engine::LogCapture log;

  Diamonds().AddUserDiamond("gift", 1, "gift");

  EXPECT_THAT(Entries("LogEventTotal"), IsEmpty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "user_id_salt"));
  EXPECT_EQ(common.DiamondCurrentCount(), -2);
}

TEST_F(CurrencyManagerTest, TheOpenLogRecordsTheBalanceAndIdentityWhenOpened) {
  common.SetDiamondCurrentCount(8);
  common.SetCurrencyLogCount(4);

  // The log is opened before the gift is booked, so its origin is 8 and not 10. The saved counter
  // goes from 4 to 5 and numbers the log; the result stays 0 until the log is packaged.
  Diamonds().AddUserDiamond("gift", 2, "gift");

  EXPECT_EQ(common.CurrencyLogCount(), 5);
  const std::string text = common.DiamondChangeListCache();
  // Starting at position 0 makes rfind a prefix test, which fixes the field order and leaves the
  // end of the record open.
  EXPECT_EQ(text.rfind(R"({"log_type":null,"user_id":"u1","upload_timestamp":1767225600000,"record_count":5,)"
                       R"("app_origin_diamond":8,"app_result_diamond":0,"app_origin_version_code":null,)"
                       R"("record_list":[{"reason":"gift","diamond_count_change":2,"record_timestamp":)",
                       0),
            0u)
      << text;
}

TEST_F(CurrencyManagerTest, ASavedOpenLogWithNothingToReportIsContinued) {
  CurrencyModel saved;
  saved.user_id = "u1";
  saved.record_count = 3;
  // Equal to the balance set below, and with no records, so the start finds nothing to package and
  // carries on with log 3.
  saved.app_origin_diamond = 1;
  common.SetDiamondChangeListCache(engine::JsonText::Write(saved.ToJson()));
  common.SetCurrencyLogCount(3);
  common.SetDiamondCurrentCount(1);

  Diamonds().AddUserDiamond("gift", 2, "gift");

  EXPECT_THAT(neighbours->uploads, IsEmpty());
  const CurrencyModel log = Saved(common.DiamondChangeListCache());
  EXPECT_EQ(log.record_count, 3);
  EXPECT_EQ(log.record_list.size(), 1u);
  EXPECT_EQ(common.CurrencyLogCount(), 3);
}

TEST_F(CurrencyManagerTest, AnUnreadableOpenLogIsReplacedByANewOne) {
  common.SetDiamondChangeListCache("{broken");
  engine::LogCapture log;

  Diamonds();

  ASSERT_TRUE(Diamonds().OpenLog().has_value());
  EXPECT_EQ(Diamonds().OpenLog()->record_count, 1);
  EXPECT_TRUE(Diamonds().OpenLog()->record_list.empty());
}

TEST_F(CurrencyManagerTest, AFullLogIsPackagedAndAFailedUploadWaitsForTheNextTrigger) {
  common.SetDiamondCurrentCount(100);
  Diamonds();
  ASSERT_THAT(neighbours->uploads, IsEmpty());

  // The log is full at five records, so the fifth gift packages log 1 with 100 before and 105
  // after, opens log 2 and starts the upload.
  for (int i = 0; i < 5; ++i) Diamonds().AddUserDiamond("gift", 1, "gift");

  ASSERT_EQ(neighbours->uploads.size(), 1u);
  const CurrencyModel& sent = neighbours->uploads[0].log;
  EXPECT_EQ(sent.record_count, 1);
  EXPECT_EQ(sent.record_list.size(), 5u);
  EXPECT_EQ(sent.app_origin_diamond, 100);
  EXPECT_EQ(sent.app_result_diamond, 105);
  EXPECT_EQ(Saved(common.DiamondChangePackageCache()).record_count, 1);
  EXPECT_EQ(Diamonds().OpenLog()->record_count, 2);
  EXPECT_TRUE(Saved(common.DiamondChangeListCache()).record_list.empty());
  EXPECT_TRUE(Diamonds().IsPackageUpLoad());

  // Records only accumulate while the package is in flight.
  Diamonds().AddUserDiamond("gift", 1, "gift");
  Diamonds().UploadDiamondRecord();
  EXPECT_EQ(neighbours->uploads.size(), 1u);

  // A failure clears the in-flight mark but keeps the saved package, which is what lets a later
  // trigger send it again.
  neighbours->uploads[0].onFail();
  EXPECT_FALSE(Diamonds().IsPackageUpLoad());
  EXPECT_EQ(Saved(common.DiamondChangePackageCache()).record_count, 1);

  // Four more gifts join the one booked during the upload and fill log 2. That triggers a send,
  // but package 1 still waits, so log 2 stays open with its five records.
  for (int i = 0; i < 4; ++i) Diamonds().AddUserDiamond("gift", 1, "gift");
  ASSERT_EQ(neighbours->uploads.size(), 2u);
  EXPECT_EQ(neighbours->uploads[1].log.record_count, 1) << "the waiting package goes again first";
  EXPECT_EQ(Diamonds().OpenLog()->record_list.size(), 5u);

  // Success frees the place for a package and the full log 2 follows at once, ending at 100 + 10 =
  // 110.
  neighbours->uploads[1].onSuccess();

  ASSERT_EQ(neighbours->uploads.size(), 3u);
  EXPECT_EQ(neighbours->uploads[2].log.record_count, 2);
  EXPECT_EQ(neighbours->uploads[2].log.record_list.size(), 5u);
  EXPECT_EQ(neighbours->uploads[2].log.app_result_diamond, 110);
  EXPECT_EQ(Diamonds().OpenLog()->record_count, 3);

  neighbours->uploads[2].onSuccess();
  EXPECT_EQ(common.DiamondChangePackageCache(), "");
  EXPECT_FALSE(Diamonds().IsPackageUpLoad());
  EXPECT_EQ(neighbours->uploads.size(), 3u) << "an empty log with an unchanged balance is not packaged";
}

TEST_F(CurrencyManagerTest, WithoutAUserIdTheUploadWaitsWithoutBeingMarkedInFlight) {
  common.SetUserID("");
  // Two gifts now fill a log. Without a user id it is packaged and saved but not marked in flight,
  // so the later call can still send it.
  common.SetCurrencyLogEachItemCount(2);
  Diamonds().AddUserDiamond("gift", 1, "gift");
  Diamonds().AddUserDiamond("gift", 1, "gift");

  EXPECT_THAT(neighbours->uploads, IsEmpty());
  EXPECT_FALSE(Diamonds().IsPackageUpLoad());
  EXPECT_NE(common.DiamondChangePackageCache(), "");

  common.SetUserID("u1");
  Diamonds().UploadDiamondRecord();

  ASSERT_EQ(neighbours->uploads.size(), 1u);
  EXPECT_EQ(neighbours->uploads[0].log.record_list.size(), 2u);
}

TEST_F(CurrencyManagerTest, AStartSendsAWaitingPackageAndDropsAnUnreadableOne) {
  CurrencyModel waiting;
  waiting.record_count = 7;
  waiting.record_list.push_back({"gift", 1, 5});
  common.SetDiamondChangePackageCache(engine::JsonText::Write(waiting.ToJson()));

  Diamonds();

  ASSERT_EQ(neighbours->uploads.size(), 1u);
  EXPECT_EQ(neighbours->uploads[0].log.record_count, 7);
}

TEST_F(CurrencyManagerTest, AnUnreadablePackageIsDiscardedAndTheOpenLogPackagedInstead) {
  common.SetDiamondChangePackageCache("[1,2]");
  common.SetDiamondCurrentCount(9);
  CurrencyModel open;
  open.record_count = 2;
  // The open log has no records, but its origin of 4 differs from the balance of 9, and that alone
  // makes it worth packaging.
  open.app_origin_diamond = 4;
  common.SetDiamondChangeListCache(engine::JsonText::Write(open.ToJson()));
  engine::LogCapture log;

  Diamonds();

  ASSERT_EQ(neighbours->uploads.size(), 1u);
  EXPECT_EQ(neighbours->uploads[0].log.record_count, 2);
  EXPECT_EQ(neighbours->uploads[0].log.app_result_diamond, 9);
}

}  // namespace
}  // namespace board_testing

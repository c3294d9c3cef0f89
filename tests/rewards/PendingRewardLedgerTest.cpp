/*
 * Checks that a reward owed to the player survives the death of the process and is paid exactly
 * once. A test puts records in the ledger, either through Write and WriteObtain or as raw saved
 * text, then simulates a kill and lets PayLeftBehind settle what the earlier run left. Results are
 * read from the board's managers, from the records that remain and from the captured log. The
 * restart matters in nearly every case, because the ledger treats records written by the running
 * process differently from those it finds on disk. Tests of refused or damaged records also check
 * that the stored text is not lost.
 */
#include "rewards/PendingRewardLedger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RewardBalances.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "board/MoneyManager.h"
#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "board/RewardPlaneModel.h"
#include "board/RewardStarModel.h"
#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/ExchangeStarManager.h"
#include "progression/PropManager.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/MSRewardCardObtainModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainKindTable.h"
#include "rewards/ObtainModel.h"
#include "rewards/ObtainRecordJson.h"
#include "rewards/RewardComponentTypes.h"
#include "rewards/RewardDiamondModel.h"
#include "support/ToldMessages.h"

// Parameters read as their kind's key.
void PrintTo(const ObtainKind& kind, std::ostream* out) { *out << kind.key; }

namespace {

using reward_testing::Board;
using reward_testing::Coins;
using reward_testing::Diamonds;

// The main board on the shipped tables, no windows: the ledger pays straight
// into the board's managers.
class PendingRewardLedgerTest : public testing::Test {
 protected:
  // The store is switched to memory before the host boots and before the level and its data are
  // loaded, so those steps work on the test's own store. The scene has to be registered before
  // Boot can name it.
  PendingRewardLedgerTest() {
    engine::Prefs::UseMemory();
    host.runtime().Scenes().Register("MainScene", [] {});
    host.Boot("MainScene");
    LevelManager::Instance().GetCurrentLevel();
    InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
  }

  static PendingRewardLedger& Ledger() { return PendingRewardLedger::Instance(); }

  // The record an opener writes for the reward, as the window request does.
  static std::int64_t WriteObtain(const std::string& kind, std::any reward) {
    // Writing stamps the new id into the model as pendingRewardId. A second write of the same
    // model returns 0, which is how a caller learns that no further record was made.
    ObtainModel model(kind, std::move(reward));
    const std::int64_t id = Ledger().WriteObtain(model);
    EXPECT_EQ(model.pendingRewardId, id);
    EXPECT_EQ(Ledger().WriteObtain(model), 0) << "one record per reward";
    return id;
  }
  // What the next process finds: the store as the disk has it, and a ledger
  // that wrote none of its records.
  static void KillAndRestart() {
    // Both steps are needed. The first drops whatever was never flushed, the second makes the
    // surviving records count as left behind. Without the second, PayLeftBehind would leave them
    // alone as records of this run.
    engine::Prefs::SimulateKillAndRestart();
    Ledger().ForgetWrittenRecordsForTesting();
  }
  // Puts text in the store without going through the ledger, so a test can plant records the
  // ledger itself would not write. The forced save is needed because the restart that follows
  // keeps only what is on disk.
  static void SaveLedgerText(const std::string& text) {
    CommonDataManager::Instance().SetPendingRewardRecords(text);
    CustomPlayerPrefs::Instance().SaveToDisk(true);
  }

  engine::HeadlessHost host;
  engine::LogCapture log;
};

// The spend and the record of what it bought must land together or not at all, whichever side of
// the flush the process dies on. A kill inside the hold loses both; one after it keeps both.
TEST_F(PendingRewardLedgerTest, ARecordWrittenInsideTheSpendsHoldReachesTheDiskWithTheSpend) {
  CurrencyManager::Instance().AddUserDiamond("test", 50, "debug");
  // Gives the kill inside the hold a known state to fall back to: 50 diamonds and no records.
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  {
    SaveFlushHold hold;
    CurrencyManager::Instance().MinusUserDiamond("RareAirdrop", 30, MinusDiamondReason::rare_airdrop, {}, {}, {});
    Ledger().Write(PendingRewardRecord::KIND_DIAMONDS, {{"reason", "x"}, {"count", 5}, {"track", "airdrop_reward"}});
    // The kill comes while the hold is still open, so neither the spend nor the record has reached
    // the disk.
    engine::Prefs::SimulateKillAndRestart();
    EXPECT_EQ(CommonDataManager::Instance().DiamondCurrentCount(), 50) << "nothing flushed while held";
    EXPECT_TRUE(Ledger().Records().empty());
    // The simulated kill threw away the first spend and its record, so both are made again before
    // the hold ends.
    CurrencyManager::Instance().MinusUserDiamond("RareAirdrop", 30, MinusDiamondReason::rare_airdrop, {}, {}, {});
    Ledger().Write(PendingRewardRecord::KIND_DIAMONDS, {{"reason", "x"}, {"count", 5}, {"track", "airdrop_reward"}});
  }
  // The hold ended with the block above, which let both changes out. This kill therefore finds 50
  // - 30 = 20 diamonds and the one record.
  engine::Prefs::SimulateKillAndRestart();
  EXPECT_EQ(CommonDataManager::Instance().DiamondCurrentCount(), 20);
  ASSERT_EQ(Ledger().Records().size(), 1u);
  EXPECT_EQ(Ledger().Records()[0].kind, "diamonds");
}

// A reward of each kind that grants, and what the board holds once it is
// paid (the board starts with 20,000 coins and nothing else).
struct LeftBehindSample {
  // Called by the test that uses it, so each run gets a fresh reward and the map holds no reward
  // objects of its own.
  std::function<std::any()> reward;
  // Runs twice per test, after the payment and again after another restart, so it may only read
  // balances and must not change them.
  std::function<void()> expectPaid;
};

// Keyed by the kind's key, which the parameterized test looks up. The amounts are totals, not
// differences: 700 coins make 20,700, and the clock's BigNumber(3, 1) is 3 thousand, which makes
// 23,000.
const std::map<std::string, LeftBehindSample>& LeftBehindSamples() {
  static const std::map<std::string, LeftBehindSample> samples = {
      {ObtainConst::OBTAIN_MONEY,
       {[] { return std::make_shared<RewardMoneyModel>("reward_ms_task", BigNumber(700, 0)); },
        [] { EXPECT_DOUBLE_EQ(Coins(), 20700); }}},
      {ObtainConst::OBTAIN_CLOCK,
       {[] { return std::make_shared<ClockRewardModel>(ClockRewardState::ClockTwo, BigNumber(3, 1)); },
        [] { EXPECT_DOUBLE_EQ(Coins(), 23000); }}},
      {ObtainConst::OBTAIN_DIAMOND,
       {[] { return std::make_shared<RewardDiamondModel>("vip_check_in", 10, AddDiamondReason::vip_reward); },
        [] { EXPECT_EQ(Diamonds(), 10); }}},
      {ObtainConst::OBTAIN_STAR,
       {[] { return std::make_shared<RewardStarModel>("Open Help Box", BigNumber(40, 0)); },
        [] {
          // A local copy, so normalizing it with FixNumber does not touch the number the manager
          // holds.
          BigNumber stars = Board().ExchangeStarManager()->UserOwnedEventStarNum();
          EXPECT_DOUBLE_EQ(stars.FixNumber(), 40);
        }}},
      {ObtainConst::OBTAIN_PLANE,
       {[] { return std::make_shared<RewardPlaneModel>("Open Help Box", 6); },
        [] { EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), "[6]"); }}},
      {ObtainConst::OBTAIN_BADGE,
       {[] { return RewardBadgeModel("reward_source_achievement", 3); },
        [] {
          // A paid badge shows in two places, the highest level in the common data and the
          // collected flag in the board's dictionary. Both have to agree.
          EXPECT_EQ(CommonDataManager::Instance().MaxBadgeLevel(), 3);
          EXPECT_TRUE(Board().UserDataManager()->UserOwnedBadgeDic().Find("badge3")->isCollected);
        }}},
      {ObtainConst::OBTAIN_CARD,
       {[] { return std::make_shared<MSRewardCardObtainModel>(2, 4); },
        [] { EXPECT_EQ(Board().PropManager()->GetCardNum(PropType::PlaneDiscount), 4); }}},
      {ObtainConst::OBTAIN_MEDAL,
       {[] { return std::int32_t{25}; }, [] { EXPECT_EQ(Board().PropManager()->GetCurrentMedalCount(), 25); }}},
  };
  return samples;
}

// Evaluated while gtest registers the parameterized tests, before a fixture exists, so it may use
// nothing but the kind table.
std::vector<ObtainKind> KindsThatGrant() {
  std::vector<ObtainKind> kinds;
  for (const ObtainKind& kind : ObtainKindTable::All()) {
    if (kind.GrantsSomething()) kinds.push_back(kind);
  }
  return kinds;
}

class LeftBehindKinds : public PendingRewardLedgerTest, public testing::WithParamInterface<ObtainKind> {};

// Every kind of the table that grants is here: a new kind without a sample
// fails rather than going untested.
TEST_P(LeftBehindKinds, ARestartPaysTheRecordOnceWithoutWindows) {
  const ObtainKind& kind = GetParam();
  const auto sample = LeftBehindSamples().find(kind.key);
  ASSERT_NE(sample, LeftBehindSamples().end()) << "no left-behind reward of the kind " << kind.key;
  WriteObtain(kind.key, sample->second.reward());
  // Makes the record one of an earlier run. Otherwise the payment below would return 0.
  KillAndRestart();

  EXPECT_EQ(Ledger().PayLeftBehind(), 1);
  sample->second.expectPaid();
  EXPECT_TRUE(Ledger().Records().empty());

  // The second restart proves that the payment and the removal of the record both reached the
  // disk. The coins sample, for example, must still read 20,700 and not 21,400.
  KillAndRestart();
  EXPECT_EQ(Ledger().PayLeftBehind(), 0) << "paid once";
  sample->second.expectPaid();
}

// The kind's key becomes the test's name, so keys have to be unique and consist of letters, digits
// and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(EveryKindThatGrants, LeftBehindKinds, testing::ValuesIn(KindsThatGrant()),
                         [](const testing::TestParamInfo<ObtainKind>& kind) { return std::string(kind.param.key); });

// The reverse of the check above: a sample whose kind has left the table, or no longer grants,
// fails here. Together they keep the samples and the granting kinds the same set.
TEST_F(PendingRewardLedgerTest, EveryLeftBehindSampleIsOfAKindThatGrants) {
  for (const auto& [key, sample] : LeftBehindSamples()) {
    const ObtainKind* kind = ObtainKindTable::Find(key);
    ASSERT_NE(kind, nullptr) << key;
    EXPECT_TRUE(kind->GrantsSomething()) << key;
  }
}

// A record of a kind this game does not pay (one a later version wrote, or
// one that grants nothing here) is refused: told in the log, kept unpaid
// through the restart, never counted as paid.
TEST_F(PendingRewardLedgerTest, AnObtainRecordOfAKindThatNothingPaysSurvivesARestartUnpaid) {
  // Two refused records stand before a payable one, so the test also shows that a refusal does not
  // stop the ledger from reaching the records behind it.
  SaveLedgerText(R"({"next_id":4,"records":[)"
                 R"({"id":1,"level":1,"event":"none","kind":"obtain","payload":{"obtain":"obtain_gift",)"
                 R"("reward":{"source":"x","count":5}}},)"
                 R"({"id":2,"level":1,"event":"none","kind":"obtain","payload":{"obtain":"obtain_spin",)"
                 R"("reward":{"type":2,"number":3}}},)"
                 R"({"id":3,"level":1,"event":"none","kind":"diamonds","payload":)"
                 R"({"reason":"vip_check_in","count":3,"track":"vip_reward"}}]})");
  KillAndRestart();

  EXPECT_EQ(Ledger().PayLeftBehind(), 1) << "only the diamonds";

  EXPECT_EQ(Diamonds(), 3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"obtain_gift\", which nothing pays"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"obtain_spin\", which nothing pays"));
  // What is looked up from here on comes from the disk: the refused records 1 and 2 are still
  // there, while the paid record 3 is gone.
  KillAndRestart();
  EXPECT_TRUE(Ledger().Find(1).has_value());
  EXPECT_TRUE(Ledger().Find(2).has_value());
  EXPECT_FALSE(Ledger().Find(3).has_value());
  EXPECT_EQ(Ledger().PayLeftBehind(), 0) << "still unpaid, still not counted";
}

// There is deliberately no restart here. The record was written by this process, so a window may
// still pay it, and paying it now as well would give the 700 coins twice.
TEST_F(PendingRewardLedgerTest, RecordsOfThisRunAreLeftToTheirWindows) {
  WriteObtain(ObtainConst::OBTAIN_MONEY, std::make_shared<RewardMoneyModel>("x", BigNumber(700, 0)));

  EXPECT_EQ(Ledger().PayLeftBehind(), 0);
  EXPECT_DOUBLE_EQ(Coins(), 20000);
  EXPECT_EQ(Ledger().Records().size(), 1u);
}

// The first call pays the record and removes it, so the second finds no such id and returns false.
TEST_F(PendingRewardLedgerTest, PayNowPaysOnceAndAfterwardsFindsNothing) {
  const std::int64_t id =
      WriteObtain(ObtainConst::OBTAIN_MONEY, std::make_shared<RewardMoneyModel>("x", BigNumber(700, 0)));

  EXPECT_TRUE(Ledger().PayNow(id));
  EXPECT_FALSE(Ledger().PayNow(id));
  KillAndRestart();
  // Read as the stored text and not through Coins(), to check what was saved: 20,000 + 700 =
  // 20,700.
  EXPECT_EQ(NativeDataManager::Instance().CurrentUserMoney(), R"({"number":20700.0,"units":0})");
  EXPECT_TRUE(Ledger().Records().empty());
}

// Coins and medals belong to the board that earned them, while diamonds are shared by all boards.
// The records name level 2 and the spring event, but the board in play is level 1, so only the
// diamonds can be paid.
TEST_F(PendingRewardLedgerTest, RecordsOfAnEventBoardWaitForThatBoardButTheirDiamondsArePaidAnywhere) {
  SaveLedgerText(
      R"({"next_id":4,"records":[)"
      R"({"id":1,"level":2,"event":"spring","kind":"coins","payload":{"source":"x","coins":{"number":900.0,"units":0}}},)"
      R"({"id":2,"level":2,"event":"spring","kind":"obtain","payload":{"obtain":"obtain_diamond",)"
      R"("reward":{"source":"spin_slots_reward","count":7,"reason":9}}},)"
      R"({"id":3,"level":2,"event":"spring","kind":"box","payload":{"rewards":[)"
      R"({"id":1,"rewardType":1,"rewardChildType":3,"rewardNum":5},)"
      R"({"id":2,"rewardType":1,"rewardChildType":2,"rewardNum":4}]}}]})");
  KillAndRestart();

  // Counts record 2, paid in full, and record 3, paid in part. Record 1 is left untouched and not
  // counted.
  EXPECT_EQ(Ledger().PayLeftBehind(), 2);

  // 7 from the single diamond reward plus 4 from the box.
  EXPECT_EQ(Diamonds(), 11);
  EXPECT_DOUBLE_EQ(Coins(), 20000) << "the event board's coins wait";
  EXPECT_EQ(Board().PropManager()->GetCurrentMedalCount(), 0) << "the event board's medals wait";
  const auto left = Ledger().Records();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].id, 1);
  EXPECT_EQ(left[1].id, 3);
  // The paid item has been cut out of the box and the medals remain. Had the record stayed whole,
  // the next start would pay the 4 diamonds again.
  EXPECT_EQ(engine::JsonText::Write(left[1].payload),
            R"({"rewards":[{"id":1,"rewardType":1,"rewardChildType":3,"rewardNum":5}]})");
  KillAndRestart();
  EXPECT_EQ(Ledger().PayLeftBehind(), 0) << "nothing more to pay on this board";
  EXPECT_EQ(Diamonds(), 11);
}

// Text that does not parse as a whole is moved to a separate entry, and the ledger starts over
// empty. Nothing is paid from it, but the text is preserved.
TEST_F(PendingRewardLedgerTest, AnUnreadableLedgerIsToldKeptAsideAndTheLedgerGoesOn) {
  testing_support::ToldMessages told;
  // The text breaks off inside the first record, as a half-written save would.
  SaveLedgerText("{\"next_id\":3,\"records\":[{\"id\":1");
  KillAndRestart();

  EXPECT_EQ(Ledger().PayLeftBehind(), 0);

  EXPECT_TRUE(log.Contains(engine::LogType::Error, "pending_reward_records"));
  ASSERT_EQ(told.texts.size(), 1u) << "the player is told once";
  KillAndRestart();
  EXPECT_EQ(CommonDataManager::Instance().PendingRewardRecordsUnreadable(), "{\"next_id\":3,\"records\":[{\"id\":1");
  // Numbering starts again at 1, since the next_id of 3 in the damaged text is not taken over.
  // Writing to the new ledger must not overwrite the text kept aside.
  const std::int64_t id = WriteObtain(ObtainConst::OBTAIN_MEDAL, std::int32_t{2});
  EXPECT_EQ(id, 1);
  EXPECT_EQ(Ledger().Records().size(), 1u);
  EXPECT_EQ(CommonDataManager::Instance().PendingRewardRecordsUnreadable(), "{\"next_id\":3,\"records\":[{\"id\":1")
      << "the damaged text stays kept";
}

// Here the ledger parses and only one record is faulty: the first has neither event nor payload.
// It is skipped on its own and does not send the whole ledger aside.
TEST_F(PendingRewardLedgerTest, AnUnreadableRecordStaysUnpaidWhileTheOthersArePaid) {
  SaveLedgerText(R"({"next_id":3,"records":[{"id":1,"level":1,"kind":"coins"},)"
                 R"({"id":2,"level":1,"event":"none","kind":"diamonds","payload":)"
                 R"({"reason":"vip_check_in","count":3,"track":"vip_reward"}}]})");
  KillAndRestart();

  EXPECT_EQ(Ledger().PayLeftBehind(), 1);

  EXPECT_EQ(Diamonds(), 3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot be read"));
  KillAndRestart();
  // Compares the exact text, so the unreadable record must be written back unaltered, and next_id
  // stays 3 although only one record is left.
  EXPECT_EQ(CommonDataManager::Instance().PendingRewardRecords(),
            R"({"next_id":3,"records":[{"id":1,"level":1,"kind":"coins"}]})")
      << "kept as it was";
}

// Write accepts a kind it does not know and gives it an id. The refusal comes only at payment, and
// the record stays.
TEST_F(PendingRewardLedgerTest, ARecordOfAKindNothingPaysStays) {
  const std::int64_t id = Ledger().Write("no_such_reward", {{"sector", 3}});
  KillAndRestart();

  EXPECT_EQ(Ledger().PayLeftBehind(), 0);
  EXPECT_TRUE(Ledger().Find(id).has_value());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "nothing pays"));
}

TEST_F(PendingRewardLedgerTest, KindsThatGrantNothingHereAndWrongRecordsGetNoRecord) {
  EXPECT_FALSE(ObtainRecordJson::ToJson(ObtainModel(ObtainConst::OBTAIN_SPIN, std::any())).has_value());
  EXPECT_FALSE(ObtainRecordJson::ToJson(ObtainModel(ObtainConst::OBTAIN_EQUIP, std::any())).has_value());
  EXPECT_FALSE(ObtainRecordJson::ToJson(ObtainModel("obtain_badge", RewardBadgeModel("x", 2))).has_value());
  // The kind is payable, but the std::any holds an integer where a money model belongs. The
  // mismatch is logged and yields no JSON, so no record could come of it.
  EXPECT_FALSE(ObtainRecordJson::ToJson(ObtainModel(ObtainConst::OBTAIN_MONEY, std::int32_t{5})).has_value());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "another type"));
}

}  // namespace

namespace {

// Taking a milestone marks it as taken and writes a record for its coins. If only the mark were
// saved, a kill before the window paid would cost the player the reward.
TEST_F(PendingRewardLedgerTest, ATakenSpeedUpMilestoneReachesTheDiskWithItsRecord) {
  RegisterRewardComponentTypes();
  MakeUpTimeManager& timer = *Board().MakeUpTimeManager();

  timer.GetReward(SpeedUpRewardLevel::RewardLevel_1);
  // Nothing is saved explicitly before this kill, so GetReward itself must have brought both the
  // mark and the record to the disk.
  KillAndRestart();

  EXPECT_NE(NativeDataManager::Instance().SpeedUpRewardList().find(R"("RewardLevel":1,"ReachReward":false,"GetReward":true)"),
            std::string::npos);
  ASSERT_EQ(Ledger().Records().size(), 1u) << "the coins wait in the ledger for the window";
  EXPECT_EQ(Ledger().PayLeftBehind(), 1);
  EXPECT_GT(Coins(), 20000);
}

}  // namespace

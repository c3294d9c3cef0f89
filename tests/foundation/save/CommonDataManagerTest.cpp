/*
 * Checks the typed properties that CommonDataManager puts over the save store: their defaults, the
 * exact keys they write, and the form of the stored value. Tests write through a property and then
 * look at the raw store under the MD5 of the clear key, or plant a raw value and read it through
 * the property. That two-sided check matters because a renamed key or changed format would still
 * round trip while no longer finding what players have saved.
 */
#include <gtest/gtest.h>

#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "engine/core/Log.h"
#include "foundation/save/SaveValueError.h"
#include "support/SaveStoreFixture.h"
#include "support/TestNames.h"

namespace {

using testing_support::SaveStoreFixture;

std::string Md5(const std::string& text) { return CustomPlayerPrefs::GetHash(text); }

class CommonDataManagerTest : public SaveStoreFixture {
 protected:
  // The last test goes on using this reference after KillAndRestart, so the manager object must
  // stay valid when the store is restarted.
  CommonDataManager& data = CommonDataManager::Instance();
};

TEST_F(CommonDataManagerTest, FreshInstallationReadsTheDefaults) {
  EXPECT_TRUE(data.FirstEnter());
  EXPECT_TRUE(data.IsFirstOpenPlaneShop());
  EXPECT_TRUE(data.IsFirstExchangeBadge());
  EXPECT_TRUE(data.CurrentMusicState());
  EXPECT_TRUE(data.CurrentSoundState());
  EXPECT_TRUE(data.HandheldVibrate());
  EXPECT_EQ(data.UserGroup(), -1);
  EXPECT_EQ(data.QoEventPercentNum(), -1);
  EXPECT_EQ(data.MaxPlaneLevelInMainScene(), 1);
  EXPECT_EQ(data.DiamondHotSellIndex(), 2);
  EXPECT_EQ(data.OfflineNotifyInternal(), 6);
  EXPECT_EQ(data.PermanentEventShowLevel(), 7);
  EXPECT_EQ(data.CurrencyLogEachItemCount(), 5);
  EXPECT_EQ(data.FirstEnterTime(), 0);
  EXPECT_EQ(data.UserID(), "");
  EXPECT_EQ(data.UserName(), "");
  EXPECT_FALSE(data.IsVip());
  EXPECT_EQ(data.RandomPlaneAdsSaveModel(), "");
  // A list that was never stored is an empty optional and not an empty list.
  EXPECT_FALSE(data.OngoingTaskItems().has_value());
  EXPECT_FALSE(data.UnreachAcceptLevelTasks().has_value());
}

TEST_F(CommonDataManagerTest, ReadingNeverStoresTheDefault) {
  (void)data.UserGroup();
  (void)data.FirstEnter();
  (void)data.UserName();

  EXPECT_FALSE(RawHasKey(Md5("key_user_group_name")));
  EXPECT_FALSE(RawHasKey(Md5("key_is_first_enter_game")));
  // This one has a visible effect: the user name is derived from the user id only while user_name
  // is absent, so a read that stored the empty default would end the derivation for good.
  EXPECT_FALSE(RawHasKey(Md5("user_name")));
}

// The keys are what earlier installations wrote; these rows carry the
// spellings most easily "corrected" by mistake.
struct KeyCase {
  // The clear key, before hashing.
  const char* key;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*write)(CommonDataManager&);
};

class CommonDataKeys : public CommonDataManagerTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(CommonDataKeys, PropertyWritesUnderItsExactKey) {
  GetParam().write(data);
  EXPECT_TRUE(RawHasKey(Md5(GetParam().key))) << GetParam().key;
}

// The keys go through TestNameOf because a test name may not contain characters such as the dots
// in 1.7.7.
INSTANTIATE_TEST_SUITE_P(
    Spellings, CommonDataKeys,
    testing::Values(KeyCase{"launch_cou", [](CommonDataManager& d) { d.SetLaunchCount(1); }},
                    KeyCase{"gudie_version_code", [](CommonDataManager& d) { d.SetGuideVersionCode("v1.1.0"); }},
                    KeyCase{"key_permenant_event_show_level",
                            [](CommonDataManager& d) { d.SetPermanentEventShowLevel(9); }},
                    KeyCase{"adb_test_new_numerical_value_1.7.7",
                            [](CommonDataManager& d) { d.SetAbTestNewNumericalValue177(true); }},
                    KeyCase{"is_use_new_numerical_value",
                            [](CommonDataManager& d) { d.SetAbTestNewNumericalValue176(true); }},
                    KeyCase{"main_scene_showed_vip_cancle_view",
                            [](CommonDataManager& d) { d.SetVipCancelShowedInMain(true); }},
                    KeyCase{"key_auto_restore_ios1_32", [](CommonDataManager& d) { d.SetAutoRestore(true); }},
                    KeyCase{"diamondChangeListCache", [](CommonDataManager& d) { d.SetDiamondChangeListCache("[]"); }},
                    KeyCase{"key_show_gdrp", [](CommonDataManager& d) { d.SetHasShowGDRP(true); }}),
    [](const auto& param_info) { return testing_support::TestNameOf(param_info.param.key); });

TEST_F(CommonDataManagerTest, ValuesAreScrambledExceptTheFirstInstallVersion) {
  data.SetUserID("abc_123");
  data.SetDiamondCurrentCount(250);
  data.SetVersionCode("1.12.0");

  EXPECT_EQ(CustomPlayerPrefs::Decrypt(RawString(Md5("user_id"))), "abc_123");
  // A scrambled number is stored as its decimal text, so 250 comes back from Decrypt as three
  // characters.
  EXPECT_EQ(CustomPlayerPrefs::Decrypt(RawString(Md5("diamond_current"))), "250");
  // Only the value is clear here; the key is hashed like the others.
  EXPECT_EQ(RawString(Md5("user_download_version_code")), "1.12.0");
  EXPECT_EQ(data.VersionCode(), "1.12.0");
  EXPECT_EQ(data.UserID(), "abc_123");
  EXPECT_EQ(data.DiamondCurrentCount(), 250);
}

TEST_F(CommonDataManagerTest, NumericalTableFlagOf176ReadsBackTrue) {
  data.SetAbTestNewNumericalValue176(true);
  EXPECT_TRUE(data.AbTestNewNumericalValue176());
  // The two flags have separate keys, so setting the one for 176 must leave the one for 177 at
  // false.
  EXPECT_FALSE(data.AbTestNewNumericalValue177());
}

TEST_F(CommonDataManagerTest, OldBugVersionCodeIsThePerSceneFormOfTheKey) {
  // The key is neither hashed nor scrambled and carries the main board's 1_ prefix. VersionCode
  // looks under the key without that prefix, so it still finds nothing.
  RawSetString("1_user_download_version_code", "1.3.0");  // an older generation's store
  EXPECT_EQ(data.Old_Bug_VersionCode(), "1.3.0");
  EXPECT_EQ(data.VersionCode(), "");
}

struct UserNameCase {
  const char* userId;
  const char* derivedName;
};

// A name is derived only when the id holds exactly one underscore: Captain_ followed by what comes
// after it. So abc_123 gives Captain_123 and abc_ gives Captain_, while abc with no underscore and
// a_b_c with two give an empty name.
class DerivedUserName : public CommonDataManagerTest, public testing::WithParamInterface<UserNameCase> {};

TEST_P(DerivedUserName, ComesFromTheUserIdWhileNoNameIsStored) {
  data.SetUserID(GetParam().userId);
  EXPECT_EQ(data.UserName(), GetParam().derivedName);
  // The derived name is worked out on reading and not saved, so it goes on following the id.
  EXPECT_FALSE(RawHasKey(Md5("user_name")));
}

INSTANTIATE_TEST_SUITE_P(Ids, DerivedUserName,
                         testing::Values(UserNameCase{"abc_123", "Captain_123"}, UserNameCase{"abc_", "Captain_"},
                                         UserNameCase{"abc", ""}, UserNameCase{"a_b_c", ""},
                                         UserNameCase{"", ""}),
                         [](const auto& param_info) { return testing_support::TestNameOf(param_info.param.userId); });

TEST_F(CommonDataManagerTest, StoredUserNameWinsEvenWhenEmpty) {
  data.SetUserID("abc_123");
  data.SetUserName("Ace");
  EXPECT_EQ(data.UserName(), "Ace");
  // Storing an empty name is not the same as storing none. The key now exists, so the id is no
  // longer consulted and Captain_123 does not return.
  data.SetUserName("");
  EXPECT_EQ(data.UserName(), "");
}

TEST_F(CommonDataManagerTest, FirstEnterTimeIsSixtyFourBitDecimalText) {
  // The value is far above 4,294,967,295, so a pass through 32 bits anywhere on the way would
  // change it.
  data.SetFirstEnterTime(4'102'444'800'123);
  EXPECT_EQ(CustomPlayerPrefs::Decrypt(RawString(Md5("first_enter_time"))), "4102444800123");
  EXPECT_EQ(data.FirstEnterTime(), 4'102'444'800'123);
}

TEST_F(CommonDataManagerTest, PlayableKeysJoinTextAndPlaceWithoutSeparator) {
  data.SetPlayableCount("shop", 4);
  data.SetPlayableDailyCount("shop", 2);
  data.SetPlayableConfig("shop", R"({"display_order":"a,interstitial"})");
  data.SetPlayableCount("spin", 9);

  // The place follows the key text directly: playable_count and shop make playable_countshop.
  // Adding a separator would orphan the counts already saved.
  EXPECT_TRUE(RawHasKey(Md5("playable_countshop")));
  EXPECT_TRUE(RawHasKey(Md5("playable_daily_countshop")));
  EXPECT_TRUE(RawHasKey(Md5("playable_configshop")));
  EXPECT_EQ(data.GetPlayableCount("shop"), 4);
  EXPECT_EQ(data.GetPlayableCount("spin"), 9);
  // The spin place has a total of 9 but no daily count, which shows that the two counters do not
  // share a key.
  EXPECT_EQ(data.GetPlayableDailyCount("spin"), 0);
  EXPECT_EQ(data.GetPlayableConfig("shop"), R"({"display_order":"a,interstitial"})");
}

TEST_F(CommonDataManagerTest, LegacyQuestListsAreJsonText) {
  data.SetOngoingTaskItems(engine::Json::parse(R"([{"id":3,"progress":1}])"));
  data.SetUnreachAcceptLevelTasks({"t1", "t2"});

  // The stored text is compact JSON with no spaces, compared character by character.
  EXPECT_EQ(CustomPlayerPrefs::Decrypt(RawString(Md5("ongoing_task_items"))), R"([{"id":3,"progress":1}])");
  EXPECT_EQ(CustomPlayerPrefs::Decrypt(RawString(Md5("unreach_accept_level_tasks"))), R"(["t1","t2"])");
  ASSERT_TRUE(data.OngoingTaskItems().has_value());
  EXPECT_EQ((*data.OngoingTaskItems())[0]["id"], 3);
  EXPECT_EQ(data.UnreachAcceptLevelTasks(), (std::vector<std::string>{"t1", "t2"}));
}

// A damaged list reads as none (the player is told, see SaveDamageTest) and
// stays stored as it is.
TEST_F(CommonDataManagerTest, BrokenQuestListsReadAsNoneAndStay) {
  // Saved through the normal path, so the scrambling is intact and only the JSON inside it is
  // broken.
  data.SaveValue("ongoing_task_items", std::string("{not json"), true, true);
  // This is valid JSON, but one element is a number where texts are expected. The whole list is
  // refused, and t1 is not returned on its own.
  data.SaveValue("unreach_accept_level_tasks", std::string(R"(["t1",2])"), true, true);
  engine::LogCapture log;

  EXPECT_FALSE(data.OngoingTaskItems().has_value());
  EXPECT_FALSE(data.UnreachAcceptLevelTasks().has_value());
  EXPECT_EQ(data.GetValue("ongoing_task_items", std::string(), true, true), "{not json");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ongoing_task_items"));
}

TEST_F(CommonDataManagerTest, IapPasswordIsNeverWrittenToTheStore) {
  data.SetIapPassword("s3cret");
  EXPECT_EQ(data.IapPassword(), "s3cret");
  // The password lives in memory only. Both the hashed and the clear key are checked, so neither
  // way of storing it would go unnoticed.
  EXPECT_FALSE(RawHasKey(Md5("iap_password")));
  EXPECT_FALSE(RawHasKey("iap_password"));
}

TEST_F(CommonDataManagerTest, ValuesSurviveAKillOnceFlushed) {
  data.SetUserGroup(2);
  data.SetFirstEnter(false);
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  data.SetUserGroup(3);  // not flushed

  KillAndRestart();

  // The 3 was set after the forced flush and existed only in memory, so the kill takes the
  // property back to 2.
  EXPECT_EQ(data.UserGroup(), 2);
  EXPECT_FALSE(data.FirstEnter());
}

}  // namespace

/*
 * Pins down the raw format of the save store and the moments at which it reaches the disk. The
 * first Instance() call settles the mode: a new store becomes scrambled with hashed keys, while
 * one that holds a version under a clear key stays plain, so tests prepare the raw store before
 * that call. Later sections cover the cipher, reads of absent or damaged values, the board prefix
 * in keys, the 20 s throttle on ordinary flushes, and holds that gather several flushes into one.
 * KillAndRestart drops whatever was not flushed, which is how the tests tell memory from disk.
 */
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefBackend.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/SaveValueError.h"
#include "support/SaveStoreFixture.h"
#include "support/TestNames.h"

namespace {

using testing_support::SaveStoreFixture;

// Names for the last two bool arguments of Save and GetValue. The first says whether a key is
// shared by all boards or gets a board prefix, the second whether scrambling is wanted.
constexpr bool kCommon = true;
constexpr bool kPerScene = false;
constexpr bool kScrambled = true;
constexpr bool kClear = false;

std::string Md5(const std::string& text) { return CustomPlayerPrefs::GetHash(text); }

// ---- mode ----

TEST_F(SaveStoreFixture, FreshStoreBecomesScrambledWithTheDeviceKey) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();

  EXPECT_TRUE(CustomPlayerPrefs::IsEncrypt(true));
  // The argument is what the caller wants, and the mode can only turn it down: a request for clear
  // text stays clear even in a scrambled store.
  EXPECT_FALSE(CustomPlayerPrefs::IsEncrypt(false));
  // The mode marker is a plain integer under a hashed key, so it can be read before any key text
  // is known.
  EXPECT_EQ(RawInt(Md5("is_all_encrypt")), 1);
  EXPECT_EQ(RawString(Md5("user_mac_address")), kDeviceKeyText);

  store.Save("user_id", std::string("abc_123"), kCommon, kScrambled);
  const std::string stored = RawString(Md5("user_id"));
  EXPECT_NE(stored, "abc_123");
  EXPECT_EQ(CustomPlayerPrefs::Decrypt(stored), "abc_123");
  EXPECT_FALSE(RawHasKey("user_id"));
}

TEST_F(SaveStoreFixture, FreshStoreWithoutAnyAddressKeepsTheDefaultKey) {
  // Has to come before the first Instance() call, since that is when a new store looks for an
  // address.
  HideNetworkAddresses();
  CustomPlayerPrefs::Instance().Save("flag", true, kCommon, kScrambled);

  EXPECT_FALSE(RawHasKey(Md5("user_mac_address")));
  // Without a device key the result is the same on every run, so the stored text can be compared
  // literally.
  EXPECT_EQ(RawString(Md5("flag")), "1pJl8R7Ls5XbY3ZGtNsm3w==");  // "1" under the default key text
}

TEST_F(SaveStoreFixture, FirstInstallVersionIsClearUnderItsHashedKey) {
  CustomPlayerPrefs::Instance().Save("user_download_version_code", std::string("1.12.0"), kCommon, kClear);

  EXPECT_EQ(RawString(Md5("user_download_version_code")), "1.12.0");
  EXPECT_EQ(CustomPlayerPrefs::Instance().GetValue("user_download_version_code", std::string(), kCommon, kClear),
            "1.12.0");
}

struct OlderStoreCase {
  // The clear key under which the older store holds its version.
  const char* versionKey;
};

class OlderGenerationStore : public SaveStoreFixture, public testing::WithParamInterface<OlderStoreCase> {};

TEST_P(OlderGenerationStore, StaysPlainForGood) {
  // Written before the store is first used. The version under a clear key is what marks the store
  // as an older one; afterwards it would be too late to affect the mode.
  RawSetString(GetParam().versionKey, "1.5.0");
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();

  store.Save("music_state", false, kCommon, kScrambled);
  store.Save("diamond_current", std::int32_t{42}, kCommon, kScrambled);
  store.Save("user_id", std::string("abc_123"), kCommon, kScrambled);
  store.Save("user_level", std::int32_t{7}, kPerScene, kScrambled);
  store.Save("ms_last_daily_tasks_init_time", std::int64_t{5'000'000'000}, kPerScene, kScrambled);

  // Scrambling was asked for in each save above, yet the plain mode overrides it for keys and
  // values alike.
  EXPECT_FALSE(CustomPlayerPrefs::IsEncrypt(true));
  EXPECT_FALSE(RawHasKey(Md5("is_all_encrypt")));
  EXPECT_FALSE(RawHasKey(Md5("user_mac_address")));
  // A plain bool is stored as an integer. The fallback of -1 separates a stored false, which is 0,
  // from a missing key.
  EXPECT_EQ(RawInt("music_state", -1), 0);
  EXPECT_EQ(RawInt("diamond_current"), 42);
  EXPECT_EQ(RawString("user_id"), "abc_123");
  EXPECT_EQ(RawInt("1_user_level"), 7);
  // 5,000,000,000 does not fit in 32 bits, so a 64-bit value is kept as decimal text even in a
  // plain store.
  EXPECT_EQ(RawString("1_ms_last_daily_tasks_init_time"), "5000000000");

  store.SaveToDisk(true);
  KillAndRestart();
  // No marker was written for the plain mode. The clear version key is still on disk, and the
  // restarted store must reach the same decision from it.
  EXPECT_FALSE(CustomPlayerPrefs::IsEncrypt(true));
}

INSTANTIATE_TEST_SUITE_P(VersionUnderEitherKey, OlderGenerationStore,
                         testing::Values(OlderStoreCase{"user_download_version_code"},
                                         OlderStoreCase{"1_user_download_version_code"}),
                         [](const auto& param_info) { return testing_support::TestNameOf(param_info.param.versionKey); });

TEST_F(SaveStoreFixture, ScrambledModeAndKeySurviveARestart) {
  CustomPlayerPrefs::Instance().Save("user_id", std::string("abc_123"), kCommon, kScrambled);
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  // With the address gone, the restarted store can read the value only if it takes the key text
  // from what it saved earlier.
  HideNetworkAddresses();  // a device key is taken only when the store is new

  KillAndRestart();

  EXPECT_TRUE(CustomPlayerPrefs::IsEncrypt(true));
  EXPECT_EQ(CustomPlayerPrefs::Instance().GetValue("user_id", std::string(), kCommon, kScrambled), "abc_123");
}

// ---- scramble ----

struct ScrambleCase {
  std::string clear;
  std::string scrambled;
};

// The expected texts depend on the fixture's device key as well as on the cipher, so a change to
// either breaks saved games and these cases.
class Scramble : public SaveStoreFixture, public testing::WithParamInterface<ScrambleCase> {};

TEST_P(Scramble, MatchesAesCbcWithZeroPaddingAndBase64) {
  // Encrypt and Decrypt are static but use the key text that the store takes up when it is first
  // created.
  CustomPlayerPrefs::Instance();
  // One to sixteen bytes fill one block, which is 24 characters in base64. Empty text makes no
  // block and stays empty.
  EXPECT_EQ(CustomPlayerPrefs::Encrypt(GetParam().clear), GetParam().scrambled);
  EXPECT_EQ(CustomPlayerPrefs::Decrypt(GetParam().scrambled), GetParam().clear);
}

// Made with: openssl enc -aes-256-cbc -nopad -K <hex of the key text> -iv <hex of the IV> | base64
INSTANTIATE_TEST_SUITE_P(Vectors, Scramble,
                         testing::Values(ScrambleCase{"1", "0bw/XCRkFZ99LDOe85hzaQ=="},
                                         ScrambleCase{"0", "QgkYrbPuIkeBZAE79q/5mg=="},
                                         ScrambleCase{"12345", "wJba1noWr/ejVosz/99eBQ=="},
                                         ScrambleCase{"hello, world", "FTQA2zSfB5wCkaJ9q0Aurg=="},
                                         // exactly one block: no padding block is added
                                         ScrambleCase{"sixteen byte txt", "FCE8J5DXJXja77ib/AeabQ=="},
                                         ScrambleCase{"", ""}),
                         [](const auto& param_info) { return testing_support::TestNameOf(param_info.param.clear); });

TEST_F(SaveStoreFixture, TrailingNulCharactersAreLostOnTheWayBack) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  // The length of 5 is given because a string built from the literal alone would stop at the first
  // NUL. Eleven zero bytes pad it to 16, and on the way back the two real NULs cannot be told from
  // the padding, so all 13 are removed.
  store.Save("name", std::string("abc\0\0", 5), kCommon, kScrambled);

  EXPECT_EQ(store.GetValue("name", std::string("x"), kCommon, kScrambled), "abc");
}

// ---- reads ----

TEST_F(SaveStoreFixture, AbsentKeysReadAsTheDefaultInEitherMode) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  EXPECT_TRUE(store.GetValue("a", true, kCommon, kScrambled));
  EXPECT_FALSE(store.GetValue("a", false, kCommon, kScrambled));
  EXPECT_EQ(store.GetValue("b", std::int32_t{-1}, kCommon, kScrambled), -1);
  // 2 to the power 40 needs more than 32 bits, so this also shows that a default is not narrowed
  // on its way through.
  EXPECT_EQ(store.GetValue("c", std::int64_t{1} << 40, kPerScene, kScrambled), std::int64_t{1} << 40);
  EXPECT_EQ(store.GetValue("d", std::string("0"), kPerScene, kScrambled), "0");
  EXPECT_EQ(store.GetValue("e", std::string("fallback"), kCommon, kClear), "fallback");
}

TEST_F(SaveStoreFixture, StoredEmptyTextReadsAsEmpty) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  store.Save("t", std::string(), kCommon, kScrambled);

  // An empty text still creates its key, so it counts as stored and not as absent.
  EXPECT_TRUE(store.HasKey("t", kScrambled));
  EXPECT_EQ(store.GetValue("t", std::string(), kCommon, kScrambled), "");
}

struct ScrambledBoolCase {
  const char* storedNumber;
  bool expected;
};

class ScrambledBool : public SaveStoreFixture, public testing::WithParamInterface<ScrambledBoolCase> {};

// Only the number 1 means true. Other nonzero numbers, such as 2, -1 and 11, read as false, unlike
// the usual conversion from a number to bool.
TEST_P(ScrambledBool, IsTrueOnlyForOne) {
  CustomPlayerPrefs::Instance();
  RawSetString(Md5("flag"), CustomPlayerPrefs::Encrypt(GetParam().storedNumber));

  // The default is true, so an expected false can only come from the stored number.
  EXPECT_EQ(CustomPlayerPrefs::Instance().GetValue("flag", true, kCommon, kScrambled), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ScrambledBool,
                         testing::Values(ScrambledBoolCase{"1", true}, ScrambledBoolCase{"0", false},
                                         ScrambledBoolCase{"2", false}, ScrambledBoolCase{"-1", false},
                                         ScrambledBoolCase{"11", false}),
                         [](const auto& param_info) {
                           return "Stored" + testing_support::TestNameOf(param_info.param.storedNumber);
                         });

TEST_F(SaveStoreFixture, RoundTripsOfEveryKindInBothModes) {
  // The scrambled pass comes first because the fixture starts with a new store, which the second
  // pass then turns into an older one.
  for (bool olderStore : {false, true}) {
    SCOPED_TRACE(olderStore ? "plain store" : "scrambled store");
    if (olderStore) TurnIntoAnOlderGenerationStore();
    CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
    store.Save("b", true, kPerScene, kScrambled);
    // The smallest 32-bit value, written as a subtraction because 2147483648 is not itself an int
    // and cannot simply be negated as one.
    store.Save("i", std::int32_t{-2147483647 - 1}, kPerScene, kScrambled);
    store.Save("l", std::int64_t{-9'000'000'000'000'000'000}, kPerScene, kScrambled);
    store.Save("t", std::string("ünïcödé ✈"), kPerScene, kScrambled);

    EXPECT_TRUE(store.GetValue("b", false, kPerScene, kScrambled));
    EXPECT_EQ(store.GetValue("i", std::int32_t{0}, kPerScene, kScrambled), -2147483647 - 1);
    EXPECT_EQ(store.GetValue("l", std::int64_t{0}, kPerScene, kScrambled), -9'000'000'000'000'000'000);
    EXPECT_EQ(store.GetValue("t", std::string(), kPerScene, kScrambled), "ünïcödé ✈");
  }
}

struct CorruptCase {
  const char* name;
  // The text put into the raw store, or the marker <scrambled text>, which the test replaces.
  std::string stored;
};

class CorruptScrambledValue : public SaveStoreFixture, public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptScrambledValue, FailsTheReadNamingOnlyTheKeyAndStaysAsItIs) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  // The table of cases is built before any test has a store, so it cannot hold text made with the
  // device key. The marker is swapped here for a properly scrambled word that is not a number.
  const std::string stored = GetParam().stored == "<scrambled text>" ? CustomPlayerPrefs::Encrypt("twelve")
                                                                     : GetParam().stored;
  RawSetString(Md5("diamond_current"), stored);

  try {
    // Must throw and not return the default of 0. A caller given 0 could save it and so destroy
    // the damaged value for good.
    store.GetValue("diamond_current", std::int32_t{0}, kCommon, kScrambled);
    FAIL() << "the read succeeded";
  } catch (const SaveValueError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("diamond_current"), std::string::npos) << message;
    // The message may name the key of the entry, but neither the key text of the cipher nor the
    // clear value may appear in it.
    EXPECT_EQ(message.find(kDeviceKeyText), std::string::npos) << message;
    EXPECT_EQ(message.find("ZmVkY2JhOTg3NjU0MzIxMA=="), std::string::npos) << message;
    EXPECT_EQ(message.find("twelve"), std::string::npos) << message;
  }
  // A failed read leaves the raw text alone, neither repairing nor deleting it.
  EXPECT_EQ(RawString(Md5("diamond_current")), stored);
}

// Each case fails at a later step: the first has characters that base64 does not allow, the second
// decodes to 3 bytes and not to whole blocks of 16, and the third unscrambles well but is no
// number.
INSTANTIATE_TEST_SUITE_P(Kinds, CorruptScrambledValue,
                         testing::Values(CorruptCase{"NotBase64", "not base64!"},
                                         CorruptCase{"NotWholeBlocks", "AAAA"},
                                         CorruptCase{"NotANumber", "<scrambled text>"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// ---- keys ----

TEST_F(SaveStoreFixture, HasKeyHashesButNeverPrefixes) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  store.Save("user_level", std::int32_t{3}, kPerScene, kScrambled);

  // HasKey adds no board prefix, so a caller asking about a per-scene value must pass the full
  // key, here 1_user_level.
  EXPECT_FALSE(store.HasKey("user_level", kScrambled));
  EXPECT_TRUE(store.HasKey("1_user_level", kScrambled));
  EXPECT_TRUE(RawHasKey(Md5("1_user_level")));
}

struct SceneKeyCase {
  const char* scene;
  const char* timedEventId;  // null: no timed event
  // The expected key after prefixing and before hashing.
  std::string clearKey;
};

class PerSceneKey : public SaveStoreFixture, public testing::WithParamInterface<SceneKeyCase> {};

TEST_P(PerSceneKey, CarriesTheBoardPrefix) {
  EnterScene(GetParam().scene);
  if (GetParam().timedEventId) StartTimedEvent(GetParam().timedEventId);
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();

  // The prefix is added first and the result hashed, so the hash covers 1_user_level as a whole.
  // Hashing first would give keys that no saved game has.
  EXPECT_EQ(store.GetCurrenLevelKey("user_level", kPerScene, kScrambled), Md5(GetParam().clearKey));
  EXPECT_EQ(store.GetCurrenLevelKey("user_level", kPerScene, kClear), GetParam().clearKey);
  // A common key ignores both the scene and the timed event.
  EXPECT_EQ(store.GetCurrenLevelKey("user_level", kCommon, kScrambled), Md5("user_level"));
}

// The War and Space cases share this prefix, so during a timed event the key follows the event and
// no longer the board's number.
const std::string kEventPrefix = "event_" + std::string("ef205f13777dad5a0047ec2a523d3f1c");

INSTANTIATE_TEST_SUITE_P(
    Boards, PerSceneKey,
    testing::Values(SceneKeyCase{"MainScene", nullptr, "1_user_level"},
                    SceneKeyCase{"MainScene", "evt-1", "1_user_level"},  // the main board ignores events
                    SceneKeyCase{"SpaceEventScene", nullptr, "2_user_level"},
                    SceneKeyCase{"WarEventScene", nullptr, "3_user_level"},
                    SceneKeyCase{"RevolutionEventScene", nullptr, "4_user_level"},
                    SceneKeyCase{"WarEventScene", "evt-1", kEventPrefix + "_user_level"},
                    SceneKeyCase{"SpaceEventScene", "evt-1", kEventPrefix + "_user_level"}),
    [](const auto& param_info) {
      // Some scenes appear both with and without an event. The suffix keeps their test names
      // apart, as names within a suite must be unique.
      return std::string(param_info.param.scene) + (param_info.param.timedEventId ? "InATimedEvent" : "");
    });

TEST_F(SaveStoreFixture, PerSceneKeysOfAnOlderStoreStayClear) {
  RawSetString("user_download_version_code", "1.5.0");
  EnterScene("WarEventScene");
  StartTimedEvent("evt-1");

  // Scrambling is asked for, but the older store returns the prefixed key without hashing it.
  EXPECT_EQ(CustomPlayerPrefs::Instance().GetCurrenLevelKey("user_level", kPerScene, kScrambled),
            kEventPrefix + "_user_level");
}

// ---- flush ----

TEST_F(SaveStoreFixture, UnforcedFlushWaitsForMoreThanTwentySecondsOfGameTime) {
  // The throttle compares strictly. At 20.0 the first save is not yet due; at 20.001 the second
  // is, and its flush takes the first along. The third comes at 40.0, only 19.999 s after that
  // flush, so it is still in memory at the kill and is lost.
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  SetGameTime(20.0);
  store.Save("at_twenty", std::int32_t{1}, kCommon, kScrambled);
  SetGameTime(20.001);
  store.Save("just_after", std::int32_t{2}, kCommon, kScrambled);
  SetGameTime(40.0);
  store.Save("within_the_next_span", std::int32_t{3}, kCommon, kScrambled);

  KillAndRestart();

  EXPECT_EQ(store.GetValue("at_twenty", std::int32_t{0}, kCommon, kScrambled), 1);  // flushed with the next one
  EXPECT_EQ(store.GetValue("just_after", std::int32_t{0}, kCommon, kScrambled), 2);
  EXPECT_EQ(store.GetValue("within_the_next_span", std::int32_t{0}, kCommon, kScrambled), 0);
}

TEST_F(SaveStoreFixture, NothingIsFlushedUnforcedAtExactlyTwentySeconds) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  SetGameTime(20.0);
  store.Save("at_twenty", std::int32_t{1}, kCommon, kScrambled);

  KillAndRestart();

  EXPECT_EQ(store.GetValue("at_twenty", std::int32_t{0}, kCommon, kScrambled), 0);
}

TEST_F(SaveStoreFixture, ForcedFlushWritesAtOnceAndKeepsTheThrottle) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  SetGameTime(5.0);
  store.Save("forced", std::int32_t{1}, kCommon, kScrambled);
  // A forced flush does not restart the 20 s count. If it did, the save at 20.5 would be only 15.5
  // s after this one and would not be written.
  store.SaveToDisk(true);
  SetGameTime(20.5);
  store.Save("after", std::int32_t{2}, kCommon, kScrambled);  // 20.5 s after the start: due

  KillAndRestart();

  EXPECT_EQ(store.GetValue("forced", std::int32_t{0}, kCommon, kScrambled), 1);
  EXPECT_EQ(store.GetValue("after", std::int32_t{0}, kCommon, kScrambled), 2);
}

// ---- flush hold ----

const engine::MemoryPrefBackend& Disk() {
  // Looks at the backend and not at the store, because the store also answers with values that are
  // still only in memory.
  return dynamic_cast<const engine::MemoryPrefBackend&>(engine::Prefs::Instance().Backend());
}
// Hashes the key without a prefix, so it fits common values of a scrambled store only.
bool OnDisk(const std::string& key) { return Disk().Flushed().contains(Md5(key)); }

TEST_F(SaveStoreFixture, FlushesAskedForUnderNestedHoldsRunOnceWhenTheOutermostEnds) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  const int writesBefore = Disk().WriteCount();
  store.BeginFlushHold();
  store.Save("spend", std::int32_t{1}, kCommon, kScrambled);
  store.BeginFlushHold();
  store.Save("price", std::int32_t{2}, kCommon, kScrambled);
  store.SaveToDisk(true);
  // This ends only the inner hold. The forced request made inside it must stay waiting, since the
  // outer hold is still open.
  store.EndFlushHold();
  store.SaveToDisk(true);
  store.Save("plane", std::int32_t{3}, kCommon, kScrambled);

  EXPECT_TRUE(store.IsFlushHeld());
  // Even two forced requests have written nothing so far.
  EXPECT_EQ(Disk().WriteCount(), writesBefore);
  EXPECT_FALSE(OnDisk("spend"));

  store.EndFlushHold();

  EXPECT_FALSE(store.IsFlushHeld());
  // Three saves and two forced requests come down to one write, so a kill finds either all three
  // values on disk or none of them.
  EXPECT_EQ(Disk().WriteCount(), writesBefore + 1) << "one transaction";
  EXPECT_TRUE(OnDisk("spend"));
  EXPECT_TRUE(OnDisk("price"));
  EXPECT_TRUE(OnDisk("plane"));
}

struct HeldThrottleCase {
  const char* name;
  // Game time in seconds at which the hold is opened and closed.
  double gameTime;
  bool flushed;
};

class HeldOrdinaryRequests : public SaveStoreFixture, public testing::WithParamInterface<HeldThrottleCase> {};

// Only ordinary requests under the hold: its end asks once, as they would
// have, and the 20 s throttle decides.
TEST_P(HeldOrdinaryRequests, FollowTheThrottleWhenTheHoldEnds) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  SetGameTime(GetParam().gameTime);
  store.BeginFlushHold();
  store.Save("first", std::int32_t{1}, kCommon, kScrambled);
  store.Save("second", std::int32_t{2}, kCommon, kScrambled);
  // Even in the case that is due at 25 s, the save must not flush while the hold is open.
  EXPECT_FALSE(OnDisk("first"));
  store.EndFlushHold();
  // An ordinary flush is written off the frame.
  engine::Prefs::Instance().WaitForBackgroundSave();

  EXPECT_EQ(OnDisk("first"), GetParam().flushed);
  EXPECT_EQ(OnDisk("second"), GetParam().flushed);
}

// With no earlier flush the count runs from the start: 5 s is within the 20 s span, and 25 s is
// past it.
INSTANTIATE_TEST_SUITE_P(GameTimes, HeldOrdinaryRequests,
                         testing::Values(HeldThrottleCase{"NotYetDue", 5.0, false},
                                         HeldThrottleCase{"Due", 25.0, true}),
                         [](const testing::TestParamInfo<HeldThrottleCase>& param) { return param.param.name; });

TEST_F(SaveStoreFixture, EveryFlushFirstWritesWhatItsOwnersHeldBack) {
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  int calls = 0;
  engine::ScopedSubscription<void()> heldBack(store.BeforeFlush(), store.BeforeFlush().Add([&] {
    ++calls;
    // Saving from inside the handler must not set off another round of handlers; the count of 1
    // below would show it.
    store.Save("held_back", std::int32_t{calls}, kCommon, kScrambled);
  }));
  const int writesBefore = Disk().WriteCount();

  store.SaveToDisk(true);

  EXPECT_EQ(calls, 1);
  // The value saved by the handler goes out in the same write that called it, so no second flush
  // is needed.
  EXPECT_EQ(Disk().WriteCount(), writesBefore + 1);
  KillAndRestart();
  EXPECT_EQ(store.GetValue("held_back", std::int32_t{0}, kCommon, kScrambled), 1);
}

TEST_F(SaveStoreFixture, AHoldEndedOnceTooOftenIsLoggedAndHoldsNothing) {
  engine::LogCapture log;
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  store.EndFlushHold();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "flush hold"));

  // The surplus end must not leave the hold count off balance, so a forced flush has to reach the
  // disk at once as before.
  store.Save("after", std::int32_t{1}, kCommon, kScrambled);
  store.SaveToDisk(true);
  EXPECT_TRUE(OnDisk("after"));
}

}  // namespace

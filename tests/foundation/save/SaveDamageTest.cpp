/*
 * Damages a save on disk and checks what the game makes of it: the spoiled value reads as its
 * default, the others stay, a copy of the store is kept and the player is told once per start. The
 * usual path is to open the store file, write through the board and account managers, spoil one
 * entry, restart and read. The last tests spoil the file or its folder instead, or nothing at all.
 * Messages and copies add up over the restarts within a test, so the expected counts depend on how
 * many starts met damage.
 */
#include "foundation/save/SaveDamage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefBackend.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "support/SaveStoreFixture.h"
#include "support/TempDir.h"
#include "support/ToldMessages.h"

namespace {

using testing_support::SaveStoreFixture;

std::string Md5(const std::string& text) { return CustomPlayerPrefs::GetHash(text); }

// A scrambled save on disk, in a data folder of its own; every message the
// host is asked to tell is kept (and closed at once).
class SaveDamageTest : public SaveStoreFixture {
 protected:
  // Copies() and the texts looked for in the messages repeat this file name, so they have to
  // change along with it.
  std::filesystem::path StoreFile() const { return data.Path() / "prefs.sqlite"; }

  // A new process over the store file: it loads what was flushed.
  void StartOnFile(const std::filesystem::path& file) {
    engine::Prefs::UseFile(file);
    // Made for the effect of its construction alone, once the new file is in use; the object
    // itself is gone at the closing brace.
    CustomPlayerPrefs restarted;
  }
  void Restart() {
    // Flushed first, so that the file loaded next holds the latest writes, the damaged entry among
    // them.
    engine::Prefs::Flush();
    StartOnFile(StoreFile());
  }

  // The copies kept beside the store file.
  std::vector<std::filesystem::path> Copies() const {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
      // Matched by its beginning because the rest of the name differs from copy to copy. The
      // iterator gives no fixed order, so copies[0] means something only while there is exactly
      // one.
      if (entry.path().filename().string().starts_with("prefs.sqlite.unreadable-")) copies.push_back(entry.path());
    }
    return copies;
  }

  testing_support::TempDir data;
  testing_support::ToldMessages messages;
  // Refers into messages and therefore has to be declared after it, as members are initialised in
  // the order of their declaration.
  std::vector<std::string>& told = messages.texts;
  NativeDataManager& board = NativeDataManager::Instance();
  CommonDataManager& account = CommonDataManager::Instance();
};

// One spoiled entry and the getter that has to cope with it. An entry can fail in two ways: the
// text cannot be unscrambled, or it unscrambles well but does not fit the type, such as "seven"
// for a 64-bit number.
struct DamageCase {
  const char* name;
  // The key as the store holds it.
  std::string storedKey;
  // What the damaged entry holds: a scramble of this text, or (when empty)
  // text that is no scramble at all.
  std::string scrambled;
  // A call rather than a value, because it has to run after the restart and not while the table is
  // being built.
  std::function<bool()> readsAsDefault;
};

TEST_F(SaveDamageTest, AnUnreadableValueReadsAsItsDefaultAndTheRestOfTheSaveStays) {
  // Board keys carry the prefix 1_, account keys have none. The text "12x" starts with digits on
  // purpose: a parser that stops at the first letter would give 12, while the count has to read 0.
  const DamageCase cases[] = {
      {"a board's int", Md5("1_user_level"), "", [this] { return board.UserLevel() == 1; }},
      {"a board's bool", Md5("1_is_first_buy_diamond"), "", [this] { return board.IsFirstBuyDiamond(); }},
      {"a board's 64-bit number", Md5("1_ms_last_daily_tasks_init_time"), "seven",
       [this] { return board.MSLastDailyTasksSaveTime() == 0; }},
      {"a board's JSON that does not parse", Md5("1_current_user_money"), R"({"number":12.5,"units)",
       [this] { return board.CurrentUserMoney().empty(); }},
      {"a board's decimal text that is no number", Md5("1_current_user_exp"), "lots",
       [this] { return board.CurrentUserExp().empty(); }},
      {"a board's time in seconds that is no number", Md5("1_last_speed_up_reward"), "noon",
       [this] { return board.LastRewardSpeedUpTime() == "0"; }},
      {"an account text", Md5("user_id"), "", [this] { return account.UserID().empty(); }},
      {"an account int that is no number", Md5("diamond_current"), "12x",
       [this] { return account.DiamondCurrentCount() == 0; }},
      {"an account JSON list that does not parse", Md5("ongoing_task_items"), "[{\"id\":3",
       [this] { return !account.OngoingTaskItems().has_value(); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture. A copy or message left from the case before would break the
    // counts of one below, so each case begins with an empty folder and an empty list.
    std::filesystem::remove_all(data.Path());
    std::filesystem::create_directories(data.Path());
    told.clear();
    StartOnFile(StoreFile());
    // The values differ from the defaults (7 against 1, false against true, 40 against 0), so a
    // default read later can only come from the damage.
    board.SetUserLevel(7);
    board.SetIsFirstBuyDiamond(false);
    board.SetMSLastDailyTasksSaveTime(1767225600);
    board.SetCurrentUserMoney(R"({"number":12.5,"units":1})");
    board.SetMaxMergeTime(12);
    board.SetCurrentUserExp("250");
    board.SetLastRewardSpeedUpTime("1767225600");
    account.SetUserID("u1");
    account.SetDiamondCurrentCount(40);
    account.SetOngoingTaskItems(engine::Json::parse(R"([{"id":3}])"));
    const std::string damaged = c.scrambled.empty() ? "%%no scramble%%" : CustomPlayerPrefs::Encrypt(c.scrambled);
    RawSetString(c.storedKey, damaged);
    Restart();
    // Begun after the restart, so that it holds what the reads log and not what the setup logged.
    engine::LogCapture log;

    EXPECT_TRUE(c.readsAsDefault());
    // Both reads come before the counts below, so a second message or copy made by this one would
    // show there.
    EXPECT_TRUE(c.readsAsDefault()) << "a second read";

    EXPECT_EQ(RawString(c.storedKey), damaged) << "reading never rewrites the entry";
    EXPECT_EQ(board.MaxMergeTime(), 12);
    // The level must still be 7 unless its own entry is the damaged one; the next line does the
    // same for the user id.
    EXPECT_EQ(board.UserLevel() == 7 || c.storedKey == Md5("1_user_level"), true);
    EXPECT_EQ(account.UserID() == "u1" || c.storedKey == Md5("user_id"), true);
    ASSERT_EQ(told.size(), 1u);
    const std::vector<std::filesystem::path> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    // The message has to name the full path of the copy, so that the player can find it.
    EXPECT_NE(told[0].find(copies[0].string()), std::string::npos) << told[0];
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "unreadable"));

    // The copy is a store of its own that holds the damaged entry.
    engine::SqlitePrefBackend copy(copies[0]);
    const auto kept = copy.Load();
    ASSERT_TRUE(kept.contains(c.storedKey));
    EXPECT_EQ(std::get<std::string>(kept.at(c.storedKey)), damaged);
  }
}

TEST_F(SaveDamageTest, TheNextSaveOfTheKeyReplacesTheDamagedEntry) {
  StartOnFile(StoreFile());
  board.SetUserLevel(7);
  RawSetString(Md5("1_user_level"), "%%no scramble%%");
  Restart();
  ASSERT_EQ(board.UserLevel(), 1);

  board.SetUserLevel(2);
  Restart();

  EXPECT_EQ(board.UserLevel(), 2);
  // The one message comes from the read before the save. Had the damaged entry survived, the read
  // after the second restart would have added another.
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(SaveDamageTest, OnlyTheFirstUnreadableValueOfAStartKeepsACopyAndTellsThePlayer) {
  StartOnFile(StoreFile());
  board.SetUserLevel(7);
  account.SetUserID("u1");
  RawSetString(Md5("1_user_level"), "%%no scramble%%");
  RawSetString(Md5("user_id"), "%%no scramble%%");
  Restart();
  engine::LogCapture log;

  // Two different keys, then the first one again: three reads that give three log entries but a
  // single message and copy.
  board.UserLevel();
  account.UserID();
  board.UserLevel();
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(Copies().size(), 1u);
  int unreadable = 0;
  for (const auto& entry : log.Entries()) {
    if (entry.type == engine::LogType::Error && entry.message.find("is unreadable") != std::string::npos) ++unreadable;
  }
  EXPECT_EQ(unreadable, 3) << "each read is logged";

  Restart();
  // The entry is still damaged, since reading does not repair it, and the restart has made it the
  // first unreadable value once more.
  account.UserID();
  EXPECT_EQ(told.size(), 2u) << "the next start tells again";
  EXPECT_EQ(Copies().size(), 2u);
}

TEST_F(SaveDamageTest, AStoreThatCouldNotBeReadAndWasMovedAsideIsToldOnce) {
  // Here the whole file fails to load, not one entry. The stream is a temporary and closes at the
  // end of the statement, before the store is opened.
  std::ofstream(StoreFile(), std::ios::binary) << "this is no database, only the ruin of one";
  engine::LogCapture log;
  StartOnFile(StoreFile());

  EXPECT_EQ(board.UserLevel(), 1);
  // A write and a read of another manager follow, to show that further use of the new store adds
  // no second message.
  board.SetUserLevel(3);
  EXPECT_EQ(account.UserID(), "");

  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("prefs.sqlite.corrupt-"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("starts over"), std::string::npos) << told[0];
}

TEST_F(SaveDamageTest, AStoreThatCannotBeWrittenIsTold) {
  // A "folder" that is a plain file: the store can be neither opened nor
  // created there, whoever runs the test.
  std::ofstream(data.Path() / "not-a-folder") << "x";
  engine::LogCapture log;
  StartOnFile(data.Path() / "not-a-folder" / "prefs.sqlite");

  board.SetUserLevel(3);
  EXPECT_EQ(board.UserLevel(), 3) << "play goes on in memory";

  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("cannot be saved"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("not-a-folder"), std::string::npos) << told[0];
}

// The counterpart of the tests above: an undamaged int and JSON text come back after a restart
// with no message and no copy, so neither is a mere result of restarting.
TEST_F(SaveDamageTest, AGoodSaveTellsNothing) {
  StartOnFile(StoreFile());
  board.SetUserLevel(7);
  board.SetCurrentUserMoney(R"({"number":12.5,"units":1})");
  Restart();

  EXPECT_EQ(board.UserLevel(), 7);
  EXPECT_EQ(board.CurrentUserMoney(), R"({"number":12.5,"units":1})");
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(Copies().empty());
}

}  // namespace

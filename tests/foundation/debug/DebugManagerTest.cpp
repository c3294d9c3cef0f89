/*
 * Exercises the debug switches at two levels: the list functions that parse, write and choose
 * between texts, and the DebugManager that loads the shipped list, gates the switches and saves
 * each change. The manager tests prepare the asset or the saved list first, because both are read
 * when Instance() builds the singleton. They then change switches and read them back as stored
 * values, through the gated getters or from the saved text.
 */
#include "foundation/debug/DebugManager.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/json/Json.h"
#include "engine/resource/Resources.h"
#include "foundation/save/CommonDataManager.h"
#include "support/SaveStoreFixture.h"

namespace {

// Numbers the switches from 0 and turns on the one at onIndex; the default of -1 matches none, so
// all stay off.
DebugConfigList Defaults(int count, int onIndex = -1) {
  DebugConfigList list;
  for (int i = 0; i < count; ++i) list.DebugConfig.push_back({"switch", static_cast<DebugName>(i), i == onIndex});
  return list;
}

std::string Saved(int count, int onIndex) { return debug_config::ToSavedText(Defaults(count, onIndex).DebugConfig); }

struct ListCase {
  const char* name;
  std::string saved;
  int expectedOnIndex;  // -1: every switch off
  bool warns;
};

// Length decides: a saved list of 19 or 21 entries gives way to the 20 defaults without a warning,
// while text of the wrong shape gives way with one. The defaults have switch 5 on and the saved
// lists switch 3, which shows where the result came from.
TEST(DebugSwitchList, StartsFromTheDefaultsUnlessTheSavedListMatchesThem) {
  const DebugConfigList defaults = Defaults(20, 5);
  const ListCase cases[] = {
      {"fresh install", "", 5, false},
      {"saved list of the same length", Saved(20, 3), 3, false},
      {"saved list one short", Saved(19, 3), 5, false},
      {"saved list one long", Saved(21, 3), 5, false},
      {"saved text that is not JSON", "[{\"debugName\":", 5, true},
      {"saved object instead of array", "{\"DebugConfig\":[]}", 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string warning;
    const auto list = debug_config::ListInUse(c.saved, defaults, warning);
    ASSERT_EQ(list.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)].isDebug, i == c.expectedOnIndex) << i;
    EXPECT_EQ(!warning.empty(), c.warns);
  }
}

// The enum is stored as its number, and the whole text is compared, so a reordered field fails
// too.
TEST(DebugSwitchList, SavedFormKeepsFieldsInDeclarationOrder) {
  const std::string text = debug_config::ToSavedText({{"Money", DebugName::Money_Debug_3, true}});
  EXPECT_EQ(text, R"([{"description":"Money","debugName":3,"isDebug":true}])");
}

TEST(DebugSwitchList, ShippedListHoldsTwentySwitchesInOrderAllOff) {
  const auto text = engine::Resources::LoadText(DebugManager::kAssetPath);
  ASSERT_TRUE(text.has_value());
  std::string error;
  const auto list = debug_config::ParseAsset(*text, error);
  ASSERT_TRUE(list.has_value()) << error;
  ASSERT_EQ(list->DebugConfig.size(), static_cast<std::size_t>(DebugManager::kSwitchCount));
  for (int i = 0; i < DebugManager::kSwitchCount; ++i) {
    const auto& model = list->DebugConfig[static_cast<std::size_t>(i)];
    // SetConfig and StoredValue take the enum value as an index, so an entry out of place would
    // answer for another switch.
    EXPECT_EQ(static_cast<int>(model.debugName), i);
    EXPECT_FALSE(model.isDebug);
    EXPECT_FALSE(model.description.empty());
  }
}

class DebugManagerTest : public testing_support::SaveStoreFixture {
 protected:
  // The folder is made first because opening a file stream does not create it. The temporary
  // stream closes at the end of its statement, so the file is complete before the manager reads
  // it.
  void WriteAsset(const std::string& text) {
    const auto folder = engine::Resources::Root() / "Config";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "DebugConfigList.json") << text;
  }
  void WriteDefaults(int onIndex = -1) {
    engine::Json json;
    // Saved() yields a bare array, while the asset is an object that holds the array under
    // DebugConfig.
    json["DebugConfig"] = engine::Json::parse(Saved(DebugManager::kSwitchCount, onIndex));
    WriteAsset(json.dump());
  }
};

// Stored and effective values differ: the setter records a switch at once, but its getter reports
// it only with the master switch on and developer tools enabled. The expectations after SetIsDebug
// follow the build, so the test holds with and without those tools.
TEST_F(DebugManagerTest, SwitchesNeedTheMasterSwitchAndADeveloperBuild) {
  WriteDefaults();
  DebugManager& debug = DebugManager::Instance();
  debug.SetFreeBonusDebug(true);
  EXPECT_FALSE(debug.FreeBonusDebug());
  EXPECT_TRUE(debug.StoredValue(static_cast<int>(DebugName::FreeBonus_Debug_4)));

  debug.SetIsDebug(true);

  const bool developerBuild = engine::Application::DevToolsEnabled();
  EXPECT_EQ(debug.IsDebug(), developerBuild);
  EXPECT_EQ(debug.FreeBonusDebug(), developerBuild);
  EXPECT_FALSE(debug.UserLevelDebug());
  EXPECT_FALSE(debug.IsDevelopmentServer());
}

TEST_F(DebugManagerTest, EveryChangeSavesTheWholeListThatTheNextStartRestores) {
  WriteDefaults();
  DebugManager& debug = DebugManager::Instance();
  EXPECT_EQ(CommonDataManager::Instance().DebugSaveModelList(), "") << "nothing is saved before a change";
  // Switches without a toggle in the debug window are kept as well.
  debug.SetIsDebug(true);
  debug.SetIsTestMoneyUser(true);
  debug.SetIsTestEnglishLan(true);

  const std::string saved = CommonDataManager::Instance().DebugSaveModelList();
  std::string warning;
  // ListInUse makes the choice of the next start, since the singleton is not built again in this
  // process. The defaults passed in are all off, so a switch found on must come from the saved
  // text.
  const auto restored =
      debug_config::ListInUse(saved, Defaults(DebugManager::kSwitchCount), warning);
  for (int i = 0; i < DebugManager::kSwitchCount; ++i) {
    EXPECT_EQ(restored[static_cast<std::size_t>(i)].isDebug, debug.StoredValue(i)) << i;
  }
  EXPECT_TRUE(restored[14].isDebug);
  EXPECT_TRUE(restored[18].isDebug);

  debug.ClearDebugData();
  for (int i = 0; i < DebugManager::kSwitchCount; ++i) EXPECT_FALSE(debug.StoredValue(i)) << i;
}

// The asset turns on switch 4 and the saved list switch 0, so the result shows its source. The
// saved list has to be stored before the first Instance() call.
TEST_F(DebugManagerTest, StartUsesTheSavedListOverTheAsset) {
  WriteDefaults(4);
  CommonDataManager::Instance().SetDebugSaveModelList(Saved(DebugManager::kSwitchCount, 0));
  DebugManager& debug = DebugManager::Instance();
  EXPECT_TRUE(debug.StoredValue(0));
  EXPECT_FALSE(debug.StoredValue(4));
}

// A missing or broken shipped list is an error that names it; the switches
// then all read off but still take changes. (The singleton is built once a
// process, so each start is its own case.)
void ExpectNamedErrorAndAllOff() {
  // The capture has to exist before Instance(), because the error is logged while the singleton
  // loads its list.
  engine::LogCapture capture;
  DebugManager& debug = DebugManager::Instance();
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, DebugManager::kAssetPath));
  for (int i = 0; i < DebugManager::kSwitchCount; ++i) EXPECT_FALSE(debug.StoredValue(i));
  debug.SetIsDebug(true);
  EXPECT_TRUE(debug.StoredValue(0));
}

TEST_F(DebugManagerTest, MissingAssetIsNamedAndEverySwitchReadsOff) {
  std::filesystem::remove(engine::Resources::Root() / "Config" / "DebugConfigList.json");
  ExpectNamedErrorAndAllOff();
}

TEST_F(DebugManagerTest, AssetWithoutItsFieldsIsNamedAndEverySwitchReadsOff) {
  WriteAsset(R"({"DebugConfig": [{"debugName": 0}]})");
  ExpectNamedErrorAndAllOff();
}

// The one entry is well formed and on, so reading it as off shows that a short list is dropped as
// a whole and not filled up.
TEST_F(DebugManagerTest, AssetWithTooFewSwitchesIsNamedAndEverySwitchReadsOff) {
  WriteAsset(R"({"DebugConfig": [{"description": "", "debugName": 0, "isDebug": true}]})");
  ExpectNamedErrorAndAllOff();
}

// These are the nearest indexes on either side of the list. A refused index does not trigger a
// save either, so the saved text stays empty.
TEST_F(DebugManagerTest, IndexesOutsideTheListAreIgnored) {
  WriteDefaults();
  DebugManager& debug = DebugManager::Instance();
  debug.SetConfig(-1, true);
  debug.SetConfig(DebugManager::kSwitchCount, true);
  EXPECT_FALSE(debug.IsDebug());
  EXPECT_EQ(CommonDataManager::Instance().DebugSaveModelList(), "");
}

}  // namespace

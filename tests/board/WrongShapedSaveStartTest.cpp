/*
 * Starts the game from a save in which one stored value has been swapped for unsuitable JSON, once
 * for each pairing of nineteen keys with six shapes, 114 cases in all. Each case writes a good
 * save, overwrites a single key, starts the game, then checks the log, the player's messages, the
 * coins, the planes and the user level. Exact coins and planes are expected only when their own
 * key is not the damaged one, so harm that spreads from one key to another shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "BoardViewFixture.h"
#include "board/MoneyManager.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "support/ToldMessages.h"

namespace {

using board_view_testing::BoardViewFixture;

// Every JSON value the board's start reads, each in turn holding JSON that
// parses but has the wrong shape for it. The board is built, the rest of
// the save plays on, and a value its reader cannot take is told to the
// player once, as unreadable text is.
struct StartKey {
  const char* name;
  const char* key;
  // Goes into the building of the stored key, so it must agree with how the game looks the value
  // up; otherwise the damage lands on an entry that the start does not read.
  bool accountWide;
};

struct WrongShape {
  const char* name;
  std::string json;
};

// GoogleTest finds these overloads through the namespace of their argument types. Without them a
// failing case would be described by its raw bytes.
void PrintTo(const StartKey& c, std::ostream* out) { *out << c.key; }
void PrintTo(const WrongShape& c, std::ostream* out) { *out << c.name; }

// Balanced, so still well-formed JSON: 400,000 characters nested 200,000 levels deep, which a
// reader that recurses once per level would have to survive.
std::string DeepArrays() { return std::string(200000, '[') + std::string(200000, ']'); }

const StartKey kStartKeys[] = {
    {"Planes", "user_owned_plane_dic", false},
    {"PriceBook", "bought_plane_dic", false},
    {"Coins", "current_user_money", false},
    {"LifetimeCoins", "total_user_money_since_v130", false},
    {"Badges", "user_owned_badge_dic", false},
    {"FreeBonus", "current_free_bonus", false},
    {"SpeedUp", "new_speed_up_model", false},
    {"SpeedUpRewards", "speed_up_reward_list", false},
    {"SpinRewards", "spin_reward_list", false},
    {"Airdrops", "air_drop_save_model_list", false},
    {"PropCards", "prop_card_dic", false},
    {"EventStars", "user_owned_event_star_num", false},
    {"AchieveTasks", "ms_on_going_task_item", false},
    {"DailyTasks", "ms_on_going_daily_task_item", false},
    {"Attribution", "appflyer_info", true},
    {"DebugSwitches", "debug_save_model_list", true},
    {"DiamondChanges", "diamondChangeListCache", true},
    {"DiamondPackages", "diamondChangePackageCache", true},
    {"FreeDiamonds", "free_diamond_bonus_str", true},
};

const WrongShape kWrongShapes[] = {
    {"Text", R"("lots")"},
    {"CoinsOfTheWrongKinds", R"({"number":"lots","units":[]})"},
    {"EntryOfTheWrongKinds", R"({"1":{"PlaneLevel":"one"}})"},
    {"NegativeCoins", R"({"number":-5000.0,"units":0})"},
    {"ListOfNumbers", "[1,2,3]"},
    {"DeepNesting", DeepArrays()},
};

using Case = std::tuple<StartKey, WrongShape>;

class WrongShapedSaveStart : public BoardViewFixture, public testing::WithParamInterface<Case> {
 protected:
  const StartKey& Key() const { return std::get<0>(GetParam()); }
  const WrongShape& Shape() const { return std::get<1>(GetParam()); }
  bool Damaged(const std::string& key) const { return key == Key().key; }

  testing_support::ToldMessages messages;
};

TEST_P(WrongShapedSaveStart, BuildsTheBoardWithTheRestOfTheSaveAndTellsThePlayerAtMostOnce) {
  SavePlanes({{3, 0}, {2, 1}});
  SaveUserLevel(2);
  NativeDataManager::Instance().SetCurrentUserMoney(R"({"number":54321.0,"units":0})");
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  // Written last, so that it replaces the good coins or planes when those are the damaged key. The
  // text is encrypted as a stored value is, so the case exercises the shape of the JSON and not a
  // failed decryption.
  engine::Prefs::Instance().SetString(store.GetCurrenLevelKey(Key().key, Key().accountWide, true),
                                      CustomPlayerPrefs::Encrypt(Shape().json));

  StartGame();

  for (const engine::LogCapture::Entry& entry : log.Entries()) {
    EXPECT_NE(entry.type, engine::LogType::Exception) << "nothing escapes the start: " << entry.message.substr(0, 300);
  }
  EXPECT_FALSE(Board().AirportDic().empty()) << "the board has its cells";
  // A shape may suit some readers, as a list may suit a key that holds a list, so the case does
  // not demand a refusal. It demands that the error in the log and the single message to the
  // player come together or not at all.
  const bool unreadable = log.Contains(engine::LogType::Error, "'" + std::string(Key().key) + "' is unreadable");
  EXPECT_EQ(messages.texts.size(), unreadable ? 1u : 0u) << "told once when the value is refused";
  BigNumber coins = InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney();
  EXPECT_GE(coins.number, 0.0) << "coins never start below nothing";
  if (!Damaged("current_user_money")) {
    EXPECT_DOUBLE_EQ(coins.FixNumber(), 54321.0);
  }
  if (!Damaged("user_owned_plane_dic")) {
    EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L3@0", "L2@1"}));
  }
  EXPECT_EQ(NativeDataManager::Instance().UserLevel(), 2);
}

INSTANTIATE_TEST_SUITE_P(Values, WrongShapedSaveStart,
                         testing::Combine(testing::ValuesIn(kStartKeys), testing::ValuesIn(kWrongShapes)),
                         [](const testing::TestParamInfo<Case>& param) {
                           // Gives names such as Planes_Text. GoogleTest accepts only letters,
                           // digits and underscores here and needs each name to be unique, which
                           // binds the name fields of both tables.
                           return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
                         });

}  // namespace

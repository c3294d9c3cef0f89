/*
 * Starts the game on a save in which one value is damaged and checks that the board still comes
 * up. Each case saves planes, a level and coins in the normal way, then overwrites the entry for
 * its key and starts the game. The error log tells whether the value was read, and that decides if
 * the player must have been told once or not at all. The progress checks skip the value that was
 * damaged itself.
 */
#include <gtest/gtest.h>

#include <string>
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

// One saved value that no longer unscrambles, in a save that holds planes,
// coins and a user level. Every key here is one a new game writes; those its
// start reads used to leave a dead board (no cells, no coins, no word to the
// player). Others may be written before anything reads them, and the damage
// is simply replaced; whenever one is read, the player is told once.
struct DamagedKey {
  const char* name;
  const char* key;
  // Goes into the stored key below, so it has to match how the game keeps this key; otherwise the
  // damage lands on a different entry.
  bool accountWide;
  // True demands a read during the start. False allows either outcome, as long as a read comes
  // with exactly one message.
  bool readAtStart;
  // The damaged entry holds a scramble of this text; without one, text that
  // is no scramble at all.
  const char* scrambled = nullptr;
};

void PrintTo(const DamagedKey& c, std::ostream* out) { *out << c.key; }

class DamagedSaveStart : public BoardViewFixture, public testing::WithParamInterface<DamagedKey> {
 protected:
  bool Damaged(const std::string& key) const { return key == GetParam().key; }

  testing_support::ToldMessages messages;
  // Refers into `messages`, so it must stay declared after it.
  std::vector<std::string>& told = messages.texts;
};

TEST_P(DamagedSaveStart, StartsWithTheRestOfTheProgressAndTellsThePlayerOnce) {
  SavePlanes({{3, 0}, {2, 1}});
  SaveUserLevel(2);
  NativeDataManager::Instance().SetCurrentUserMoney(R"({"number":54321.0,"units":0})");
  CustomPlayerPrefs& store = CustomPlayerPrefs::Instance();
  const std::string storedKey = store.GetCurrenLevelKey(GetParam().key, GetParam().accountWide, true);
  const char* scrambled = GetParam().scrambled;
  // Written last, so that the saves above cannot replace it, and straight into the prefs, so that
  // the text is stored as it stands. An encrypted text unscrambles but then fails to parse; the
  // plain one already fails to unscramble.
  engine::Prefs::Instance().SetString(storedKey,
                                      scrambled ? CustomPlayerPrefs::Encrypt(scrambled) : std::string("%%no scramble%%"));

  StartGame();

  const bool read = log.Contains(engine::LogType::Error, "'" + std::string(GetParam().key) + "' is unreadable");
  EXPECT_TRUE(read || !GetParam().readAtStart) << "the start reads this value";
  ASSERT_EQ(told.size(), read ? 1u : 0u) << "once, however often the value is read";
  if (read) {
    EXPECT_NE(told[0].find("copy"), std::string::npos) << told[0];
  }
  EXPECT_FALSE(Board().AirportDic().empty()) << "the board has its cells";
  if (!Damaged("current_user_money")) {
    BigNumber coins = InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney();
    EXPECT_DOUBLE_EQ(coins.FixNumber(), 54321.0);
  }
  if (!Damaged("user_owned_plane_dic")) {
    EXPECT_EQ(PlaneList(), (std::vector<std::string>{"L3@0", "L2@1"}));
  }
  if (!Damaged("user_level")) {
    EXPECT_EQ(NativeDataManager::Instance().UserLevel(), 2);
  }
}

// Two keys appear twice, since a value can fail in two ways: the experience once without a valid
// scramble and once as "lots", which is no number, and the plane list once more as JSON that
// breaks off in the middle. The first field becomes the test's name, so it has to be unique.
INSTANTIATE_TEST_SUITE_P(
    Keys, DamagedSaveStart,
    testing::Values(DamagedKey{"Planes", "user_owned_plane_dic", false, true},
                    DamagedKey{"PriceBook", "bought_plane_dic", false, true},
                    DamagedKey{"Coins", "current_user_money", false, true},
                    DamagedKey{"LifetimeCoins", "total_user_money_since_v130", false, true},
                    DamagedKey{"WaitingBoxes", "wait_to_present_box", false, false},
                    DamagedKey{"SpeedUp", "new_speed_up_model", false, true},
                    DamagedKey{"SpeedUpReward", "last_speed_up_reward", false, true},
                    DamagedKey{"UserLevel", "user_level", false, true},
                    DamagedKey{"Experience", "current_user_exp", false, true},
                    DamagedKey{"ExperienceNoNumber", "current_user_exp", false, true, "lots"},
                    DamagedKey{"PlanesNoJson", "user_owned_plane_dic", false, true, R"({"0":{"OwnedPlaneLevel":)"},
                    DamagedKey{"TopPlaneEver", "max_plane_level_ever_show", false, true},
                    DamagedKey{"Badges", "user_owned_badge_dic", false, true},
                    DamagedKey{"CustomerId", "key_user_customer_id", true, true},
                    DamagedKey{"UserGroup", "key_user_group_name", true, true},
                    DamagedKey{"EventPercent", "qo_event_percent", true, true},
                    DamagedKey{"FirstEnter", "key_is_first_enter_game", true, true},
                    DamagedKey{"FirstEnterTime", "first_enter_time", true, false},
                    DamagedKey{"CardRule", "new_upgrade_card_rule", true, false},
                    DamagedKey{"MembershipRule", "new_membership_user_rule", true, false},
                    DamagedKey{"TopPlaneInMain", "max_plane_level_in_main", true, false},
                    DamagedKey{"Diamonds", "diamond_current", true, false},
                    DamagedKey{"DiamondRepair", "key_user_is_reset_negative_diamond", true, false},
                    DamagedKey{"UserId", "user_id", true, true}),
    [](const testing::TestParamInfo<DamagedKey>& param) { return std::string(param.param.name); });

}  // namespace

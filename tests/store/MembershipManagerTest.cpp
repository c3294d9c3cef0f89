/*
 * Drives the membership manager's two decisions straight from saved player data: what the daily
 * check leaves in the saved record, and whether the membership entry button is offered. A table
 * row writes its inputs into the shared singletons, calls the manager once and compares the
 * outcome. Because the singletons outlive a row, the inputs a row lists are written again before
 * its call.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/GameStateManager.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "store/DailyEnterModel.h"
#include "store/MembershipManager.h"
#include "store/PurchaseDataManager.h"
#include "support/SaveStoreFixture.h"

namespace {

// 2026-12-27 12:00:00 UTC and the same morning / the day before.
constexpr std::int64_t kNoon = 1798372800;
constexpr std::int64_t kSameMorning = kNoon - 4 * 3600;
constexpr std::int64_t kDayBefore = kNoon - 24 * 3600;

class MembershipManagerTest : public testing_support::SaveStoreFixture {};

TEST_F(MembershipManagerTest, TheDailyRecordKeepsTodayAndStartsOverOnAnotherDayOrWhenItDoesNotRead) {
  // The time is saved as a quoted string, so the "soon" case below is valid JSON that fails only
  // when its text is turned into a number.
  const std::string shownThisMorning =
      R"({"HasShowDailyVIP": true, "DailyEnterTime": ")" + std::to_string(kSameMorning) + "\"}";
  const std::string shownYesterday =
      R"({"HasShowDailyVIP": true, "DailyEnterTime": ")" + std::to_string(kDayBefore) + "\"}";
  const struct {
    const char* name;
    std::string saved;
    bool shownAfter;
    std::int64_t enteredAfter;
  } cases[] = {
      {"no record yet", "", false, kNoon},
      {"entered this morning", shownThisMorning, true, kSameMorning},
      {"entered yesterday", shownYesterday, false, kNoon},
      {"not JSON", "{broken", false, kNoon},
      {"a time that is no number", R"({"HasShowDailyVIP": true, "DailyEnterTime": "soon"})", false, kNoon},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommonDataManager::Instance().SetDailyEnterModel(c.saved);
    // The clock is pinned to noon. Four hours earlier is 08:00 on the same UTC day, so that record
    // keeps its own 08:00 stamp instead of moving to noon; 24 hours earlier is another day, so
    // flag and time start over.
    GameStateManager::Instance().currentUTCTimeSeconds = kNoon;

    ASSERT_NO_THROW(MembershipManager::Instance().CheckMembershipVidew());

    const DailyEnterModel after =
        DailyEnterModel::FromJson(engine::JsonText::Parse(CommonDataManager::Instance().DailyEnterModel()));
    EXPECT_EQ(after.HasShowDailyVIP, c.shownAfter);
    EXPECT_EQ(after.GetDailyEnterTime(), c.enteredAfter);
  }
}

// The closed switch wins over all the other inputs, as the last row shows with level, VIP and
// super VIP all in favour. As plain text "1.12.0" would sort before "1.6.8", so the fresh install
// hidden at level 7 also proves that version parts are compared as numbers.
TEST_F(MembershipManagerTest, TheApronEntryFollowsTheSwitchTheSuperVipRuleVipTheFirstInstallAndLevel8) {
  const struct {
    const char* name;
    bool subOpen;
    std::string installed;
    int level;
    bool vip;
    bool superVip;
    bool newRule;
    bool shown;
  } cases[] = {
      {"a fresh install below level 8", true, "1.12.0", 7, false, false, true, false},
      {"a fresh install at level 8", true, "1.12.0", 8, false, false, true, true},
      {"installed by 1.6.8", true, "1.6.8", 1, false, false, false, true},
      {"installed by 1.6.9", true, "1.6.9", 1, false, false, false, false},
      {"installed by 1.7.0 at level 8", true, "1.7.0", 8, false, false, false, true},
      {"a VIP", true, "1.12.0", 1, true, false, false, true},
      {"a super VIP under the new rule", true, "1.12.0", 1, false, true, true, true},
      {"a super VIP under the old rule", true, "1.12.0", 1, false, true, false, false},
      {"a stored version that does not read", true, "1..2", 1, false, false, false, false},
      {"subscriptions closed for the group", false, "1.6.8", 20, true, true, true, false},
  };
  MembershipManager& membership = MembershipManager::Instance();
  CommonDataManager& saved = CommonDataManager::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameStateManager::Instance().isSubOpen = c.subOpen;
    saved.SetVersionCode(c.installed);
    saved.SetMaxPlaneLevelInMainScene(c.level);
    saved.SetIsVip(c.vip);
    saved.SetHasBoughtSuperVip(c.superVip);
    membership.UseNewMembershipRule = c.newRule;
    EXPECT_EQ(membership.ShowMemberEnterBtn(), c.shown);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "board/GameStateManager.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "store/DailyEnterModel.h"
#include "store/MembershipManager.h"
#include "support/SaveStoreFixture.h"

namespace {

// 2026-12-27 12:00:00 UTC and the same morning / the day before.
constexpr std::int64_t kNoon = 1798372800;
constexpr std::int64_t kSameMorning = kNoon - 4 * 3600;
constexpr std::int64_t kDayBefore = kNoon - 24 * 3600;

class MembershipManagerTest : public testing_support::SaveStoreFixture {};

TEST_F(MembershipManagerTest, TheDailyRecordKeepsTodayAndStartsOverOnAnotherDayOrWhenItDoesNotRead) {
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
    GameStateManager::Instance().currentUTCTimeSeconds = kNoon;

    ASSERT_NO_THROW(MembershipManager::Instance().CheckMembershipVidew());

    const DailyEnterModel after =
        DailyEnterModel::FromJson(engine::JsonText::Parse(CommonDataManager::Instance().DailyEnterModel()));
    EXPECT_EQ(after.HasShowDailyVIP, c.shownAfter);
    EXPECT_EQ(after.GetDailyEnterTime(), c.enteredAfter);
  }
}

}  // namespace

/*
 * Loads the shipped CSV tables through CSVModelManager and checks that their rows agree with each
 * other. EverySetting lists the flag combinations, and the main test builds a new manager for each
 * and hands it to the Check... helpers, which share the top plane level as their common bound.
 * Other tests cover the tables read with a default context, the raw bytes of the files, and the
 * box layouts that the reward lists need. Helpers take a `where` text so that a failure names the
 * setting it came from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resource/Resources.h"
#include "foundation/CSVLoader.h"
#include "foundation/SplitText.h"
#include "foundation/tables/CSVModelManager.h"
#include "rewards/OpenBoxCardPosListModel.h"
#include "TestCSVModelContext.h"

// Checks the shipped tables the way the game reaches them: every scene with
// every combination of A/B flags, user group, medal system and offline test.
namespace {

// One combination of inputs that decides which files a manager reads. `group` has a meaning only
// together with `numerical177`, which is why Name prints it only then: level 1 with 1.7.7 group 2
// and medals gives "level 1 1.7.7/2 medal".
struct Setting {
  std::int32_t level;
  bool numerical176;
  bool numerical177;
  std::int32_t group;
  bool medal;
  bool newOffline;

  std::string Name() const {
    std::ostringstream name;
    name << "level " << level << (numerical176 ? " 1.7.6" : "") << (numerical177 ? " 1.7.7/" : "")
         << (numerical177 ? std::to_string(group) : "") << (medal ? " medal" : "") << (newOffline ? " new-offline" : "");
    return name.str();
  }
};

// Gives 4 levels x 6 numerical variants x 2 medal states x 2 offline states, 96 settings in all.
std::vector<Setting> EverySetting() {
  std::vector<Setting> settings;
  for (std::int32_t level = 1; level <= 4; ++level) {
    // One counter covers both numerical flags and the group: 0 sets neither flag, 1 sets 1.7.6,
    // and 2 to 5 set 1.7.7 with groups 0 to 3. So numerical 4 becomes 1.7.7 group 2. The two flags
    // are not combined here; the path test of CSVModelManager covers which one wins.
    for (int numerical = 0; numerical < 6; ++numerical) {
      for (bool medal : {false, true}) {
        for (bool newOffline : {false, true}) {
          settings.push_back({level, numerical == 1, numerical >= 2, numerical >= 2 ? numerical - 2 : 0, medal, newOffline});
        }
      }
    }
  }
  return settings;
}

std::shared_ptr<TestCSVModelContext> ContextFor(const Setting& s) {
  return TestCSVModelContext::Make(s.level, s.numerical176, s.numerical177, s.group, s.medal, s.newOffline);
}

// Above units 0 the number must lie in [1000, 1000000), which gives a size a single spelling. 2500
// with units 1 passes, while 2.5 with units 2 is the same amount and fails. With units 0 there is
// no upper or lower limit except zero, since small amounts have no smaller unit to move to.
void ExpectNormalised(const BigNumber& value, const std::string& what) {
  EXPECT_GE(value.number, 0.0) << what;
  EXPECT_GE(value.units, 0) << what;
  if (value.units > 0) {
    EXPECT_GE(value.number, 1000.0) << what;
    EXPECT_LT(value.number, 1000000.0) << what;
  }
}

// The value as a double, for ordering checks.
double Value(const BigNumber& value) { return value.number * std::pow(1000.0, value.units); }

// Walks the map in its own iteration order, so the keys must be 1, 2, 3 up to `top` without gaps
// and also stored in that order. After the loop `expected` is one past the last key, hence the
// subtraction; an empty map counts as a top of 0.
template <typename Map>
void ExpectKeysOneTo(const Map& map, std::int32_t top, const std::string& what) {
  std::int32_t expected = 1;
  for (const auto& entry : map) EXPECT_EQ(entry.first, expected++) << what;
  EXPECT_EQ(expected - 1, top) << what;
}

// Checks one weighted pick list: it has entries, their levels lie in 1 to `top`, and no entry has
// a weight of zero, which could not be picked.
void ExpectLevelsWithin(const CSVModelManager::WeightedLevels& list, std::int32_t top, const std::string& what) {
  ASSERT_FALSE(list.empty()) << what;
  int total = 0;
  for (const auto& entry : list) {
    EXPECT_GE(entry.number, 1) << what;
    EXPECT_LE(entry.number, top) << what;
    EXPECT_GT(entry.weight, 0) << what;
    total += entry.weight;
  }
  EXPECT_GT(total, 0) << what;
}

// Compares the plane tables row by row, with the number of PlaneInfoList rows as the top level. An
// ASSERT here leaves only this helper, so the caller goes on to its other checks; the size ASSERTs
// stand before the loops that index by level - 1.
void CheckPlaneTables(CSVModelManager& tables, const std::string& where) {
  const auto& planes = tables.PlanesDataList();
  const auto& info = tables.PlaneInfoList();
  const auto top = static_cast<std::int32_t>(info.size());
  ASSERT_GE(top, 16) << where;
  ASSERT_EQ(planes.size(), info.size()) << where << ": the merge and the shop must agree on the top level";
  for (std::int32_t level = 1; level <= top; ++level) {
    const auto& row = *planes[level - 1];
    const std::string what = where + " plane level " + std::to_string(level);
    EXPECT_EQ(row.PlaneLevel, level) << what;
    EXPECT_EQ(info[level - 1]->PlaneLevel, level) << what;
    EXPECT_FALSE(info[level - 1]->PlaneName.empty()) << what;
    EXPECT_GT(info[level - 1]->PlaneEarnings, 0.0) << what;
    EXPECT_LE(info[level - 1]->PlaneEarnings, 1.0) << what;
    EXPECT_GT(info[level - 1]->PlaneSpeed, 0.0) << what;
    EXPECT_LE(info[level - 1]->PlaneSpeed, 1.0) << what;
    EXPECT_GT(row.OneCircleTime, 0.0) << what;
    EXPECT_GT(row.MergeXP, 0) << what;
    EXPECT_GT(row.PriceCoefficient, 1.0) << what;
    EXPECT_GE(row.CanBuyPlaneLevel, 1) << what;
    // The shop must sell below the level reached, but level 1 has nothing below it. The max gives
    // levels 1 and 2 the same limit of 2, so both can buy only level 1, while level 10 can buy at
    // most level 9.
    EXPECT_LT(row.CanBuyPlaneLevel, std::max(2, level)) << what;
    ExpectNormalised(row.ProfitPerSec, what + " profit");
    ExpectNormalised(row.PlaneInitialPrice, what + " price");
    // Level 1 has no lower row to compare with, and `level - 2` would run off the front of the
    // list.
    if (level > 1) {
      const auto& lower = *planes[level - 2];
      EXPECT_GT(Value(row.ProfitPerSec), Value(lower.ProfitPerSec)) << what;
      EXPECT_GT(Value(row.PlaneInitialPrice), Value(lower.PlaneInitialPrice)) << what;
      // Price divided by profit per second is the time a plane needs to earn its price back. A
      // price of 100 at 10 per second takes 10 seconds, so the next plane must take 10 or more.
      // Equal times are accepted.
      EXPECT_GE(Value(row.PlaneInitialPrice) / Value(row.ProfitPerSec),
                Value(lower.PlaneInitialPrice) / Value(lower.ProfitPerSec))
          << what << ": higher planes pay back more slowly";
      EXPECT_GE(row.CanBuyPlaneLevel, lower.CanBuyPlaneLevel) << what;
    }
  }

  const auto& quick = tables.QuickBuyPlaneDic();
  ExpectKeysOneTo(quick, top, where + " QuickBuyPlane");
  for (const auto& [level, buy] : quick) {
    EXPECT_GE(buy, 1) << where;
    // The quick-buy level is compared with the shop's limit at the same plane level, so the two
    // tables have to be edited together.
    EXPECT_LE(buy, planes[level - 1]->CanBuyPlaneLevel) << where << " quick buy must be for sale at " << level;
  }
  ExpectKeysOneTo(tables.RandomPlaneDic(), top, where + " RandomPlane");
  // The limit is the key of the row, not the overall top: a list for plane level 5 may give levels
  // 1 to 5 only.
  for (const auto& [level, list] : tables.RandomPlaneDic()) ExpectLevelsWithin(list, level, where + " RandomPlane");
  ExpectKeysOneTo(tables.HighRandomPlaneDic(), top, where + " HighRandomPlane");
  for (const auto& [level, list] : tables.HighRandomPlaneDic()) ExpectLevelsWithin(list, level, where + " HighRandomPlane");

  ASSERT_EQ(static_cast<std::int32_t>(tables.FreePlaneList().size()), top) << where;
  for (std::int32_t level = 1; level <= top; ++level) {
    const auto& offer = *tables.FreePlaneList()[level - 1];
    EXPECT_GE(offer.free_plane_level, 1) << where;
    EXPECT_LE(offer.free_plane_level, level) << where << " the free plane must be a level already bought";
  }
  ASSERT_EQ(static_cast<std::int32_t>(tables.PlaneDiamondList().size()), top) << where;
  for (std::int32_t level = 1; level <= top; ++level) {
    EXPECT_EQ(tables.PlaneDiamondList()[level - 1]->PlaneLevel, level) << where;
    EXPECT_GT(tables.PlaneDiamondList()[level - 1]->DiamondPrice, 0) << where;
    // The look-up is part of the check. When the share table has rows, a level without one raises
    // ConfigTableError, so a gap in it fails the test here.
    ExpectNormalised(tables.ShareRevenueAtPlaneLevel(level), where + " share");
  }
  ExpectKeysOneTo(tables.SpeedUpRewardCoinsDic(), top, where + " SpeedUpRewardCoins");
  for (const auto& [level, row] : tables.SpeedUpRewardCoinsDic()) {
    for (const BigNumber* coins : {&row->CoinsNumber1, &row->CoinsNumber2, &row->CoinsNumber3}) {
      ExpectNormalised(*coins, where + " speed-up coins");
    }
    // The three amounts must rise strictly, compared through Value because their units may differ.
    EXPECT_LT(Value(row->CoinsNumber1), Value(row->CoinsNumber2)) << where;
    EXPECT_LT(Value(row->CoinsNumber2), Value(row->CoinsNumber3)) << where;
  }
  // More trail colours than plane levels are accepted, but fewer would leave a top plane without
  // one.
  EXPECT_GE(static_cast<std::int32_t>(tables.GetPlaneTrailModels().size()), top) << where;
}

// Checks that the user levels count up from 1 by position and that the limits for planes grow in
// small steps. Rows are compared with the one before, so the order of the rows in the file
// matters.
void CheckUserLevels(CSVModelManager& tables, const std::string& where) {
  const auto& levels = tables.UserLevelDataList();
  ASSERT_GE(levels.size(), 20u) << where;
  bool roomForTen = false;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto& row = *levels[i];
    const std::string what = where + " user level " + std::to_string(i + 1);
    EXPECT_EQ(row.UserLevel, static_cast<std::int32_t>(i + 1)) << what;
    EXPECT_GT(row.LevelUpXp, 0) << what;
    EXPECT_GE(row.MaxPlaneNum, 4) << what << ": the tutorial uses cells 0 to 3";
    EXPECT_GE(row.MaxPlaneInPlay, 2) << what << ": the tutorial launches two planes";
    EXPECT_LE(row.MaxPlaneInPlay, row.MaxPlaneNum) << what;
    EXPECT_GE(row.RewardDiamondNum, 0) << what;
    ExpectNormalised(row.LevelUpReward, what + " reward");
    // Remembers whether a row so far allowed more than nine planes; one such row is enough for the
    // check after the loop.
    roomForTen = roomForTen || row.MaxPlaneInPlay > 9;
    if (i > 0) {
      const auto& lower = *levels[i - 1];
      EXPECT_GE(row.LevelUpXp, lower.LevelUpXp) << what;
      // The difference must be exactly 0 or 1, so this also refuses a level-up that takes a cell
      // away. Going from 6 to 7 cells passes; 6 to 8 and 6 to 5 fail.
      const int cells = row.MaxPlaneNum - lower.MaxPlaneNum;
      const int slots = row.MaxPlaneInPlay - lower.MaxPlaneInPlay;
      EXPECT_TRUE(cells == 0 || cells == 1) << what << ": a level-up adds at most one apron cell";
      EXPECT_TRUE(slots == 0 || slots == 1) << what << ": a level-up adds at most one track slot";
    }
  }
  EXPECT_TRUE(roomForTen) << where << ": some level must allow ten planes in flight";
  // The speed-up lesson (user level 3) has a new player buy speed-up time for
  // 3 diamonds; only the level-ups before it can have given them.
  int diamondsByTheLesson = 0;
  // Indices 1 and 2 are the rows of user levels 2 and 3. Row 0 belongs to the starting level,
  // which is not reached by a level-up, so its diamonds do not count. Rewards of 1 and 2 would
  // just reach the needed 3.
  for (std::size_t i = 1; i < 3 && i < levels.size(); ++i) diamondsByTheLesson += levels[i]->RewardDiamondNum;
  EXPECT_GE(diamondsByTheLesson, 3) << where << ": the level-ups up to user level 3 grant the speed-up lesson's diamonds";
}

// Checks the three kinds of upgrade: boosters, equipment and cards. Boosters must come in one
// block per type, while equipment and cards must count their levels up from 1 within a type.
void CheckUpgrades(CSVModelManager& tables, const std::string& where, std::int32_t top) {
  std::set<std::int32_t> seenTypes;
  // 0 lies outside the valid types 1 to 3, so the first row starts a new block.
  std::int32_t previousType = 0;
  for (const auto& row : tables.BoosterInfoList()) {
    EXPECT_NE(row->BoosterId, 0) << where;
    EXPECT_GE(row->BoosterType, 1) << where;
    EXPECT_LE(row->BoosterType, 3) << where;
    if (row->BoosterType != previousType) {
      // A type enters the set when its block starts, so a second insert means the block was split.
      // The types 1, 1, 2, 1 fail at the fourth row.
      EXPECT_TRUE(seenTypes.insert(row->BoosterType).second) << where << ": the rows of a booster stay together";
      previousType = row->BoosterType;
    }
    EXPECT_GE(row->BoosterCostLevel, 1) << where;
    EXPECT_LE(row->BoosterCostLevel, top) << where;
    EXPECT_GT(row->BoosterCostNum, 0) << where;
  }
  EXPECT_EQ(seenTypes.size(), 3u) << where;

  std::map<std::int32_t, std::int32_t> equipLevels;
  for (const auto& row : tables.EquipInfoModel()) {
    // The map entry starts at 0 and is raised before the comparison, so a type's levels must come
    // as 1, 2, 3 even when rows of another type lie between them. EquipInfoModel returns the rows
    // sorted around the context's equipment levels, so this order also depends on the levels the
    // test context holds.
    EXPECT_EQ(row->EquipLevel, ++equipLevels[row->EquipType]) << where << " equipment of type " << row->EquipType;
    EXPECT_GE(row->PriceUnit, 0) << where;
    // The same range as in ExpectNormalised, written out here because the price is kept as a
    // separate number and unit.
    if (row->PriceUnit > 0) {
      EXPECT_GE(row->EquipPrice, 1000) << where;
      EXPECT_LT(row->EquipPrice, 1000000) << where;
    }
  }
  EXPECT_EQ(equipLevels.size(), 2u) << where;

  std::map<std::int32_t, std::int32_t> cardLevels;
  for (const auto& [id, card] : tables.PropCardModels()) {
    // Counts levels per card type as for the equipment. The map is walked in its iteration order,
    // so the card rows of a type must be stored from level 1 upwards.
    EXPECT_EQ(card->PropLevel, ++cardLevels[card->PropType]) << where << " card " << id;
    EXPECT_GT(card->PropCardPrice, 0) << where;
    EXPECT_GT(card->PropMedalPrice, 0) << where;
  }
  EXPECT_EQ(cardLevels.size(), 3u) << where;
  const auto tracks = tables.GetTrackColorModels();
  EXPECT_EQ(tracks.size(), 11u) << where << ": track levels 0 to 10";
}

// The smallest amount a reward text can give: its single amount, or the
// start of its range.
int MinimumAmount(const std::string& rewardText) {
  // The amount is the third field when there is one, otherwise the second: "1:40" gives 40 and
  // "3:7:2|5" gives 2, the start of the range.
  const std::vector<std::string_view> fields = foundation::SplitText(rewardText, ':');
  // A text without an amount counts as 0, which then fails the caller's check for at least 1.
  if (fields.size() < 2) return 0;
  const std::string_view amount = fields.size() >= 3 ? fields[2] : fields[1];
  return std::stoi(std::string(foundation::SplitText(amount, '|').front()));
}

// Every id of a reward list names a group, and whatever row of it is rolled
// gives at least 1 (the box window needs every reward it is handed).
void CheckRewardGroups(CSVModelManager& tables, const std::string& where, const std::string& ids) {
  // Collects the rows by reward id first, because several rows may share an id and one of them is
  // rolled.
  std::map<std::int32_t, std::vector<std::shared_ptr<const RewardInfo>>> groups;
  for (const auto& row : tables.MedalRewardInfoList()) groups[row->rewardId].push_back(row);
  for (std::string_view id : foundation::SplitText(ids, ';')) {
    const auto group = groups.find(std::stoi(std::string(id)));
    // Stops at an unknown id, since the loop below reads through the iterator.
    ASSERT_TRUE(group != groups.end()) << where << " reward id " << id;
    for (const auto& row : group->second) {
      EXPECT_GE(MinimumAmount(row->rewardInfoStr), 1) << where << " reward id " << id << " row " << row->id;
    }
  }
}

bool WholeNumber(std::string_view text) {
  // The test for empty text is needed because all_of is true for an empty range. Only digits pass,
  // so "-1", "1.5" and " 3" are refused, and callers can hand the accepted text to stoi without a
  // parse error.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The goal text has the form its task's rule reads: "level#count" for new
// planes (a level the board has), "number#units" for coin goals, a whole
// number for the rest.
void CheckTaskGoal(const MSTaskInfoModel& row, const std::string& where, std::int32_t top) {
  const std::string what = where + " task " + std::to_string(row.task_ID) + " goal " + row.task_complete_condition;
  const std::vector<std::string_view> parts = foundation::SplitText(row.task_complete_condition, '#');
  // The size is tested first so that parts[1] is read only when it exists.
  const bool pair = parts.size() == 2 && WholeNumber(parts[0]) && WholeNumber(parts[1]);
  // The form is chosen by the exact task name, so renaming a task in the table moves it to the
  // last branch, where a goal of two parts fails.
  if (row.task_name == "Road to success") {
    ASSERT_TRUE(pair) << what;
    // A goal of "12#3" asks for three planes of level 12, so 12 must not exceed the top level and
    // the count must be at least 1.
    EXPECT_LE(std::stoi(std::string(parts[0])), top) << what;
    EXPECT_GE(std::stoi(std::string(parts[1])), 1) << what;
  } else if (row.task_name == "Make a killing" || row.task_name == "Rolling in money") {
    EXPECT_TRUE(pair) << what;
  } else {
    EXPECT_TRUE(parts.size() == 1 && WholeNumber(parts[0])) << what;
  }
}

// Call this only for settings with the medal system on: with it off, reading the reward and task
// tables raises ConfigTableError. It ties airdrops and tasks to the reward groups they name, and
// task goals to the plane levels that exist.
void CheckMedalSystem(CSVModelManager& tables, const std::string& where, std::int32_t top) {
  std::int32_t expectedId = 1;
  std::map<std::int32_t, int> gloryRows;
  for (const auto& row : tables.MedalRewardInfoList()) {
    EXPECT_EQ(row->id, expectedId++) << where << ": reward row ids follow their position";
    EXPECT_GT(row->weight, 0) << where;
    const std::vector<std::string_view> fields = foundation::SplitText(row->rewardInfoStr, ':');
    EXPECT_GE(fields.size(), 2u) << where;
    if (fields.size() >= 3) {
      // A third field without '|' is a fixed amount and needs no check. A range must not run
      // backwards: "2|5" passes and "5|2" fails.
      const std::vector<std::string_view> range = foundation::SplitText(fields[2], '|');
      if (range.size() == 2) {
        EXPECT_LE(std::stoi(std::string(range[0])), std::stoi(std::string(range[1]))) << where;
      }
    }
    // Counts the rows with first field "3" per reward group. With two of them in a group, the roll
    // could pay a different badge from the one shown.
    if (fields.front() == "3") ++gloryRows[row->rewardId];
  }
  for (const auto& [group, rows] : gloryRows) {
    EXPECT_EQ(rows, 1) << where << ": the badge a glory reward " << group << " shows is the one it pays";
  }
  ASSERT_EQ(tables.AirdropModelList().size(), 3u) << where;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tables.AirdropModelList()[i]->airdropId, static_cast<std::int32_t>(i + 1)) << where;
    CheckRewardGroups(tables, where + " airdrop", tables.AirdropModelList()[i]->airdropReward);
  }
  // The keys join task type and subtype, so "1|5" holds the tasks of type 1 and subtype 5.
  for (const char* daily : {"1|1", "1|2", "1|3", "1|4", "1|5", "1|11", "1|12", "1|13", "1|14"}) {
    EXPECT_TRUE(tables.MSTaskClassifiedInfoDic().Contains(daily)) << where << " daily kind " << daily;
  }
  for (const auto& [unique, rows] : tables.MSTaskClassifiedInfoDic()) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Compares the row objects, not their contents. The id map keeps the first row of a repeated
      // id while the classified map keeps all of them, so a second row with the same id is found
      // here as a different object.
      EXPECT_EQ(tables.MSTaskInfoDic().At(rows[i]->task_ID), rows[i])
          << where << " task id " << rows[i]->task_ID << " belongs to one row only";
      CheckTaskGoal(*rows[i], where, top);
      CheckRewardGroups(tables, where + " task " + unique, rows[i]->reward_ID);
      if (i > 0) {
        // Ids within one type and subtype must follow each other without a gap, as in 2001, 2002,
        // 2003.
        EXPECT_EQ(rows[i]->task_ID, rows[i - 1]->task_ID + 1) << where << " chain " << unique;
      }
      EXPECT_LE(rows[i]->task_accept_level, top) << where;
    }
  }
  ExpectKeysOneTo(tables.MSTaskNeedPlaneDic(), top, where + " TaskNeedPlane");
  for (const auto& [level, need] : tables.MSTaskNeedPlaneDic()) {
    EXPECT_GE(need->needPlaneLevel, 1) << where;
    EXPECT_LE(need->needPlaneLevel, level) << where;
  }
}

// The free-upgrade offer on a bought plane: for every maximum plane level
// the shop's best level minus a row's minus_level is a plane that can be
// bought, and its upgrade must be a plane the board knows.
void CheckFreeUpgrades(CSVModelManager& tables, const std::string& where, std::int32_t top) {
  const auto& planes = tables.PlanesDataList();
  const auto& upgrades = tables.FreeUpgradeList();
  ASSERT_FALSE(upgrades.empty()) << where;
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    // minus_level has to equal the row's index, because a row is fetched by position.
    EXPECT_EQ(upgrades[i]->minus_level, static_cast<std::int32_t>(i)) << where << ": rows are found by position";
  }
  for (std::int32_t maxLevel = 1; maxLevel <= top; ++maxLevel) {
    // Tries the rows against the best plane on sale at this maximum level. With a best buy of 6, a
    // row with minus_level 2 and added_level 3 applies to plane 4 and upgrades it to 7, which must
    // not exceed the top level.
    const std::int32_t bestBuy = planes[maxLevel - 1]->CanBuyPlaneLevel;
    for (const auto& row : upgrades) {
      const std::int32_t bought = bestBuy - row->minus_level;
      // Near the start there are fewer planes on sale than rows: a best buy of 1 with minus_level
      // 1 gives plane 0, which nobody can buy.
      if (bought < 1) continue;
      const std::int32_t upgraded = bought + row->added_level;
      EXPECT_GE(row->added_level, 1) << where;
      EXPECT_LE(upgraded, top) << where << " free upgrade of level " << bought << " at maximum level " << maxLevel;
    }
  }
}

TEST(AssetLint, EveryReachableTableLoadsAndHoldsTogether) {
  for (const Setting& setting : EverySetting()) {
    const std::string where = setting.Name();
    SCOPED_TRACE(where);
    // A manager reads a table once and ignores later flag changes, so one manager cannot serve two
    // settings.
    CSVModelManager tables(ContextFor(setting));
    CheckPlaneTables(tables, where);
    CheckUserLevels(tables, where);
    const auto top = static_cast<std::int32_t>(tables.PlaneInfoList().size());
    CheckUpgrades(tables, where, top);
    CheckFreeUpgrades(tables, where, top);
    if (setting.medal) CheckMedalSystem(tables, where, top);
    if (!setting.medal) {
      EXPECT_TRUE(tables.AirdropModelList().empty());
      // This runs after the checks above so that the tables they read are in LoadedAssets.
      // CardInfo is the one exception, as it is read from the medal folder whether the system is
      // on or off.
      for (const std::string& path : tables.LoadedAssets()) {
        const bool medalFolder = path.find("MedalSystem") != std::string::npos;
        EXPECT_TRUE(!medalFolder || path.ends_with("/CardInfo")) << path << " must not load with the medal system off";
      }
    }
    const auto& offline = tables.OfflineRevenueModels();
    ASSERT_FALSE(offline.empty());
    for (std::size_t i = 0; i < offline.size(); ++i) {
      EXPECT_GT(offline[i]->VideoMultiple, 0.0) << "the video multiplier's header was not recognised";
      EXPECT_LT(offline[i]->TimeMin, offline[i]->TimeMax);
      if (i > 0) {
        // A bracket starts where the one before ends, as in 0 to 2 and then 2 to 4. The float
        // comparison allows for rounding of the parsed text.
        EXPECT_FLOAT_EQ(offline[i]->TimeMin, offline[i - 1]->TimeMax) << "brackets leave no gap";
      }
    }
  }
}

// The legacy quests: a chain's next quest is the row of id + 1 with the same
// unique type, and a later row of an id replaces an earlier one, so every id
// names one row and a chain's ids follow each other.
TEST(AssetLint, LegacyQuestIdsAreUniqueAndConsecutiveInAChain) {
  CSVModelManager tables(std::make_shared<TestCSVModelContext>());
  const auto& byId = tables.TaskDictionary();
  std::size_t rows = 0;
  for (const auto& [unique, chain] : tables.TaskTypeConfigDictionary()) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
      const auto& row = chain[i];
      ++rows;
      // The id map holds the last row of a repeated id, so an earlier row with the same id fails
      // this comparison of row objects.
      EXPECT_EQ(byId.At(row->task_id), row) << "quest id " << row->task_id << " (" << unique << ") has one row";
      if (i > 0) {
        EXPECT_EQ(row->task_id, chain[i - 1]->task_id + 1) << "chain " << unique;
      }
      // An award is two parts joined by '|', the first of which must be 1, 2 or 3.
      const auto award = foundation::SplitText(row->comm_award, '|');
      ASSERT_EQ(award.size(), 2u) << row->task_id;
      EXPECT_THAT(std::string(award[0]), testing::AnyOf("1", "2", "3")) << row->task_id;
      const auto goal = foundation::SplitText(row->complete_condition, '|');
      // Quests of type 2 state their goal in two parts, except for the kind "2|16", which like the
      // other types has one.
      const bool planeGoal = row->task_type == 2 && unique != "2|16";
      EXPECT_EQ(goal.size(), planeGoal ? 2u : 1u) << "quest " << row->task_id << " goal " << row->complete_condition;
    }
  }
  // Counts from both sides: the loop shows that the chains' rows are in the id map, and equal
  // totals show that the map holds no further ids.
  EXPECT_EQ(rows, byId.Size()) << "every id names one row";
  for (const char* daily : {"1|1", "1|3"}) EXPECT_TRUE(tables.TaskTypeConfigDictionary().Contains(daily)) << daily;
  ASSERT_TRUE(byId.Contains(103));
  EXPECT_EQ(byId.At(103)->task_type, 1) << "the daily quest whose claim is reported as gems";
}

// Uses one manager with the default context for tables that are not checked per setting. The
// expected ids and orders are fixed values, so a change to one of these tables may need the
// matching change here.
TEST(AssetLint, SceneIndependentTablesHoldTogether) {
  CSVModelManager tables(std::make_shared<TestCSVModelContext>());
  const auto& units = tables.UnitsList();
  ASSERT_GE(units.size(), 30u);
  // Units 0 has no suffix, so index 0 belongs to units 1 and index 3 to units 4.
  EXPECT_EQ(units[0]->Units(), "K");
  EXPECT_EQ(units[3]->Units(), "T");
  EXPECT_EQ(units[4]->Units(), "aa");
  std::set<std::string> distinct;
  // insert reports false for a suffix already seen; two units with the same suffix would make
  // different amounts look alike.
  for (const auto& unit : units) EXPECT_TRUE(distinct.insert(unit->Units()).second) << unit->Units();

  const auto& guide = tables.GuideStepModels();
  // These are the step ids that start a chain. The map is keyed by first step, so renumbering such
  // a step in the table removes its group.
  for (std::int32_t group : {1, 9, 15, 20, 23, 25, 26, 27, 36, 37, 38, 41, 44, 47, 54}) {
    ASSERT_TRUE(guide.Contains(group)) << "tutorial group " << group;
    EXPECT_EQ(guide.At(group).front()->guide_id, group) << "a group is named by its first step";
  }
  EXPECT_EQ(guide.At(1).back()->guide_id, 14) << "the opening tutorial ends with the second launch";

  const auto& bonus = tables.FreeBonusDic();
  ASSERT_TRUE(bonus.Contains(0));
  ASSERT_TRUE(bonus.Contains(1));
  EXPECT_EQ(bonus.At(0)->Type, 1);
  EXPECT_EQ(bonus.At(1)->Type, 2);
  EXPECT_GT(bonus.At(0)->Time, 0) << "the profit bonus lasts";
  // Single rows may have weight 0 to switch them off, but the sum must stay above 0 or the
  // weighted pick has nothing to choose from.
  int bonusWeights = 0;
  for (const auto& [id, row] : bonus) {
    EXPECT_GE(row->Weight, 0) << "FreeBonus row " << id;
    bonusWeights += row->Weight;
  }
  EXPECT_GT(bonusWeights, 0) << "the free bonus's weighted pick needs a positive total";

  // The wheel's sectors in wheel order, each paying the kind its place shows
  // (the window labels and reports sector 1 as four hours of coins and
  // sector 5 as a day).
  const auto& spins = tables.SpinDataList();
  ASSERT_EQ(spins.size(), 6u);
  // Sectors 1 and 5 share kind 1 and differ only in reward_num, which is why the two amounts are
  // pinned separately below.
  const std::int32_t kinds[] = {1, 2, 5, 4, 1, 3};
  int normalWeights = 0;
  int specialWeights = 0;
  for (std::size_t i = 0; i < spins.size(); ++i) {
    EXPECT_EQ(spins[i]->id, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(spins[i]->reward_type, kinds[i]) << "sector " << i + 1;
    EXPECT_GT(spins[i]->reward_num, 0) << "sector " << i + 1;
    EXPECT_GE(spins[i]->weight_normal, 0) << "sector " << i + 1;
    EXPECT_GE(spins[i]->weight_special, 0) << "sector " << i + 1;
    normalWeights += spins[i]->weight_normal;
    specialWeights += spins[i]->weight_special;
  }
  EXPECT_GT(normalWeights, 0);
  EXPECT_GT(specialWeights, 0);
  EXPECT_EQ(spins[0]->reward_num, 4) << "the four-hour time warp";
  EXPECT_EQ(spins[4]->reward_num, 24) << "the one-day time warp";

  const auto& upgrades = tables.FreeUpgradeList();
  for (std::size_t i = 0; i < upgrades.size(); ++i) EXPECT_EQ(upgrades[i]->minus_level, static_cast<std::int32_t>(i));

  ASSERT_EQ(tables.BoostInfoModelList().size(), 3u);
  EXPECT_FALSE(tables.StarList().empty());
  for (const auto& star : tables.StarList()) EXPECT_LE(star->FloorStarNum, star->UpperStarNum);
  for (const auto& row : tables.EquipCompensationModelList()) {
    ExpectNormalised(row->min_earnings, "compensation");
    ExpectNormalised(row->max_earnings, "compensation");
  }
  EXPECT_TRUE(tables.CurrencyLocalDic().Contains("en-US"));
  EXPECT_FALSE(tables.TaskTypeConfigDictionary().Empty());
  EXPECT_FALSE(tables.ADRandomPlaneDic().Empty());
}

std::vector<std::filesystem::path> EveryTableFile() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Resources::Root() / "CsvData")) {
    if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
  }
  // The order of a directory walk is unspecified, so sorting makes failures appear in the same
  // order on different machines.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadBytes(const std::filesystem::path& file) {
  // Binary mode keeps '\r' in the text; in text mode Windows would drop it before the line-end
  // check could see it. A file that cannot be opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetLint, EveryTableFileKeepsTheFormat) {
  const auto files = EveryTableFile();
  ASSERT_GE(files.size(), 100u);
  for (const auto& file : files) {
    const std::string text = ReadBytes(file);
    SCOPED_TRACE(file.string());
    EXPECT_EQ(text.find('\r'), std::string::npos) << "LF line ends only";
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << "no blank lines";
    // Must come before the calls to back() and size() - 1, which need at least one character.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // Cuts off the final newline so that the split does not end with an extra empty line. The
    // lines are views into `text`, which has to outlive them.
    const std::vector<std::string_view> lines = foundation::SplitText(std::string_view(text).substr(0, text.size() - 1), '\n');
    ASSERT_GE(lines.size(), 2u) << "headers and the skipped line";
    const std::size_t columns = foundation::SplitText(lines[0], ',').size();
    // Starts at the skipped line, so that line needs the same number of columns as the headers
    // although its content is not used as data.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      EXPECT_EQ(foundation::SplitText(lines[i], ',').size(), columns) << "line " << i + 1 << " (no comma inside a cell)";
    }
  }
}

// Loading alone does not find surplus weights: GetRandomList ignores them and raises only when
// there are too few. Levels "3#4" with weights "60#30#10" would load, but fail here with 2 against
// 3.
TEST(AssetLint, WeightedLevelCellsPairUp) {
  for (const auto& file : EveryTableFile()) {
    const std::string name = file.stem().string();
    if (name != "RandomPlane" && name != "HighRandomPlane" && name != "ADRandomPlane") continue;
    const CSVTable table = CSVLoader::Parse(ReadBytes(file), file.string());
    for (const CSVRecord& record : table.Records()) {
      EXPECT_EQ(foundation::SplitText(record.GetField("random_level").value_or(""), '#').size(),
                foundation::SplitText(record.GetField("random_weight").value_or(""), '#').size())
          << file.string();
    }
  }
}

// The last header begins with a backspace character that most editors do not show. Both files must
// keep it, or the video multiplier's column is no longer matched.
TEST(AssetLint, OfflineRevenueHeadersKeepTheirBackspace) {
  for (const char* path : {"CsvData/Main/OfflineRevenue.csv", "CsvData/AbTest/OfflineOptimize/OfflineRevenue.csv"}) {
    const std::string text = ReadBytes(engine::Resources::Root() / path);
    const std::string firstLine = text.substr(0, text.find('\n'));
    EXPECT_THAT(firstLine, testing::EndsWith(std::string(",") + '\b' + "video_multiple")) << path;
  }
}

}  // namespace

// The longest reward list a box can hold (an airdrop's rewards, a medal
// task's rewards) must have a card layout for every count up to it, with one
// position per reward.
TEST(AssetLint, EveryRewardCountOfABoxHasItsCardLayout) {
  // Finds the longest reward list over the medal tables first, then asks for a layout for each
  // count from 1 up to it.
  std::size_t longest = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Resources::Root() / "CsvData")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().parent_path().string().find("MedalSystem") == std::string::npos) continue;
    // The two tables name their reward column differently; files with other names give nullptr and
    // are passed over.
    const char* column = name == "AirDropInfo.csv" ? "airdrop_reward_ID" : name == "TaskInfo.csv" ? "reward_ID" : nullptr;
    if (column == nullptr) continue;
    SCOPED_TRACE(entry.path().string());
    const std::string text = ReadBytes(entry.path());
    const std::vector<std::string_view> lines = foundation::SplitText(std::string_view(text).substr(0, text.size() - 1), '\n');
    ASSERT_GE(lines.size(), 2u);
    const std::vector<std::string_view> headers = foundation::SplitText(lines[0], ',');
    // Finds the column by its header, so the tables may order their columns differently.
    const auto at = std::find(headers.begin(), headers.end(), column);
    ASSERT_NE(at, headers.end()) << column;
    const auto index = static_cast<std::size_t>(at - headers.begin());
    // Data starts at index 2, after the headers and the skipped line.
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const std::vector<std::string_view> cells = foundation::SplitText(lines[i], ',');
      // A cell of "4;7;9" stands for three rewards and so needs a layout with three positions.
      longest = std::max(longest, foundation::SplitText(cells.at(index), ';').size());
    }
  }
  // Guards against an empty scan: with `longest` still 0 the loop below would check nothing and
  // the test would pass.
  EXPECT_GE(longest, 5u) << "the shipped airdrops hold five and six rewards";
  for (std::size_t count = 1; count <= longest; ++count) {
    const auto layout = OpenBoxCardPosListModel::Load(static_cast<int>(count));
    ASSERT_NE(layout, nullptr) << "Config/OpenBoxCard/" << count;
    EXPECT_EQ(layout->OpenBoxCardPosInfoList.size(), count) << "Config/OpenBoxCard/" << count;
  }
}

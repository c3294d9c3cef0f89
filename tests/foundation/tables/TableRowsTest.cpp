/*
 * Feeds one-row CSV tables through the row builders of BoardTableRows and FeatureTableRows and
 * checks the typed result. A case writes its headers and cells as text, OneRow parses them into a
 * CSVTable, and BuildOne hands the table and its first record to the builder under test. The cases
 * share no state; between them they fix how missing columns, empty cells, odd headers, unit pairs
 * and rounding are treated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "foundation/CSVLoader.h"
#include "foundation/tables/BoardTableRows.h"
#include "foundation/tables/FeatureTableRows.h"

namespace {

// A one-row table: the header line, the skipped line, one data line.
CSVTable OneRow(const std::string& headers, const std::string& cells) {
  // The skipped line gets as many commas as the header and so the same number of cells: "a,b,c"
  // gives ",,".
  std::string skipped(static_cast<std::size_t>(std::count(headers.begin(), headers.end(), ',')), ',');
  return CSVLoader::Parse(headers + "\n" + skipped + "\n" + cells + "\n", "test");
}

// Build is a callable taking the table and a record. The row is returned by value because the
// table dies with this call, and at(0) throws if parsing left no data record.
template <typename Build>
auto BuildOne(Build build, const std::string& headers, const std::string& cells) {
  const CSVTable table = OneRow(headers, cells);
  return build(table, table.Records().at(0));
}

TEST(BoardTableRows, BigNumberColumnsAreKeptAsWritten) {
  const PlanesDataModel row = BuildOne(BoardTableRows::PlaneLevel,
                                       "plane_level,per_circle_time,profit_per_sec,profit_per_sec_unit,merge_exp,"
                                       "plane_price,plane_price_unit,plane_price_coefficient,can_buy_plane_level",
                                       "7,6.5,4000,1,17,5000000,1,1.1,4");
  EXPECT_EQ(row.PlaneLevel, 7);
  EXPECT_DOUBLE_EQ(row.OneCircleTime, 6.5);
  // Number and unit come from separate columns and are not rescaled: 4000 with unit 1 stays 4000,
  // unlike the share reward in TheShareRewardIsNormalised.
  EXPECT_DOUBLE_EQ(row.ProfitPerSec.number, 4000.0);
  EXPECT_EQ(row.ProfitPerSec.units, 1);
  EXPECT_EQ(row.MergeXP, 17);
  EXPECT_DOUBLE_EQ(row.PlaneInitialPrice.number, 5000000.0);
  EXPECT_EQ(row.PlaneInitialPrice.units, 1);
  EXPECT_DOUBLE_EQ(row.PriceCoefficient, 1.1);
  EXPECT_EQ(row.CanBuyPlaneLevel, 4);
}

TEST(BoardTableRows, MissingColumnsLeaveZeroes) {
  const LevelDataModel row =
      BuildOne(BoardTableRows::UserLevel, "user_level,level_up_exp,level_up_reward", "3,120,2500");
  EXPECT_EQ(row.UserLevel, 3);
  EXPECT_EQ(row.LevelUpXp, 120);
  EXPECT_DOUBLE_EQ(row.LevelUpReward.number, 2500.0);
  EXPECT_EQ(row.LevelUpReward.units, 0);
  EXPECT_EQ(row.MaxPlaneNum, 0);
  EXPECT_EQ(row.RewardDiamondNum, 0);
}

TEST(BoardTableRows, HeadersMatchExactlyAndARepeatedHeaderReadsItsFirstCell) {
  // The leading space in " plane_level" keeps that header from matching, so the 4 is ignored and
  // PlaneLevel stays 0. Plane_Name differs in case and is passed over too; of the two speed
  // columns the first, 0.5, is read.
  const PlaneInfoModel exact = BuildOne(BoardTableRows::PlaneInfo, " plane_level,Plane_Name,plane_name,speed,speed",
                                        "4,Wrong,Biplane,0.5,0.9");
  EXPECT_EQ(exact.PlaneLevel, 0);
  EXPECT_EQ(exact.PlaneName, "Biplane");
  EXPECT_DOUBLE_EQ(exact.PlaneSpeed, 0.5);
}

TEST(BoardTableRows, ColourChannelsAreFractionsOf255) {
  const ColorModel track = BuildOne(BoardTableRows::TrackColor, "track_level,R,G,B", "2,255,128,0");
  EXPECT_EQ(track.level, 2);
  EXPECT_FLOAT_EQ(track.R, 1.0f);
  // 128 / 255 is about 0.50196, hence the tolerance.
  EXPECT_NEAR(track.G, 0.502f, 0.001f);
  EXPECT_FLOAT_EQ(track.B, 0.0f);
  // A trail takes its level from the Level column, so the 9 under track_level has no effect.
  const ColorModel trail = BuildOne(BoardTableRows::PlaneTrail, "Level,track_level,R,G,B", "5,9,0,0,255");
  EXPECT_EQ(trail.level, 5);
  EXPECT_FLOAT_EQ(trail.B, 1.0f);
}

TEST(BoardTableRows, OfflineRevenueReadsPercentAndTheBackspaceHeader) {
  // The last header really starts with a backspace character, and the builder looks the column up
  // under that exact name. revenue_multiple is a percentage, so 150 becomes 1.5.
  const OfflineRevenueModel row = BuildOne(BoardTableRows::OfflineRevenue,
                                           "min_time,max_time,revenue_multiple,\bvideo_multiple", "2,4,150,3");
  EXPECT_FLOAT_EQ(row.TimeMin, 2.0f);
  EXPECT_FLOAT_EQ(row.TimeMax, 4.0f);
  EXPECT_FLOAT_EQ(row.RevenuePercent, 1.5f);
  EXPECT_DOUBLE_EQ(row.VideoMultiple, 3.0);

  // Without the backspace the column is not found: the 3 goes unread and VideoMultiple stays 0.
  const OfflineRevenueModel plain =
      BuildOne(BoardTableRows::OfflineRevenue, "min_time,max_time,revenue_multiple,video_multiple", "2,4,50,3");
  EXPECT_FLOAT_EQ(plain.RevenuePercent, 0.5f);
  EXPECT_DOUBLE_EQ(plain.VideoMultiple, 0.0);
}

TEST(BoardTableRows, UnitsJoinFirstAndSecondPartWhateverTheirOrder) {
  // The parts are found by header name, so "a" leads although its column comes last. An absent
  // second_part adds nothing, and an empty one still lets the row load.
  EXPECT_EQ(BuildOne(BoardTableRows::Units, "id,second_part,first_part", "5,b,a").Units(), "ab");
  EXPECT_EQ(BuildOne(BoardTableRows::Units, "id,first_part", "1,K").Units(), "K");
  EXPECT_EQ(BuildOne(BoardTableRows::Units, "id,first_part,second_part", "1,K,").Id(), 1);
}

TEST(BoardTableRows, AnEmptyNumberFailsNamingItsColumnButAnEmptyLongIsZero) {
  // The exception is caught by hand because its message matters: it must name merge_exp, so that a
  // bad cell can be traced to its column. FAIL ends the test when nothing is thrown.
  try {
    BuildOne(BoardTableRows::PlaneLevel, "plane_level,merge_exp", "3,");
    FAIL() << "an empty merge_exp must not load";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("merge_exp"), std::string::npos) << error.what();
  }
  const EquipmentModel equipment = BuildOne(BoardTableRows::Equipment, "equip_id,equip_price,equip_value", "101,,0.25");
  EXPECT_EQ(equipment.EquipPrice, 0);
  EXPECT_FLOAT_EQ(equipment.EquipValue, 0.25f);
  EXPECT_THROW(BuildOne(BoardTableRows::PlaneInfo, "plane_level,earnings", "3,fast"), std::exception);
}

TEST(BoardTableRows, SpeedUpRewardsReadThreeMilestones) {
  const SpeedUpRewardCoinsModel row = BuildOne(
      BoardTableRows::SpeedUpRewardCoins,
      "plane_level,reward_ID1,speedup_reward_coins1,units1,reward_ID2,speedup_reward_coins2,units2,reward_ID3,"
      "speedup_reward_coins3,units3",
      "4,1,900,0,2,2700,1,3,4500,2");
  EXPECT_EQ(row.RewardId3, 3);
  EXPECT_DOUBLE_EQ(row.CoinsNumber2.number, 2700.0);
  EXPECT_EQ(row.CoinsNumber3.units, 2);
}

struct FreeBonusRateCase {
  const char* rate;
  std::int32_t stored;
};

TEST(FeatureTableRows, AFreeBonusRateBelowOneBecomesOne) {
  // The floor works on the parsed cell: 0 and -5 are raised to 1, while 1 and 3 pass unchanged.
  for (const FreeBonusRateCase& c : {FreeBonusRateCase{"0", 1}, {"-5", 1}, {"3", 3}, {"1", 1}}) {
    const FreeBonusModel row =
        BuildOne(FeatureTableRows::FreeBonus, "ID,type,rate,time,weight", std::string("0,1,") + c.rate + ",300,70");
    EXPECT_EQ(row.Rate, c.stored) << c.rate;
  }
  // With no rate column there is no cell to raise, and Rate keeps 0.
  EXPECT_EQ(BuildOne(FeatureTableRows::FreeBonus, "ID,type", "1,2").Rate, 0);
}

TEST(FeatureTableRows, TheShareRewardIsNormalised) {
  const ShareRevenueModel row =
      BuildOne(FeatureTableRows::ShareRevenue, "plane_level,share_reward,share_reward_units", "6,2500000,0");
  EXPECT_EQ(row.plane_level, 6);
  // One unit step is a factor of 1000: 2500000 with unit 0 becomes 2500 with unit 1. It stops
  // there and does not go on to 2.5 with unit 2.
  EXPECT_DOUBLE_EQ(row.share_revenue.number, 2500.0);
  EXPECT_EQ(row.share_revenue.units, 1);
}

// level is compared when loads is true; for a refused cell it is not looked at.
struct AcceptLevelCase {
  const char* cell;
  bool loads;
  std::int32_t level;
};

TEST(FeatureTableRows, TheTaskAcceptLevelIsAPlainWholeNumber) {
  // Outer blanks and a sign are accepted. A decimal point, digit grouping, trailing letters, a
  // lone sign, an empty cell and a number beyond 32 bits are refused.
  const AcceptLevelCase cases[] = {{"5", true, 5},     {" -7 ", true, -7}, {"+12", true, 12}, {"5.0", false, 0},
                                   {"", false, 0},     {"1,000", false, 0}, {"5x", false, 0}, {"-", false, 0},
                                   {"99999999999", false, 0}};
  for (const AcceptLevelCase& c : cases) {
    // A comma would split the cell in two when the row text is parsed, so "1,000" goes straight to
    // ParsePlainInt.
    if (std::string(c.cell).find(',') != std::string::npos) {
      EXPECT_THROW(FeatureTableRows::ParsePlainInt(c.cell), std::exception) << c.cell;
      continue;
    }
    // The lambda delays the build, so the same expression can be run for its row or inside
    // EXPECT_THROW.
    const auto build = [&] {
      return BuildOne(FeatureTableRows::MSTask, "ID,task_ID,task_accept_level,task_weight", std::string("1,1001,") + c.cell + ",2.5");
    };
    if (c.loads) {
      const MSTaskInfoModel row = build();
      EXPECT_EQ(row.task_accept_level, c.level) << c.cell;
      // 2.5 lies halfway between 2 and 3 and goes to the even 2; rounding halves up would give 3.
      EXPECT_EQ(row.task_weight, 2) << "other integers round to even";
    } else {
      EXPECT_THROW(build(), std::exception) << c.cell;
    }
  }
}

TEST(FeatureTableRows, AnEmptyTriggerLevelIsZeroButAnEmptyGuideTypeFails) {
  // The trailing comma leaves trigger_level present but empty, which reads as 0. An empty
  // guide_type in the last check throws instead, so the tolerance belongs to the column and not to
  // the whole row.
  const GuideStepModel step = BuildOne(FeatureTableRows::GuideStep, "ID,next_ID,guide_type,trigger_type,trigger_level", "3,4,3,1,");
  EXPECT_EQ(step.guide_id, 3);
  EXPECT_EQ(step.trigger_type, 1);
  EXPECT_EQ(step.trgger_level, 0);
  EXPECT_EQ(BuildOne(FeatureTableRows::GuideStep, "guide_type,trigger_level", "9,24").trgger_level, 24);
  EXPECT_THROW(BuildOne(FeatureTableRows::GuideStep, "ID,guide_type,trigger_level", "3,,1"), std::exception);
}

TEST(FeatureTableRows, SpinSectorsAreNeverMarkedAsVideoRewards) {
  // The table holds 1 under isRewardFromAd, yet the field must stay false: the cell has no
  // influence on the row.
  const SpinDataModel row = BuildOne(FeatureTableRows::Spin,
                                     "spin_id,reward_type,reward_num,weight_normal,weight_special,isRewardFromAd",
                                     "3,5,10,5,25,1");
  EXPECT_EQ(row.id, 3);
  EXPECT_EQ(row.reward_type, 5);
  EXPECT_EQ(row.weight_special, 25);
  EXPECT_FALSE(row.isRewardFromAd);
}

TEST(FeatureTableRows, TextCellsStayAsWritten) {
  // The leading space and the inner quotes survive, so the cell is neither trimmed nor unquoted,
  // and the reward list stays one string.
  const AirdropModel airdrop = BuildOne(FeatureTableRows::Airdrop,
                                        "ID,airdrop_ID,airdrop_type,airdrop_name,airdrop_price,airdrop_reward_ID",
                                        "2,2,2, Rare \"Box\",60,2;5;8");
  EXPECT_EQ(airdrop.airdropName, " Rare \"Box\"");
  EXPECT_EQ(airdrop.airdropReward, "2;5;8");
  const auto task = BuildOne(FeatureTableRows::LegacyTask, "task_id,task_type,task_subtype,comm_award,task_desc",
                             "101,1,1,2|5,");
  EXPECT_EQ(task.comm_award, "2|5");
  // task_desc has an empty cell and task_name has no column at all; both give an empty string.
  EXPECT_EQ(task.task_desc, "");
  EXPECT_EQ(task.task_name, "");
}

}  // namespace

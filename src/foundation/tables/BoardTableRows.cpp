/*
 * Turns single CSV records of the board tables into typed rows. Each row function pairs column
 * headers with fields, for some with a permitted range, then fills a default row and returns it by
 * value. Column lists that are the same for each record are function statics, built at the first
 * call and reused. KeyOf stands apart and reads just one integer column.
 */
#include "foundation/tables/BoardTableRows.h"

#include <algorithm>

#include "foundation/tables/RowColumns.h"

namespace BoardTableRows {

namespace {

// The header is looked up with a leading backspace character, so a column named plain
// "video_multiple" does not match it.
const std::string kVideoMultipleHeader = std::string("\b") + "video_multiple";

// A colour channel: the cell as an int (0 to 255) divided by 255.
RowColumns<ColorModel>::Reader Channel(float ColorModel::*field) {
  // The member pointer is captured by value because the reader outlives this call.
  return [field](ColorModel& row, const std::string& cell) {
    // The cast to float comes before the division, which would otherwise drop the fraction: a cell
    // of 51 gives 0.2, and 255 gives 1.
    row.*field = static_cast<float>(rowcells::ToInt(cell, {0.0, 255.0})) / 255.0f;
  };
}

ColorModel Color(const CSVTable& table, const CSVRecord& record, const std::string& levelHeader) {
  // Not static like the other lists, because the level header differs by caller. A static list
  // would keep the header of whichever table was read first and use it for the other too.
  RowColumns<ColorModel> columns;
  columns.Int(levelHeader, &ColorModel::level, cellbounds::kCount)
      .Add("R", Channel(&ColorModel::R))
      .Add("G", Channel(&ColorModel::G))
      .Add("B", Channel(&ColorModel::B));
  ColorModel row;
  columns.Fill(row, table, record);
  return row;
}

}  // namespace

UnitsModel Units(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<UnitsModel> columns = RowColumns<UnitsModel>().Int("id", &UnitsModel::id);
  UnitsModel row;
  columns.Fill(row, table, record);
  // The unit's text is split over two columns and joined here after the fill. Parts "a" and "b"
  // give "ab", and a part without a value counts as empty, so "a" alone gives "a".
  row.units = record.GetField("first_part").value_or("") + record.GetField("second_part").value_or("");
  return row;
}

LevelDataModel UserLevel(const CSVTable& table, const CSVRecord& record) {
  // The reward is spread over two cells, a mantissa and its units, and both entries name the same
  // field. They have to be changed together, or the amount loses one of its halves.
  static const RowColumns<LevelDataModel> columns = RowColumns<LevelDataModel>()
                                                        .Int("user_level", &LevelDataModel::UserLevel)
                                                        .Long("level_up_exp", &LevelDataModel::LevelUpXp)
                                                        .Int("max_plane", &LevelDataModel::MaxPlaneNum)
                                                        .Int("max_plane_in_play", &LevelDataModel::MaxPlaneInPlay)
                                                        .Mantissa("level_up_reward", &LevelDataModel::LevelUpReward)
                                                        .Units("level_up_reward_units", &LevelDataModel::LevelUpReward)
                                                        .Int("reward_diamond", &LevelDataModel::RewardDiamondNum);
  LevelDataModel row;
  columns.Fill(row, table, record);
  return row;
}

PlanesDataModel PlaneLevel(const CSVTable& table, const CSVRecord& record) {
  // Profit and price are each a mantissa and units pair on one field. The unit headers end in
  // "unit" here but in "units" in the user level table, and each must match its own table. The
  // range for the circle time starts at 0.001, so a cell of 0 lies outside it.
  static const RowColumns<PlanesDataModel> columns =
      RowColumns<PlanesDataModel>()
          .Int("plane_level", &PlanesDataModel::PlaneLevel, cellbounds::kLevel)
          .Double("per_circle_time", &PlanesDataModel::OneCircleTime, {0.001, 1e6})
          .Mantissa("profit_per_sec", &PlanesDataModel::ProfitPerSec)
          .Units("profit_per_sec_unit", &PlanesDataModel::ProfitPerSec)
          .Int("merge_exp", &PlanesDataModel::MergeXP, cellbounds::kCount)
          .Mantissa("plane_price", &PlanesDataModel::PlaneInitialPrice)
          .Units("plane_price_unit", &PlanesDataModel::PlaneInitialPrice)
          .Double("plane_price_coefficient", &PlanesDataModel::PriceCoefficient, {0.0, 1000.0})
          .Int("can_buy_plane_level", &PlanesDataModel::CanBuyPlaneLevel, cellbounds::kLevel);
  PlanesDataModel row;
  columns.Fill(row, table, record);
  return row;
}

// Trails and track colours share one row type and one reader, and only the name of the level
// column sets them apart.
ColorModel PlaneTrail(const CSVTable& table, const CSVRecord& record) { return Color(table, record, "Level"); }

ColorModel TrackColor(const CSVTable& table, const CSVRecord& record) { return Color(table, record, "track_level"); }

PlaneInfoModel PlaneInfo(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<PlaneInfoModel> columns =
      RowColumns<PlaneInfoModel>()
          .Int("plane_level", &PlaneInfoModel::PlaneLevel, cellbounds::kLevel)
          .Text("plane_name", &PlaneInfoModel::PlaneName)
          .Double("earnings", &PlaneInfoModel::PlaneEarnings, cellbounds::kAmount)
          .Double("speed", &PlaneInfoModel::PlaneSpeed, cellbounds::kAmount);
  PlaneInfoModel row;
  columns.Fill(row, table, record);
  return row;
}

EquipmentModel Equipment(const CSVTable& table, const CSVRecord& record) {
  // The price and its unit go into two separate fields, unlike the mantissa and units pairs of the
  // other tables, so EquipPrice alone is not the full amount and code that uses it has to take
  // PriceUnit into account.
  static const RowColumns<EquipmentModel> columns =
      RowColumns<EquipmentModel>()
          .Int("equip_id", &EquipmentModel::EquipId)
          .Text("equip_name", &EquipmentModel::EquipName)
          .Int("equip_type", &EquipmentModel::EquipType)
          .Float("equip_value", &EquipmentModel::EquipValue)
          .Long("equip_price", &EquipmentModel::EquipPrice, cellbounds::kAmount)
          .Int("equip_level", &EquipmentModel::EquipLevel, cellbounds::kCount)
          .Int("equip_price_unit", &EquipmentModel::PriceUnit, cellbounds::kUnits);
  EquipmentModel row;
  columns.Fill(row, table, record);
  return row;
}

OfflineRevenueModel OfflineRevenue(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<OfflineRevenueModel> columns =
      RowColumns<OfflineRevenueModel>()
          .Float("min_time", &OfflineRevenueModel::TimeMin)
          .Float("max_time", &OfflineRevenueModel::TimeMax)
          .Add("revenue_multiple",
               [](OfflineRevenueModel& row, const std::string& cell) {
                 // The cell is a whole percentage, but the field holds a fraction despite its
                 // name: 150 becomes 1.5 and 25 becomes 0.25. Code that uses it multiplies
                 // directly and must not divide by 100 again.
                 row.RevenuePercent = static_cast<float>(rowcells::ToInt(cell)) / 100.0f;
               })
          .Double(kVideoMultipleHeader, &OfflineRevenueModel::VideoMultiple);
  OfflineRevenueModel row;
  columns.Fill(row, table, record);
  return row;
}

SpeedUpRewardCoinsModel SpeedUpRewardCoins(const CSVTable& table, const CSVRecord& record) {
  using M = SpeedUpRewardCoinsModel;
  // Three rewards lie side by side in one record, each with an id, a mantissa and units. The
  // number at the end of the header has to agree with that of the field, so "units2" belongs to
  // CoinsNumber2.
  static const RowColumns<M> columns = RowColumns<M>()
                                           .Int("reward_ID1", &M::RewardId1)
                                           .Int("reward_ID2", &M::RewardId2)
                                           .Int("reward_ID3", &M::RewardId3)
                                           .Mantissa("speedup_reward_coins1", &M::CoinsNumber1)
                                           .Units("units1", &M::CoinsNumber1)
                                           .Mantissa("speedup_reward_coins2", &M::CoinsNumber2)
                                           .Units("units2", &M::CoinsNumber2)
                                           .Mantissa("speedup_reward_coins3", &M::CoinsNumber3)
                                           .Units("units3", &M::CoinsNumber3);
  M row;
  columns.Fill(row, table, record);
  return row;
}

std::int32_t KeyOf(const CSVTable& table, const CSVRecord& record, const std::string& header, std::int32_t missing,
                   CellBounds bounds) {
  const auto& headers = table.Headers();
  // A table without the column gives the caller's `missing` value, which is not checked against
  // the bounds. This differs from a column that exists but has no value in this record: that goes
  // on to the conversion below as empty text.
  if (std::find(headers.begin(), headers.end(), header) == headers.end()) return missing;
  std::int32_t key = 0;
  // The lambda returns nothing and passes its result out through `key`, which it captures by
  // reference.
  rowcells::ReadNamed(header, [&] { key = rowcells::ToInt(record.GetField(header).value_or(""), bounds); });
  return key;
}

}  // namespace BoardTableRows

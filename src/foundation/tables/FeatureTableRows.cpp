/*
 * Turns a parsed CSV record into a typed row, with one function per feature table. Each row
 * function keeps a static list that binds column names to fields, and Build runs that list over a
 * default-constructed row. Tables whose cells do not map directly onto fields add their own step,
 * such as a clamp, a strict integer parse or a number made from two cells. Rows are not compared
 * with one another here, and text cells are not interpreted.
 */
#include "foundation/tables/FeatureTableRows.h"

#include <limits>
#include <string>

#include "foundation/ConvertErrors.h"
#include "foundation/tables/RowColumns.h"

namespace FeatureTableRows {

namespace {

// Row's own member initialisers run first, so a field that no column sets keeps its default. An
// exception from a cell leaves through here, so the caller gets a whole row or none.
template <typename Row>
Row Build(const RowColumns<Row>& columns, const CSVTable& table, const CSVRecord& record) {
  Row row;
  columns.Fill(row, table, record);
  return row;
}

// Listing the blanks keeps the result independent of the locale and defined for negative char
// values, which std::isspace does not accept.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

FreePlaneModel FreePlane(const CSVTable& table, const CSVRecord& record) {
  // Built on the first call and reused for later records; the language makes that initialisation
  // thread-safe. The same holds for the static lists below. The quoted names have to match the
  // table's headers, whatever the fields are called.
  static const RowColumns<FreePlaneModel> columns = RowColumns<FreePlaneModel>()
                                                        .Int("free_plane_level", &FreePlaneModel::free_plane_level)
                                                        .Int("plane_level", &FreePlaneModel::plane_level);
  return Build(columns, table, record);
}

UpgradeModel FreeUpgrade(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<UpgradeModel> columns = RowColumns<UpgradeModel>()
                                                      .Int("minus_level", &UpgradeModel::minus_level)
                                                      .Int("rate", &UpgradeModel::rate)
                                                      .Int("added_level", &UpgradeModel::added_level);
  return Build(columns, table, record);
}

FreeBonusModel FreeBonus(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<FreeBonusModel> columns =
      RowColumns<FreeBonusModel>()
          .Int("ID", &FreeBonusModel::ID)
          .Int("type", &FreeBonusModel::Type)
          .Add("rate",
               [](FreeBonusModel& row, const std::string& cell) {
                 // Clamping after the parse turns 0 and -3 into 1 and leaves 5 alone. It acts on a
                 // cell's value, so a Rate that no cell sets keeps the model's default.
                 const std::int32_t rate = rowcells::ToInt(cell);
                 row.Rate = rate < 1 ? 1 : rate;
               })
          .Int("time", &FreeBonusModel::Time)
          .Int("weight", &FreeBonusModel::Weight);
  return Build(columns, table, record);
}

// The amount stays split into MoneyNum and MoneyUnit as the table gives it, without the setter
// that ShareRevenue applies, so a reader has to take both fields together.
StarModel Star(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<StarModel> columns = RowColumns<StarModel>()
                                                   .Int("floor_star", &StarModel::FloorStarNum)
                                                   .Int("upper_star", &StarModel::UpperStarNum)
                                                   .Double("money_num", &StarModel::MoneyNum)
                                                   .Int("money_unit", &StarModel::MoneyUnit);
  return Build(columns, table, record);
}

PlaneDiamondModel PlaneDiamond(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<PlaneDiamondModel> columns = RowColumns<PlaneDiamondModel>()
                                                           .Int("level", &PlaneDiamondModel::PlaneLevel)
                                                           .Int("price", &PlaneDiamondModel::DiamondPrice);
  return Build(columns, table, record);
}

ShareRevenueModel ShareRevenue(const CSVTable& table, const CSVRecord& record) {
  // SetNumber takes mantissa and units in one call, while a column fills one field at a time, so
  // the cells are gathered here first. A cell that is not set counts as 0.
  struct Cells {
    std::int32_t plane_level = 0;
    double mantissa = 0.0;
    std::int32_t units = 0;
  };
  static const RowColumns<Cells> columns = RowColumns<Cells>()
                                               .Int("plane_level", &Cells::plane_level)
                                               .Double("share_reward", &Cells::mantissa)
                                               .Int("share_reward_units", &Cells::units);
  const Cells cells = Build(columns, table, record);
  ShareRevenueModel row;
  row.plane_level = cells.plane_level;
  // Cells 7, 2.5 and 3 give plane_level 7 and SetNumber(2.5, 3). Calling it column by column would
  // normalise a mantissa whose units are not known yet.
  row.share_revenue.SetNumber(cells.mantissa, cells.units);
  return row;
}

BoostShopModel BoostShop(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<BoostShopModel> columns = RowColumns<BoostShopModel>()
                                                        .Int("boost_id", &BoostShopModel::boost_id)
                                                        .Int("time_hour", &BoostShopModel::time_hour)
                                                        .Int("diamond_price", &BoostShopModel::diamond_price);
  return Build(columns, table, record);
}

PropModel Prop(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<PropModel> columns = RowColumns<PropModel>()
                                                   .Int("ID", &PropModel::PropId)
                                                   .Text("card_name", &PropModel::PropName)
                                                   .Int("card_type", &PropModel::PropType)
                                                   .Float("card_value", &PropModel::PropValue)
                                                   .Int("card_level", &PropModel::PropLevel)
                                                   .Int("levelup_cost_card", &PropModel::PropCardPrice)
                                                   .Int("levelup_cost_medal", &PropModel::PropMedalPrice);
  return Build(columns, table, record);
}

// complete_condition and comm_award are copied as text, so a malformed one is not detected at this
// step.
DataBase::DataModel::TaskConfig LegacyTask(const CSVTable& table, const CSVRecord& record) {
  using T = DataBase::DataModel::TaskConfig;
  static const RowColumns<T> columns = RowColumns<T>()
                                           .Int("ID", &T::ID)
                                           .Int("task_id", &T::task_id)
                                           .Int("task_type", &T::task_type)
                                           .Int("task_subtype", &T::task_subtype)
                                           .Text("task_desc", &T::task_desc)
                                           .Text("task_name", &T::task_name)
                                           .Int("accept_level", &T::accept_level)
                                           .Text("complete_condition", &T::complete_condition)
                                           .Text("comm_award", &T::comm_award);
  return Build(columns, table, record);
}

SpinDataModel Spin(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<SpinDataModel> columns = RowColumns<SpinDataModel>()
                                                       .Int("spin_id", &SpinDataModel::id)
                                                       .Int("reward_type", &SpinDataModel::reward_type)
                                                       .Int("reward_num", &SpinDataModel::reward_num)
                                                       .Int("weight_normal", &SpinDataModel::weight_normal)
                                                       .Int("weight_special", &SpinDataModel::weight_special);
  return Build(columns, table, record);
}

BoosterModel Booster(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<BoosterModel> columns = RowColumns<BoosterModel>()
                                                      .Int("booster_id", &BoosterModel::BoosterId)
                                                      .Text("booster_name", &BoosterModel::BoosterName)
                                                      .Int("booster_type", &BoosterModel::BoosterType)
                                                      .Int("booster_level", &BoosterModel::BoosterLevel)
                                                      .Double("booster_value", &BoosterModel::BoosterValue)
                                                      .Int("booster_cost_level", &BoosterModel::BoosterCostLevel)
                                                      .Int("booster_cost_num", &BoosterModel::BoosterCostNum);
  return Build(columns, table, record);
}

EquipCompensationModel EquipCompensation(const CSVTable& table, const CSVRecord& record) {
  using M = EquipCompensationModel;
  // Each bound comes from two columns that fill the same BigNumber, so both of a pair must stay
  // bound or the amount loses its mantissa or its scale. The order of min_earnings and
  // max_earnings is not checked here.
  static const RowColumns<M> columns = RowColumns<M>()
                                           .Int("id", &M::id)
                                           .Int("compen_type", &M::compen_type)
                                           .Mantissa("min_earnings", &M::min_earnings)
                                           .Units("min_earnings_units", &M::min_earnings)
                                           .Mantissa("max_earnings", &M::max_earnings)
                                           .Units("max_earnings_units", &M::max_earnings)
                                           .Int("compen_equip_level", &M::compen_equip_level);
  return Build(columns, table, record);
}

// ID and airdrop_ID are separate Int columns and easy to mix up. airdrop_reward_ID is taken as
// text and is not matched against the rows of Reward here.
AirdropModel Airdrop(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<AirdropModel> columns = RowColumns<AirdropModel>()
                                                      .Int("ID", &AirdropModel::id)
                                                      .Int("airdrop_ID", &AirdropModel::airdropId)
                                                      .Int("airdrop_type", &AirdropModel::airdropType)
                                                      .Text("airdrop_name", &AirdropModel::airdropName)
                                                      .Int("airdrop_price", &AirdropModel::airdropPrice)
                                                      .Text("airdrop_reward_ID", &AirdropModel::airdropReward);
  return Build(columns, table, record);
}

RewardInfo Reward(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<RewardInfo> columns = RowColumns<RewardInfo>()
                                                    .Int("ID", &RewardInfo::id)
                                                    .Int("reward_ID", &RewardInfo::rewardId)
                                                    .Text("reward_info", &RewardInfo::rewardInfoStr)
                                                    .Int("reward_weight", &RewardInfo::weight);
  return Build(columns, table, record);
}

MSTaskInfoModel MSTask(const CSVTable& table, const CSVRecord& record) {
  using M = MSTaskInfoModel;
  // task_accept_level goes through ParsePlainInt instead of the Int binder: " 12 " gives 12, while
  // "1.5" or an empty text throws FormatError. reward_ID stays text.
  static const RowColumns<M> columns =
      RowColumns<M>()
          .Int("ID", &M::ID)
          .Int("task_ID", &M::task_ID)
          .Int("task_type", &M::task_type)
          .Int("task_subtype", &M::task_subtype)
          .Int("task_lib", &M::task_lib)
          .Add("task_accept_level", [](M& row, const std::string& cell) { row.task_accept_level = ParsePlainInt(cell); })
          .Int("task_weight", &M::task_weight)
          .Text("task_name", &M::task_name)
          .Text("task_info", &M::task_info)
          .Text("task_complete_condition", &M::task_complete_condition)
          .Int("reward_type", &M::reward_type)
          .Text("reward_ID", &M::reward_ID);
  return Build(columns, table, record);
}

MSTaskNeedPlaneModel MSTaskNeedPlane(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<MSTaskNeedPlaneModel> columns =
      RowColumns<MSTaskNeedPlaneModel>()
          .Int("need_plane_level", &MSTaskNeedPlaneModel::needPlaneLevel)
          .Int("need_plane_num", &MSTaskNeedPlaneModel::needPlaneNum);
  return Build(columns, table, record);
}

GuideStepModel GuideStep(const CSVTable& table, const CSVRecord& record) {
  static const RowColumns<GuideStepModel> columns =
      RowColumns<GuideStepModel>()
          .Int("guide_type", &GuideStepModel::guide_id)
          .Int("trigger_type", &GuideStepModel::trigger_type)
          .Add("trigger_level", [](GuideStepModel& row, const std::string& cell) {
            // The empty test has to come before ToInt, so that an empty cell does not reach the
            // parser. A cell holding a single space is not empty and still goes to ToInt.
            row.trgger_level = cell.empty() ? 0 : rowcells::ToInt(cell);
          });
  return Build(columns, table, record);
}

// Trims blanks, takes at most one sign, builds the digits up in 64 bits and applies the sign last.
// For " -42 " the digits give 4, then 42, and the result is -42.
std::int32_t ParsePlainInt(std::string_view text) {
  // Taken before the trimming below, so an error message shows the text with its blanks as
  // written.
  const std::string quoted = "'" + std::string(text) + "'";
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  // One sign is removed and no blanks are trimmed after it, so "+-5" and "- 5" fail in the digit
  // loop.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Catches an empty or all-blank text and also a lone sign, which the loop below would otherwise
  // turn into 0.
  if (text.empty()) throw foundation::FormatError(quoted + " is not a whole number");
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') throw foundation::FormatError(quoted + " is not a whole number");
    value = value * 10 + (c - '0');
    // The limit is 2147483648, one above the largest int32, because the sign is not applied yet
    // and -2147483648 is valid. Testing after each digit keeps value at or below that limit before
    // the next multiplication, so the 64-bit arithmetic cannot overflow however long the text is.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
      throw foundation::OverflowError(quoted + " does not fit in 32 bits");
    }
  }
  if (negative) value = -value;
  // An unsigned 2147483648 passes the loop and is stopped here; negated, it is the smallest int32
  // and goes through. No lower test is needed, since the loop caps the magnitude.
  if (value > std::numeric_limits<std::int32_t>::max()) throw foundation::OverflowError(quoted + " does not fit in 32 bits");
  return static_cast<std::int32_t>(value);
}

}  // namespace FeatureTableRows

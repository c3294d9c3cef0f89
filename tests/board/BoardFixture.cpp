/*
 * Sets up a small, fully known board for tests: it writes the tables as CSV files, installs
 * recording neighbours and listens on the notification bus. Neighbour calls and notifications land
 * in one journal in the order they happen, so tests can check their sequence. The managers are
 * created on first use, each after the ones it depends on. Tables and saves therefore have to be
 * written before the first access, or the board dropped with ForgetBoard to read changed saves.
 */
#include "BoardFixture.h"

#include <any>
#include <filesystem>
#include <fstream>
#include <utility>

#include "board/BoxType.h"
#include "board/GameStateManager.h"
#include "engine/host/Application.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Resources.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/tables/TestCSVModelContext.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace board_testing {
namespace {

// Pairs an id with its text, because a notification identifies itself by number and the journal
// needs readable entries.
struct Watched {
  std::uint32_t id;
  const char* name;
};

// Only these ids reach the journal. A test that expects a notification not to occur proves nothing
// unless its id is listed here.
constexpr Watched kWatched[] = {
    {NotifyConst::CMD_MONEY_CHANGED, "CMD_MONEY_CHANGED"},
    {NotifyConst::CMD_MONEY_CHANGED_ANIM, "CMD_MONEY_CHANGED_ANIM"},
    {NotifyConst::CMD_TOTAL_MONEY_CHANGED, "CMD_TOTAL_MONEY_CHANGED"},
    {NotifyConst::CMD_PREPARE_ADD_USER_DIAMOND, "CMD_PREPARE_ADD_USER_DIAMOND"},
    {NotifyConst::CMD_DIAMOND_CHANGED, "CMD_DIAMOND_CHANGED"},
    {NotifyConst::CMD_LEVEL_UP, "CMD_LEVEL_UP"},
    {NotifyConst::CMD_ADD_PLANE, "CMD_ADD_PLANE"},
    {NotifyConst::CMD_UNLOCK_NEW_PLANE, "CMD_UNLOCK_NEW_PLANE"},
    {NotifyConst::CMD_MERGE_PLANE, "CMD_MERGE_PLANE"},
    {NotifyConst::CMD_MOVE_PLANE, "CMD_MOVE_PLANE"},
    {NotifyConst::CMD_REMOVE_PLANE, "CMD_REMOVE_PLANE"},
    {NotifyConst::CMD_PLANE_IN_PLAY_CHANGE, "CMD_PLANE_IN_PLAY_CHANGE"},
    {NotifyConst::CMD_PROFIT_PERSEC_CHANGED, "CMD_PROFIT_PERSEC_CHANGED"},
    {NotifyConst::CMD_PLANE_STATE_CHANGED, "CMD_PLANE_STATE_CHANGED"},
    {NotifyConst::CMD_PROFIT_MULTIFY_CHANGED, "CMD_PROFIT_MULTIFY_CHANGED"},
    {NotifyConst::CMD_OWNED_30Level_PLANE_NUM_CHANGED, "CMD_OWNED_30Level_PLANE_NUM_CHANGED"},
    {NotifyConst::CMD_FREE_PLANE_STATE_CHANGE, "CMD_FREE_PLANE_STATE_CHANGE"},
    {NotifyConst::CMD_PLANE_PRICE_CHANGED, "CMD_PLANE_PRICE_CHANGED"},
};

// Turns one notification parameter into journal text. The pointer form of any_cast gives null on a
// mismatch instead of throwing, and it needs the exact type: an int 5 becomes "5", but an unsigned
// 5 falls through to "?".
std::string DescribeParam(const std::any& value) {
  if (const bool* flag = std::any_cast<bool>(&value)) return *flag ? "true" : "false";
  if (const int* number = std::any_cast<int>(&value)) return std::to_string(*number);
  if (const BoxType* box = std::any_cast<BoxType>(&value)) return "box" + std::to_string(static_cast<int>(*box));
  if (const auto* plane = std::any_cast<std::shared_ptr<UserOwnedPlane>>(&value)) return Describe(**plane);
  return "?";
}

}  // namespace

void BoardFixture::WriteTable(const std::string& name, const std::string& header, const std::vector<std::string>& lines) {
  const std::filesystem::path file = engine::Resources::Root() / "CsvData" / "Main" / (name + ".csv");
  std::filesystem::create_directories(file.parent_path());
  // Opening the file truncates it, so a later call replaces a default table. Binary mode keeps the
  // line ends as a bare newline on every platform.
  std::ofstream out(file, std::ios::binary);
  // The second line stands in for the row of column types, so data starts on the third line.
  out << header << "\n" << "types\n";
  for (const std::string& line : lines) out << line << "\n";
}

void BoardFixture::WriteCardTable(const std::vector<std::string>& lines) {
  // Cards are read from a different folder than the other tables, which is why WriteTable cannot
  // write them.
  const std::filesystem::path file =
      engine::Resources::Root() / "CsvData" / "AbTest" / "MedalSystem1.12.0" / "Main" / "CardInfo.csv";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << "ID,card_type,card_name,card_value,card_level,levelup_cost_card,levelup_cost_medal\ntypes\n";
  for (const std::string& line : lines) out << line << "\n";
}

std::string BoardFixture::Number(double value) {
  // to_string gives six decimals, so 1.1 starts as "1.100000" and ends as "1.1". Digits beyond the
  // sixth decimal are lost.
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  // A whole number is left with a bare point: 1000 becomes "1000." and then "1000". The point also
  // stops the stripping above, so zeros of the whole part survive.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string Describe(const UserOwnedPlane& plane) {
  return "L" + std::to_string(plane.OwnedPlaneLevel) + "@" + std::to_string(plane.OwnedPlanePos) +
         (plane.IsInPlay ? "*" : "");
}

// The neighbours keep a reference to the journal, which works because the journal is declared
// before them and so is built first and destroyed last. The bus is recorded only at the end, after
// the defaults are in place.
BoardFixture::BoardFixture() : neighbours(std::make_shared<RecordingNeighbours>(journal)) {
  BoardNeighbours::Install(neighbours);
  std::vector<PlaneRow> planes;
  // Level 5 gets experience 50, price 5000 and buyable level 3. The max keeps levels 1 and 2 at
  // buyable level 1, where level - 2 would give -1 and 0.
  for (int level = 1; level <= 8; ++level) planes.push_back({level, 10 * level, 1000.0 * level, 1.1, std::max(1, level - 2)});
  WritePlaneLevels(planes);
  WriteUserLevels({{1, 100, 12, 10}, {2, 200, 12, 10}, {3, 300, 13, 10}, {4, 400, 13, 11}});
  // The upgrade tables start empty: nothing to buy, every bonus 0.
  WriteTable("BoosterInfo",
             "booster_id,booster_name,booster_type,booster_level,booster_value,booster_cost_level,booster_cost_num", {});
  WriteTable("EquipmentInfo", "equip_id,equip_name,equip_type,equip_value,equip_price,equip_level,equip_price_unit",
             {});
  WriteTable("EquipCompensation",
             "id,compen_type,min_earnings,min_earnings_units,max_earnings,max_earnings_units,compen_equip_level", {});
  WriteCardTable({});
  // Evaluated at each query, not here, so a test can still replace the plane table. The row count
  // equals the highest level only while the levels run from 1 without gaps.
  GameStateManager::SetMaxPlaneLevelSource([this] { return static_cast<int>(Tables().PlanesDataList().size()); });
  CommonDataManager::Instance().SetVersionCode(engine::Application::Version());
  RecordBus();
}

// Both hooks are global and lead back to this fixture, so they are cleared before its members are
// destroyed; otherwise the next user would reach a dead object.
BoardFixture::~BoardFixture() {
  GameStateManager::SetMaxPlaneLevelSource(nullptr);
  BoardNeighbours::Install(nullptr);
}

void BoardFixture::RecordBus() {
  for (const Watched& watched : kWatched) {
    // Copied into the delegate below, which outlives this loop pass.
    const std::string name = watched.name;
    Varkel::NotificationController::Instance().RegisterNotify(
        watched.id, Varkel::NotificationDelegate([this, name](const Varkel::Notification& notification) {
          std::string entry = name;
          // A notification without parameters is logged as its bare name; with the parameters 3
          // and true it becomes NAME(3,true).
          if (!notification.param.empty()) {
            entry += "(";
            for (std::size_t i = 0; i < notification.param.size(); ++i) {
              entry += (i ? "," : "") + DescribeParam(notification.param[i]);
            }
            entry += ")";
          }
          journal.push_back(entry);
        }));
  }
}

void BoardFixture::WritePlaneLevels(const std::vector<PlaneRow>& rows) {
  std::vector<std::string> lines;
  for (const PlaneRow& row : rows) {
    // The default level 5 becomes "5,8,2,0,50,5000,0,1.1,3". The fixed cells are the circle time
    // of 8 and the two unit columns of 0, so prices and profits are plain numbers. The order must
    // match the header below.
    lines.push_back(std::to_string(row.level) + ",8," + Number(row.profitPerSec) + ",0," + std::to_string(row.mergeExp) + "," + Number(row.price) +
                    ",0," + Number(row.coefficient) + "," + std::to_string(row.canBuyLevel));
  }
  WriteTable("PlaneLevelData",
             "plane_level,per_circle_time,profit_per_sec,profit_per_sec_unit,merge_exp,plane_price,plane_price_unit,"
             "plane_price_coefficient,can_buy_plane_level",
             lines);
  // The plane-info table has the same levels, as in the shipped tables.
  std::vector<std::string> infoLines;
  // Derived from the same rows, so a test that replaces the plane levels cannot leave the two
  // tables with different levels.
  for (const PlaneRow& row : rows) infoLines.push_back(std::to_string(row.level) + ",Plane,0.1,0.3");
  WriteTable("PlaneInfo", "plane_level,plane_name,earnings,speed", infoLines);
}

void BoardFixture::WriteUserLevels(const std::vector<UserLevelRow>& rows) {
  std::vector<std::string> lines;
  for (const UserLevelRow& row : rows) {
    // The third default row becomes "3,300,13,10,2000,0,0"; the reward columns are the same for
    // every level.
    lines.push_back(std::to_string(row.level) + "," + std::to_string(row.levelUpExp) + "," + std::to_string(row.cells) +
                    "," + std::to_string(row.trackSlots) + ",2000,0,0");
  }
  WriteTable("UserLevelData",
             "user_level,level_up_exp,max_plane,max_plane_in_play,level_up_reward,level_up_reward_units,reward_diamond",
             lines);
}

// Built once and then kept, even by ForgetBoard, so the same table manager serves a rebuilt board.
CSVModelManager& BoardFixture::Tables() {
  if (!tables) tables = std::make_unique<CSVModelManager>(std::make_shared<TestCSVModelContext>());
  return *tables;
}

MoneyManager& BoardFixture::Money() {
  // The money manager takes no tables as an argument, but they are still created first to keep the
  // construction order fixed.
  Tables();
  if (!money) money = std::make_unique<MoneyManager>();
  return *money;
}

PositionManager& BoardFixture::Positions() {
  Money();
  if (!positions) positions = std::make_unique<PositionManager>(Tables());
  return *positions;
}

ExpManager& BoardFixture::Exp() {
  Positions();
  if (!exp) exp = std::make_unique<ExpManager>(Tables());
  return *exp;
}

// Each getter first calls the one before it, so whichever a test touches first, the order stays
// tables, money, positions, experience, inventory.
UserDataManager& BoardFixture::Inventory() {
  Exp();
  if (!inventory) inventory = std::make_unique<UserDataManager>(Tables(), Positions(), Money(), Exp());
  return *inventory;
}

void BoardFixture::BuildBoard() { Inventory(); }

// Releases in the reverse of the building order, so the inventory goes before the managers it was
// given. References obtained from the getters earlier are invalid afterwards.
void BoardFixture::ForgetBoard() {
  inventory.reset();
  exp.reset();
  positions.reset();
  money.reset();
}

// Only changes the save. An inventory that already exists is not touched, so call this before the
// first access or follow it with ForgetBoard.
void BoardFixture::SavePlanesText(const std::string& json) { NativeDataManager::Instance().SetUserOwnedPlaneDic(json); }

void BoardFixture::SavePlanes(const std::vector<SavedPlane>& planes) {
  SavePlanesText(testing_support::SavedPlanesJson(planes));
}

std::vector<std::string> BoardFixture::PlaneList() {
  std::vector<std::string> list;
  // Goes through the getter, so asking for the list builds the board if it does not exist yet.
  for (const auto& [key, plane] : Inventory().UserOwnedPlaneDic()) list.push_back(Describe(*plane));
  return list;
}

std::vector<std::string> BoardFixture::Entries(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& entry : journal) {
    // A match at position 0 means the entry begins with the prefix. Longer names match too:
    // "CMD_MONEY_CHANGED" also finds "CMD_MONEY_CHANGED_ANIM".
    if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
  }
  return found;
}

}  // namespace board_testing

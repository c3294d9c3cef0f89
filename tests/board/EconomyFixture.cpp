/*
 * Gives board tests their economy tables, a settable clock, a speed-up timer and a journal of the
 * notices sent. Rows are turned into comma-separated lines under fixed headers and belong before
 * the board is entered. Entering builds the board and the timer, points the container's factories
 * at the fixture's own managers and then initialises the level. From then on the timer can no
 * longer be replaced.
 */
#include "EconomyFixture.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "board/GameStateManager.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/EquipmentManager.h"
#include "progression/PropManager.h"
#include "rewards/FreeUpgradeManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace board_testing {
namespace {

// The container serves the fixture's own managers without owning them.
template <typename T>
InstanceManager::Factory<T> Serve(T& manager) {
  // An aliasing shared_ptr with an empty owner points at the manager but has no reference count,
  // so dropping the last copy deletes nothing. The manager has to outlive both the factory, which
  // holds it by reference, and the pointers it hands out.
  return [&manager] { return std::shared_ptr<T>(std::shared_ptr<T>(), &manager); };
}

// Beside the board's own ids: the timer's and the free upgrade's.
constexpr std::pair<std::uint32_t, const char*> kTimerIds[] = {
    {NotifyConst::CMD_SPEED_UP_TIME_CHANGED, "CMD_SPEED_UP_TIME_CHANGED"},
    {NotifyConst::CMD_SPEED_UP_START, "CMD_SPEED_UP_START"},
    {NotifyConst::CMD_SPEED_UP_STOP, "CMD_SPEED_UP_STOP"},
    {NotifyConst::CMD_SPEED_MULTIFY_CHANGED, "CMD_SPEED_MULTIFY_CHANGED"},
    {NotifyConst::CMD_SPEED_UP_REACH_REWARD, "CMD_SPEED_UP_REACH_REWARD"},
};

}  // namespace

EconomyFixture::EconomyFixture() {
  SetNow(1'700'000'000);
  for (const auto& [id, name] : kTimerIds) {
    // Each delegate holds its own copy of the name, and the entries land in the journal in the
    // order of sending.
    Varkel::NotificationController::Instance().RegisterNotify(
        id, Varkel::NotificationDelegate(
                [this, entry = std::string(name)](const Varkel::Notification&) { journal.push_back(entry); }));
  }
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_FREE_UPGRADE_PLANE, Varkel::NotificationDelegate([this](const Varkel::Notification& sent) {
        // The first parameter is recorded with the name, so a notice sent with 5 reads
        // CMD_FREE_UPGRADE_PLANE(5).
        journal.push_back("CMD_FREE_UPGRADE_PLANE(" + std::to_string(sent.Param<int>(0)) + ")");
      }));
}

void EconomyFixture::WriteSpeedUpRewards(const std::vector<SpeedUpRewardRow>& rows) {
  std::vector<std::string> lines;
  for (const SpeedUpRewardRow& row : rows) {
    std::string line = std::to_string(row.planeLevel);
    // Each pass adds an id, its coins and a unit of 0. With the plane level that makes 1 + 3 * 3 =
    // 10 fields, matching the ten columns of the header.
    for (int i = 0; i < 3; ++i) line += "," + std::to_string(row.ids[i]) + "," + Number(row.coins[i]) + ",0";
    lines.push_back(line);
  }
  WriteTable("SpeedUpRewardCoins",
             "plane_level,reward_ID1,speedup_reward_coins1,units1,reward_ID2,speedup_reward_coins2,units2,reward_ID3,"
             "speedup_reward_coins3,units3",
             lines);
}

void EconomyFixture::WriteEquipment(const std::vector<EquipmentRow>& rows) {
  std::vector<std::string> lines;
  for (const EquipmentRow& row : rows) {
    // The order follows the header and not the struct: price is written before level, although the
    // struct declares level first.
    lines.push_back(std::to_string(row.id) + ",Equipment," + std::to_string(row.type) + "," + Number(row.value) + "," +
                    std::to_string(row.price) + "," + std::to_string(row.level) + "," + std::to_string(row.priceUnit));
  }
  WriteTable("EquipmentInfo", "equip_id,equip_name,equip_type,equip_value,equip_price,equip_level,equip_price_unit",
             lines);
}

void EconomyFixture::WriteBoosters(const std::vector<BoosterRow>& rows) {
  std::vector<std::string> lines;
  for (const BoosterRow& row : rows) {
    lines.push_back(std::to_string(row.id) + ",Booster," + std::to_string(row.type) + "," + std::to_string(row.level) +
                    "," + Number(row.value) + "," + std::to_string(row.costLevel) + "," + std::to_string(row.costNum));
  }
  WriteTable("BoosterInfo",
             "booster_id,booster_name,booster_type,booster_level,booster_value,booster_cost_level,booster_cost_num",
             lines);
}

void EconomyFixture::WriteOfflineRevenue(const std::vector<OfflineRow>& rows) {
  std::vector<std::string> lines;
  for (const OfflineRow& row : rows) {
    // The video multiple is fixed at 2 for each row; the struct has no field for it.
    lines.push_back(Number(row.fromHours) + "," + Number(row.toHours) + "," + std::to_string(row.percent) + ",2");
  }
  WriteTable("OfflineRevenue", "min_time,max_time,revenue_multiple,video_multiple", lines);
}

void EconomyFixture::EnterBoard() {
  BuildBoard();
  // Makes the timer if no test has asked for it yet, because the factory below dereferences the
  // pointer.
  Timer();
  InstanceManager::ManagerFactories& make = InstanceManager::Factories();
  make.csvModelManager = Serve(Tables());
  make.moneyDataManager = Serve(Money());
  make.positionManager = Serve(Positions());
  make.expManager = Serve(Exp());
  make.makeUpTimeManager = Serve(*timer);
  make.userDataManager = Serve(Inventory());
  // Comes after the factories are set, so that the level starts with the fixture's managers.
  InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
  entered = true;
}

MakeUpTimeManager& EconomyFixture::Timer() {
  if (!timer) timer = std::make_unique<MakeUpTimeManager>(Tables());
  return *timer;
}

void EconomyFixture::RestartTimer() {
  // The container was given a non-owning pointer to the first timer, and replacing the timer would
  // leave that pointer dangling.
  if (entered) throw std::logic_error("The board on screen still serves the first timer");
  // The old timer is destroyed before the next one is built, so the two never exist together.
  timer.reset();
  Timer();
}

void EconomyFixture::SetNow(std::int64_t utcSeconds) { GameStateManager::Instance().currentUTCTimeSeconds = utcSeconds; }

void EconomyFixture::AdvanceClock(std::int64_t seconds) { GameStateManager::Instance().currentUTCTimeSeconds += seconds; }

}  // namespace board_testing

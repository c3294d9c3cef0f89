/*
 * Sets up the board fixture for upgrade tests and turns upgrade notifications into readable
 * journal lines. The constructor subscribes to each id in one table; when a notification arrives,
 * its name and a short form of its first parameter go into the journal inherited from the base.
 * Notes() later picks those lines out again using the same table. The remaining methods reach the
 * managers, write a table or convert amounts.
 */
#include "UpgradeFixture.h"

#include <cmath>
#include <memory>
#include <utility>

#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/BoosterModel.h"
#include "foundation/tables/EquipmentModel.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace progression_testing {
namespace {

// Serves both the subscriptions and the filter in Notes(), so an id added here is recorded and
// found without further changes. No name may be the beginning of another entry's name, since
// Notes() matches by prefix.
constexpr std::pair<std::uint32_t, const char*> kUpgradeIds[] = {
    {NotifyConst::CMD_BUY_EQUIPMENT, "CMD_BUY_EQUIPMENT"},
    {NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED, "CMD_TWOLEVEL_MONEY_CHANGED"},
    {NotifyConst::CMD_STAR_CHANGED, "CMD_STAR_CHANGED"},
    {NotifyConst::CMD_BUY_BOOSTER, "CMD_BUY_BOOSTER"},
    {NotifyConst::CMD_LEVEL_UP_PROP_CARD, "CMD_LEVEL_UP_PROP_CARD"},
    {NotifyConst::CMD_ADD_PROP_CARD, "CMD_ADD_PROP_CARD"},
    {NotifyConst::CMD_ADD_MEDAL, "CMD_ADD_MEDAL"},
};

std::string Describe(const std::vector<std::any>& param) {
  if (param.empty()) return "";
  const std::any& first = param[0];
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the kinds
  // can be tried in turn. The type must match exactly, the const inside the shared_ptr included;
  // anything else ends as "(?)".
  if (const auto* kind = std::any_cast<PropType>(&first)) return "(" + std::to_string(static_cast<int>(*kind)) + ")";
  if (const auto* booster = std::any_cast<std::shared_ptr<const BoosterModel>>(&first)) {
    return "(" + std::to_string((*booster)->BoosterId) + ")";
  }
  if (const auto* equipment = std::any_cast<std::shared_ptr<const EquipmentModel>>(&first)) {
    return "(" + std::to_string((*equipment)->EquipId) + ")";
  }
  return "(?)";
}

}  // namespace

UpgradeFixture::UpgradeFixture() {
  testing_support::BehaviorRecords::OpenGate();
  for (const auto& [id, name] : kUpgradeIds) {
    Varkel::NotificationController::Instance().RegisterNotify(
        id, Varkel::NotificationDelegate([this, entry = std::string(name)](const Varkel::Notification& sent) {
          journal.push_back(entry + Describe(sent.param));
        }));
  }
}

void UpgradeFixture::WriteCompensation(const std::vector<CompensationRow>& rows) {
  std::vector<std::string> lines;
  for (const CompensationRow& row : rows) {
    // The values have to follow the column order of the header passed to WriteTable below, as
    // nothing ties them together by name.
    lines.push_back(std::to_string(row.id) + "," + std::to_string(row.type) + "," + Number(row.min) + "," +
                    std::to_string(row.minUnits) + "," + Number(row.max) + "," + std::to_string(row.maxUnits) + "," +
                    std::to_string(row.level));
  }
  WriteTable("EquipCompensation",
             "id,compen_type,min_earnings,min_earnings_units,max_earnings,max_earnings_units,compen_equip_level", lines);
}

ExchangeStarManager& UpgradeFixture::Stars() { return *InstanceManager::Instance().ExchangeStarManager(); }
EquipmentManager& UpgradeFixture::Equipment() { return *InstanceManager::Instance().EquipmentManager(); }
PropManager& UpgradeFixture::Cards() { return *InstanceManager::Instance().PropManager(); }

void UpgradeFixture::SetCoins(double coins) { Money().CurrentUserMoney().SetNumber(coins); }

// For example, 2.5 with units 2 is 2.5 * 1000 * 1000 = 2,500,000.
double UpgradeFixture::Value(BigNumber number) { return number.number * std::pow(1000.0, number.units); }

std::vector<std::string> UpgradeFixture::Notes() const {
  std::vector<std::string> notes;
  for (const std::string& entry : journal) {
    for (const auto& [id, name] : kUpgradeIds) {
      // rfind from position 0 only tests the start of the entry, so "CMD_BUY_BOOSTER(3)" matches
      // its bare name. Journal lines from other sources match no name and are left out.
      if (entry.rfind(name, 0) == 0) {
        notes.push_back(entry);
        break;
      }
    }
  }
  return notes;
}

}  // namespace progression_testing

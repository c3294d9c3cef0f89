/*
 * Computes what the planes earn: per lap, per second, while away and as a boost reward. Each path
 * starts from the planes' own ProfitPerSec or a given amount and applies equipment, card, booster
 * and membership factors read anew through BoardNeighbours and the board's managers. The paths
 * differ in which planes they count: the live rate takes planes in play, offline income takes all
 * owned ones, and the boost takes the highest levels up to a limit. Nothing is cached, so results
 * follow the state at the time of the call.
 */
#include "board/CalculateMoneyUtil.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "board/BoardNeighbours.h"
#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "board/UserDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/ConfigTableError.h"
#include "progression/PropType.h"

namespace {

constexpr int kTrackEquipType = 1;
constexpr float kTenPlanesBonus = 0.1f;
constexpr float kSecondsPerHour = 3600.0f;
// The lap factors of the flight (see the plane's flight) and their income
// compensation.
constexpr float kNormalSpeedUpScale = 1.5f;
// 1.5 times 1.3333334 is about 2, so the faster laps and the higher pay per lap together double
// the income.
constexpr float kNormalSpeedUpCompensation = 1.3333334f;
constexpr float kVipNormalScale = 1.2f;
constexpr float kVipSpeedUpScale = 1.8f;
constexpr int kBoostPlanes = 10;
constexpr int kVipBoostPlanes = 12;

// Turns a manager the board has not built into a logic_error that names it, instead of a null
// dereference further on.
template <typename T>
T& Require(T* manager, const char* name) {
  if (manager == nullptr) throw std::logic_error(std::string("The income needs the board's ") + name + ", not built");
  return *manager;
}

UserDataManager& Planes() { return Require(InstanceManager::Instance().UserDataManager(), "planes"); }
CSVModelManager& Tables() { return Require(InstanceManager::Instance().CSVModelManager(), "tables"); }

bool IsVip() { return BoardNeighbours::Current().IsVip(); }
float VipSpeed() { return BoardNeighbours::Current().VipBonusModel().PlaneSpeedMultiplier; }
float CardValue(PropType type) { return BoardNeighbours::Current().CurrentCardPropValue(type); }

// The timer is optional, unlike the planes and tables: without it the income simply counts as not
// sped up.
bool IsSpeedUp() {
  const MakeUpTimeManager* timer = InstanceManager::Instance().MakeUpTimeManager();
  return timer != nullptr && timer->IsSpeedUp();
}

}  // namespace

float CalculateMoneyUtil::GetEquipAddition() {
  const CSVModelManager::RowList<EquipmentModel>* equipment = nullptr;
  try {
    equipment = &Tables().EquipInfoModel();
  } catch (const ConfigTableError&) {
    // An unreadable table makes the whole addition 0, the card's share included. Only this error
    // is caught; a missing table manager still throws out of here.
    return 0.0f;
  }
  // The next level on sale minus one is the owned level: with level 4 on sale, row 3 counts.
  const int ownedLevel = BoardNeighbours::Current().CurCanBuyTrackEquipLevel() - 1;
  float addition = 0.0f;
  for (const auto& row : *equipment) {
    if (row->EquipType == kTrackEquipType && row->EquipLevel == ownedLevel) {
      addition = row->EquipValue;
      break;
    }
  }
  return addition + CardValue(PropType::TrackProfitUp);
}

// Evens out the pay per lap, as the flight's lap factor differs from the income factor meant for
// it. The comparisons are exact, so callers must pass the very float constants above; another
// scale, such as 1.0, gets no compensation.
float CalculateMoneyUtil::GetProfitPerPath(float pathScale) {
  float compensation = 1.0f;
  if (!IsVip()) {
    if (pathScale == kNormalSpeedUpScale) compensation = kNormalSpeedUpCompensation;
  } else {
    const float vipSpeed = VipSpeed();
    if (pathScale == kVipNormalScale) {
      // Lap factor times compensation gives the member's speed multiplier: with 1.5 it is 1.5 /
      // 1.2 = 1.25 per lap, and 1.2 * 1.25 = 1.5. The sped-up case below comes out at twice the
      // multiplier, here 3.
      compensation = vipSpeed / kVipNormalScale;
    } else if (pathScale == kVipSpeedUpScale) {
      compensation = (vipSpeed + vipSpeed) / kVipSpeedUpScale;
    }
  }
  return compensation * BoardNeighbours::Current().BoosterProfitOfSpeedMulti();
}

BigNumber CalculateMoneyUtil::GetRealProfit(const BigNumber& money, float pathScale) {
  BigNumber profit;
  profit.SetNumber(money);
  if (Planes().IsAddMaxPlaneProfit()) profit.Add(BigNumber().SetNumber(money).Times(kTenPlanesBonus));
  // Both shares are taken from the base amount and so do not compound: 100 with the 0.1 bonus and
  // an addition of 0.2 gives 130, not 132. The free bonus rate and the lap factor then multiply
  // the sum.
  profit.Add(BigNumber().SetNumber(money).Times(GetEquipAddition()));
  profit.Times(static_cast<double>(GameStateManager::Instance().CurrentFreeBonus().Rate));
  profit.Times(GetProfitPerPath(pathScale));
  return profit;
}

BigNumber CalculateMoneyUtil::GetTotalProfitPerSec() {
  BigNumber flying;
  for (const auto& [cell, plane] : Planes().UserOwnedPlaneDic()) {
    if (plane->IsInPlay) flying.Add(plane->ProfitPerSec());
  }
  // A scale of 1 matches no lap factor, so no compensation enters. Speed-up and membership are
  // multiplied in below instead; passing a flight scale here would count them twice.
  BigNumber profit = GetRealProfit(flying, 1.0f);
  if (IsSpeedUp()) profit.Times(static_cast<double>(SPEED_UP_VALUE));
  if (IsVip()) profit.Times(VipSpeed());
  return profit;
}

// Planes that are not in play count too, unlike in GetTotalProfitPerSec(). Equipment and boosters
// are left out, since GetOfflineMoney() applies them to the sum.
BigNumber CalculateMoneyUtil::GetBaseProfitPerSec() {
  const bool vip = IsVip();
  const float offlineFactor = vip ? BoardNeighbours::Current().VipBonusModel().OfflineTotalMultiplier() : 1.0f;
  BigNumber total;
  for (const auto& [cell, plane] : Planes().UserOwnedPlaneDic()) {
    BigNumber profit = plane->ProfitPerSec();
    if (vip) profit.Times(offlineFactor);
    total.Add(profit);
  }
  return total;
}

float CalculateMoneyUtil::QuivalentRevenueSecond(float revenueHour) {
  return GameStateManager::Instance().UseNewQuestAndUpgradeVersion() ? NewQuivalentRevenueSecond(revenueHour)
                                                                     : OldQuivalentRevenueSecond(revenueHour);
}

// Pays time away in full up to the limit: with a limit of 2 hours, 1 hour gives 3600 seconds and 5
// hours give 7200.
float CalculateMoneyUtil::NewQuivalentRevenueSecond(float revenueHour) {
  return std::min(revenueHour * kSecondsPerHour, GetOfflineMaxLimitTime());
}

// Converts hours away into paid seconds tier by tier, so the rows must come in ascending time
// order. With rows 0 to 2 hours at 1.0 and 2 to 8 hours at 0.5, 4 hours give 7200 + 0.5 * 2 * 3600
// = 10800.
float CalculateMoneyUtil::OldQuivalentRevenueSecond(float revenueHour) {
  float paidSeconds = 0.0f;
  for (const auto& row : Tables().OfflineRevenueModels()) {
    if (revenueHour <= row->TimeMax) {
      return paidSeconds + row->RevenuePercent * (revenueHour - row->TimeMin) * kSecondsPerHour;
    }
    paidSeconds += row->RevenuePercent * (row->TimeMax - row->TimeMin) * kSecondsPerHour;
  }
  // Time beyond the last row earns nothing more; an empty table gives 0.
  return paidSeconds;
}

BigNumber CalculateMoneyUtil::GetOfflineMoney(std::int64_t timeInterval) {
  const float hours = static_cast<float>(timeInterval) / kSecondsPerHour;
  BigNumber money = GetBaseProfitPerSec();
  // The rate is per second, so it is multiplied by the paid seconds, not by the hours.
  money.Times(QuivalentRevenueSecond(hours));
  money.Times(GetEquipAddition() + 1.0f);
  const BoardNeighbours& boosters = BoardNeighbours::Current();
  money.Times(boosters.BoosterProfitOfOfflineMulti() * boosters.BoosterTotalSpeedMuti());
  return money;
}

float CalculateMoneyUtil::GetOfflineMaxLimitTime() {
  // The card's value is in hours and is added before the conversion.
  return (CardValue(PropType::OfflineTimeUp) + DEFAULT_OFFLINE_TIME_HOUR) * kSecondsPerHour;
}

BigNumber CalculateMoneyUtil::GetBoostProfitPerPec() {
  const bool vip = IsVip();
  const std::size_t count = vip ? kVipBoostPlanes : kBoostPlanes;
  const float memberFactor = vip ? VipSpeed() : 1.0f;

  std::vector<const UserOwnedPlane*> planes;
  for (const auto& [cell, plane] : Planes().UserOwnedPlaneDic()) planes.push_back(plane.get());
  // The order matters only when planes have to be left out; otherwise the sum is the same and the
  // sort is skipped.
  if (planes.size() > count) {
    // The best planes; among equal levels the earlier in the dictionary.
    std::stable_sort(planes.begin(), planes.end(), [](const UserOwnedPlane* a, const UserOwnedPlane* b) {
      return a->OwnedPlaneLevel > b->OwnedPlaneLevel;
    });
    planes.resize(count);
  }

  // Worked out once before the loop, as each call searches the equipment table again.
  const double equipFactor = static_cast<double>(GetEquipAddition() + 1.0f);
  BigNumber total;
  for (const UserOwnedPlane* plane : planes) {
    BigNumber profit = plane->ProfitPerSec();
    profit.Times(equipFactor);
    profit.Times(memberFactor);
    total.Add(profit);
  }
  // The booster factor is the same for each plane, so it is applied once to the sum.
  total.Times(BoardNeighbours::Current().BoosterTotalSpeedMuti());
  return total;
}

BigNumber CalculateMoneyUtil::GetBoostMoney(int intervalInHour) {
  // Two hours give the same amount as GetSecondsBoostMoney(7200).
  return GetBoostProfitPerPec().Times(static_cast<double>(intervalInHour * 3600));
}

BigNumber CalculateMoneyUtil::GetSecondsBoostMoney(int totalSecond) {
  return GetBoostProfitPerPec().Times(static_cast<double>(totalSecond));
}

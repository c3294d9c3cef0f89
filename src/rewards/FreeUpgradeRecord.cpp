/*
 * Carries a granted upgrade through the pending-reward ledger: Write stores the cell and the final
 * level, and the payer reads the same two keys back and hands them to PlacePlane.
 */
#include "rewards/FreeUpgradeRecord.h"

#include "board/BoxType.h"
#include "board/UserDataManager.h"
#include "engine/json/JsonRead.h"
#include "foundation/scene/InstanceManager.h"
#include "rewards/PendingRewardLedger.h"

void FreeUpgradeRecord::RegisterPayer(PendingRewardLedger& ledger) {
  ledger.SetPayer(KIND, [](PendingRewardRecord& record, bool onItsBoard) {
    // PlacePlane works on whichever board InstanceManager holds now, so a record of another board
    // must not reach it.
    if (!onItsBoard) return false;
    PlacePlane(engine::JsonRead::Field<int>(record.payload, "cell"),
               engine::JsonRead::Field<int>(record.payload, "level"));
    return true;
  });
}

std::int64_t FreeUpgradeRecord::Write(int cell, int level) {
  engine::Json payload = engine::Json::object();
  payload["cell"] = cell;
  payload["level"] = level;
  return PendingRewardLedger::Instance().Write(KIND, payload);
}

void FreeUpgradeRecord::PlacePlane(int cell, int level) {
  if (::UserDataManager* planes = InstanceManager::Instance().UserDataManager()) {
    planes->FreeUpgradePlane(level, cell, BoxType::BuyPlaneType, false);
  }
}

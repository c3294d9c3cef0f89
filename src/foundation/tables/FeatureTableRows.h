#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/CSVRecord.h"
#include "foundation/CSVTable.h"
#include "foundation/tables/AirdropModel.h"
#include "foundation/tables/BoostShopModel.h"
#include "foundation/tables/BoosterModel.h"
#include "foundation/tables/EquipCompensationModel.h"
#include "foundation/tables/FreeBonusModel.h"
#include "foundation/tables/FreePlaneModel.h"
#include "foundation/tables/GuideStepModel.h"
#include "foundation/tables/MSTaskInfoModel.h"
#include "foundation/tables/MSTaskNeedPlaneModel.h"
#include "foundation/tables/PlaneDiamondModel.h"
#include "foundation/tables/PropModel.h"
#include "foundation/tables/RewardInfo.h"
#include "foundation/tables/ShareRevenueModel.h"
#include "foundation/tables/SpinDataModel.h"
#include "foundation/tables/StarModel.h"
#include "foundation/tables/TaskConfig.h"
#include "foundation/tables/UpgradeModel.h"

// Builds one row of a feature table (offers, shops, boosters, cards, quests,
// tutorial) from a record of its CSV table, by the same rules as the board
// tables plus each table's own quirks noted below.
namespace FeatureTableRows {

FreePlaneModel FreePlane(const CSVTable& table, const CSVRecord& record);
UpgradeModel FreeUpgrade(const CSVTable& table, const CSVRecord& record);
// A rate below 1 is stored as 1.
FreeBonusModel FreeBonus(const CSVTable& table, const CSVRecord& record);
StarModel Star(const CSVTable& table, const CSVRecord& record);
PlaneDiamondModel PlaneDiamond(const CSVTable& table, const CSVRecord& record);
// The share reward goes through the normalising setter.
ShareRevenueModel ShareRevenue(const CSVTable& table, const CSVRecord& record);
BoostShopModel BoostShop(const CSVTable& table, const CSVRecord& record);
PropModel Prop(const CSVTable& table, const CSVRecord& record);
DataBase::DataModel::TaskConfig LegacyTask(const CSVTable& table, const CSVRecord& record);
SpinDataModel Spin(const CSVTable& table, const CSVRecord& record);
BoosterModel Booster(const CSVTable& table, const CSVRecord& record);
EquipCompensationModel EquipCompensation(const CSVTable& table, const CSVRecord& record);
AirdropModel Airdrop(const CSVTable& table, const CSVRecord& record);
RewardInfo Reward(const CSVTable& table, const CSVRecord& record);
// task_accept_level is a plain integer: sign and surrounding blanks only.
MSTaskInfoModel MSTask(const CSVTable& table, const CSVRecord& record);
MSTaskNeedPlaneModel MSTaskNeedPlane(const CSVTable& table, const CSVRecord& record);
// An empty trigger_level gives 0.
GuideStepModel GuideStep(const CSVTable& table, const CSVRecord& record);

// A whole number as written: optional blanks, an optional sign, digits,
// optional blanks. Anything else throws foundation::FormatError, a value
// beyond 32 bits foundation::OverflowError.
std::int32_t ParsePlainInt(std::string_view text);

}  // namespace FeatureTableRows

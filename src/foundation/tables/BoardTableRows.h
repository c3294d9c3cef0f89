#pragma once

#include <cstdint>
#include <string>

#include "foundation/CSVRecord.h"
#include "foundation/CSVTable.h"
#include "foundation/tables/ColorModel.h"
#include "foundation/tables/EquipmentModel.h"
#include "foundation/tables/LevelDataModel.h"
#include "foundation/tables/OfflineRevenueModel.h"
#include "foundation/tables/PlaneInfoModel.h"
#include "foundation/tables/PlanesDataModel.h"
#include "foundation/tables/RowColumns.h"
#include "foundation/tables/SpeedUpRewardCoinsModel.h"
#include "foundation/tables/UnitsModel.h"

// Builds one row of a board and economy table from a record of its CSV table:
// each recognises its table's exact headers and converts the cells through
// ConvertUtil; a bad number throws, naming the column.
namespace BoardTableRows {

UnitsModel Units(const CSVTable& table, const CSVRecord& record);
LevelDataModel UserLevel(const CSVTable& table, const CSVRecord& record);
PlanesDataModel PlaneLevel(const CSVTable& table, const CSVRecord& record);
// "PlaneTrails" names its level column "Level", "TrackColor" "track_level".
ColorModel PlaneTrail(const CSVTable& table, const CSVRecord& record);
ColorModel TrackColor(const CSVTable& table, const CSVRecord& record);
PlaneInfoModel PlaneInfo(const CSVTable& table, const CSVRecord& record);
EquipmentModel Equipment(const CSVTable& table, const CSVRecord& record);
// The video multiplier's header is U+0008 followed by "video_multiple".
OfflineRevenueModel OfflineRevenue(const CSVTable& table, const CSVRecord& record);
SpeedUpRewardCoinsModel SpeedUpRewardCoins(const CSVTable& table, const CSVRecord& record);

// The int of a key column, or `missing` when the table has no such column.
std::int32_t KeyOf(const CSVTable& table, const CSVRecord& record, const std::string& header, std::int32_t missing,
                   CellBounds bounds = {});

}  // namespace BoardTableRows

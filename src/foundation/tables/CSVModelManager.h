#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BigNumber.h"
#include "engine/core/OrderedMap.h"
#include "foundation/CSVRecord.h"
#include "foundation/CSVTable.h"
#include "foundation/RandomUtil.h"
#include "foundation/tables/AirdropModel.h"
#include "foundation/tables/BoostShopModel.h"
#include "foundation/tables/BoosterModel.h"
#include "foundation/tables/CSVModelContext.h"
#include "foundation/tables/ColorModel.h"
#include "foundation/tables/EquipCompensationModel.h"
#include "foundation/tables/EquipmentModel.h"
#include "foundation/tables/FreeBonusModel.h"
#include "foundation/tables/FreePlaneModel.h"
#include "foundation/tables/GuideStepModel.h"
#include "foundation/tables/LevelDataModel.h"
#include "foundation/tables/MSTaskInfoModel.h"
#include "foundation/tables/MSTaskNeedPlaneModel.h"
#include "foundation/tables/OfflineRevenueModel.h"
#include "foundation/tables/PlaneDiamondModel.h"
#include "foundation/tables/PlaneInfoModel.h"
#include "foundation/tables/PlanesDataModel.h"
#include "foundation/tables/PropModel.h"
#include "foundation/tables/RewardInfo.h"
#include "foundation/tables/ShareRevenueModel.h"
#include "foundation/tables/SpeedUpRewardCoinsModel.h"
#include "foundation/tables/SpinDataModel.h"
#include "foundation/tables/StarModel.h"
#include "foundation/tables/TaskConfig.h"
#include "foundation/tables/UnitsModel.h"
#include "foundation/tables/UpgradeModel.h"

// The one place where the configuration tables of a scene level are found,
// loaded and kept. The per-scene container makes one per scene level and
// keeps it for the process; it fixes its scene folder when made. Each table
// is read from its CSV asset at its first request, by the path rule of that
// table (the main folder, the scene's folder, the numerical A/B folders, the
// medal-system folders or the offline test folder, evaluated at that moment),
// and kept: later requests return the same rows, which nobody may change.
//
// A table that fails to load (missing asset, short line, bad number, repeated
// key) throws ConfigTableError at that first request and logs the asset path
// and line; it keeps the rows read before the fault and is not read again.
// The two colour tables are the exception to caching: every call reads them
// afresh and returns a list of the caller's own.
class CSVModelManager {
 public:
  template <typename Row>
  using RowList = std::vector<std::shared_ptr<const Row>>;
  using WeightedLevels = std::vector<RandomUtil::RandomObject>;
  using TaskConfig = DataBase::DataModel::TaskConfig;
  using CurrencyRow = engine::OrderedMap<std::string, double>;

  static constexpr std::string_view DEFAULT_CSV_PATH = "CsvData/Main/";
  static constexpr std::string_view SPACE_EVENT_CSV_PATH = "CsvData/EventSpace/";
  static constexpr std::string_view WAR_EVENT_CSV_PATH = "CsvData/EventWar/";
  static constexpr std::string_view REVOLUTION_EVENT_CSV_PATH = "CsvData/EventRevolution/";
  static constexpr std::string_view OPTIMIZE_OFFLINE_CSV_PATH = "CsvData/AbTest/OfflineOptimize/";
  static constexpr std::string_view NEW_NUMERICAL_176_CSV_PATH = "CsvData/AbTest/v1.7.6/";
  static constexpr std::string_view NEW_NUMERICAL_177_CSV_PATH = "CsvData/AbTest/v1.7.7/";
  static constexpr std::string_view MEDAL_SYSTEM_1120_CSV_PATH = "CsvData/AbTest/MedalSystem1.12.0/Main/";
  static constexpr std::string_view MEDAL_SYSTEM_EVENT_1120_CSV_PATH = "CsvData/AbTest/MedalSystem1.12.0/Event/";

  // Reads the scene and the flags from the running game (GameCSVModelContext).
  CSVModelManager();
  explicit CSVModelManager(std::shared_ptr<const CSVModelContext> context);

  // The scene folder, fixed at construction.
  const std::string& CsvPath() const { return csvPath; }

  std::string GetNewNumericalCSVPathValue(const std::string& name) const;
  // Empty when the medal system is off and `force` is not set.
  std::string GetMedalSystemCsvPath(const std::string& name, bool force) const;
  // Pairs two '#'-separated cells into (weight, level) entries in the cell's
  // order; fewer weights than levels, or an empty piece, throws.
  WeightedLevels GetRandomList(const std::string& levels, const std::string& weights) const;
  // Reorders the equipment list around the next buyable equipment levels.
  void SortEquipInfoList();
  // The share reward of the first PlaneShare row of that level (0 when the
  // table is empty); a level without a row throws.
  BigNumber ShareRevenueAtPlaneLevel(std::int32_t planeLevel);
  // Loads now every table the board cannot play without (the planes, their
  // prices and earnings, the tutorial, the track's colours, the quick buy,
  // the boosters and equipment, ...), so a damaged one stops the board as it
  // is built rather than failing each later use. Throws ConfigTableError.
  void LoadRequiredTables();

  const RowList<UnitsModel>& UnitsList();
  const RowList<LevelDataModel>& UserLevelDataList();
  const RowList<PlanesDataModel>& PlanesDataList();
  const engine::OrderedMap<std::int32_t, std::int32_t>& QuickBuyPlaneDic();
  std::vector<ColorModel> GetPlaneTrailModels();
  std::vector<ColorModel> GetTrackColorModels();
  const engine::OrderedMap<std::int32_t, WeightedLevels>& RandomPlaneDic();
  const engine::OrderedMap<std::int32_t, WeightedLevels>& HighRandomPlaneDic();
  const engine::OrderedMap<std::int32_t, WeightedLevels>& ADRandomPlaneDic();
  const RowList<FreePlaneModel>& FreePlaneList();
  const RowList<UpgradeModel>& FreeUpgradeList();
  const RowList<OfflineRevenueModel>& OfflineRevenueModels();
  const engine::OrderedMap<std::int32_t, std::shared_ptr<const FreeBonusModel>>& FreeBonusDic();
  const RowList<StarModel>& StarList();
  const RowList<PlaneDiamondModel>& PlaneDiamondList();
  const RowList<PlaneInfoModel>& PlaneInfoList();
  const RowList<BoostShopModel>& BoostInfoModelList();
  const RowList<EquipmentModel>& EquipInfoModel();
  const engine::OrderedMap<std::int32_t, std::shared_ptr<const PropModel>>& PropCardModels();
  const engine::OrderedMap<std::int32_t, std::shared_ptr<const TaskConfig>>& TaskDictionary();
  const engine::OrderedMap<std::string, RowList<TaskConfig>>& TaskTypeConfigDictionary();
  const RowList<SpinDataModel>& SpinDataList();
  const RowList<BoosterModel>& BoosterInfoList();
  const RowList<EquipCompensationModel>& EquipCompensationModelList();
  const engine::OrderedMap<std::string, CurrencyRow>& CurrencyLocalDic();
  const engine::OrderedMap<std::int32_t, std::shared_ptr<const SpeedUpRewardCoinsModel>>& SpeedUpRewardCoinsDic();
  const RowList<AirdropModel>& AirdropModelList();
  const RowList<RewardInfo>& MedalRewardInfoList();
  const engine::OrderedMap<std::int32_t, std::shared_ptr<const MSTaskInfoModel>>& MSTaskInfoDic();
  const engine::OrderedMap<std::string, RowList<MSTaskInfoModel>>& MSTaskClassifiedInfoDic();
  const engine::OrderedMap<std::int32_t, std::shared_ptr<const MSTaskNeedPlaneModel>>& MSTaskNeedPlaneDic();
  const engine::OrderedMap<std::int32_t, RowList<GuideStepModel>>& GuideStepModels();

  // Every asset path this instance has read, in order (one entry per read).
  const std::vector<std::string>& LoadedAssets() const { return loadedAssets; }

 private:
  using RecordReader = std::function<void(const CSVTable&, const CSVRecord&)>;

  std::string SceneFolder() const;
  std::string MedalPlus(const std::string& path, const std::string& name) const;
  std::string OfflinePath() const;
  // Reads the asset and hands every record to `read` in file order; a fault
  // is logged with the path and line and thrown as ConfigTableError.
  void LoadTable(const std::string& assetPath, const RecordReader& read);
  void LoadRandomDic(std::shared_ptr<engine::OrderedMap<std::int32_t, WeightedLevels>>& field,
                     const std::string& assetPath);
  void InitTaskConfig();
  void InitMSTaskConfig();

  std::shared_ptr<const CSVModelContext> context;
  std::string csvPath;
  std::vector<std::string> loadedAssets;

  std::shared_ptr<RowList<UnitsModel>> unitsList;
  std::shared_ptr<RowList<LevelDataModel>> userLevelDataList;
  std::shared_ptr<RowList<PlanesDataModel>> planesDataList;
  std::shared_ptr<engine::OrderedMap<std::int32_t, std::int32_t>> quickBuyPlaneDic;
  std::shared_ptr<engine::OrderedMap<std::int32_t, WeightedLevels>> randomPlaneDic;
  std::shared_ptr<engine::OrderedMap<std::int32_t, WeightedLevels>> highRandomPlaneDic;
  std::shared_ptr<engine::OrderedMap<std::int32_t, WeightedLevels>> _ADRandomPlaneDic;
  std::shared_ptr<RowList<FreePlaneModel>> freePlaneList;
  std::shared_ptr<RowList<UpgradeModel>> freeUpgradeList;
  std::shared_ptr<RowList<OfflineRevenueModel>> offlineRevenueModels;
  std::shared_ptr<engine::OrderedMap<std::int32_t, std::shared_ptr<const FreeBonusModel>>> freeBonusDic;
  std::shared_ptr<RowList<StarModel>> starList;
  std::shared_ptr<RowList<PlaneDiamondModel>> planeDiamondList;
  std::shared_ptr<RowList<ShareRevenueModel>> shareRevenueModels;
  std::shared_ptr<RowList<PlaneInfoModel>> planeInfoList;
  std::shared_ptr<RowList<BoostShopModel>> boostInfoModelList;
  std::shared_ptr<RowList<EquipmentModel>> equipInfoModel;
  std::shared_ptr<engine::OrderedMap<std::int32_t, std::shared_ptr<const PropModel>>> _PropCardModels;
  std::shared_ptr<engine::OrderedMap<std::int32_t, std::shared_ptr<const TaskConfig>>> _taskDictionary;
  std::shared_ptr<engine::OrderedMap<std::string, RowList<TaskConfig>>> _taskTypeConfigDictionary;
  std::shared_ptr<RowList<SpinDataModel>> spinDataList;
  std::shared_ptr<RowList<BoosterModel>> boosterInfoList;
  std::shared_ptr<RowList<EquipCompensationModel>> equipCompensationModelList;
  std::shared_ptr<engine::OrderedMap<std::string, CurrencyRow>> currencyLocalDic;
  std::shared_ptr<engine::OrderedMap<std::int32_t, std::shared_ptr<const SpeedUpRewardCoinsModel>>>
      speedUpRewardCoinsDic;
  std::shared_ptr<RowList<AirdropModel>> airdropModelList;
  std::shared_ptr<RowList<RewardInfo>> medalRewardInfoList;
  std::shared_ptr<engine::OrderedMap<std::int32_t, std::shared_ptr<const MSTaskInfoModel>>> mSTaskInfoDic;
  std::shared_ptr<engine::OrderedMap<std::string, RowList<MSTaskInfoModel>>> mSTaskClassifiedInfoDic;
  std::shared_ptr<engine::OrderedMap<std::int32_t, std::shared_ptr<const MSTaskNeedPlaneModel>>> mSTaskNeedPlaneDic;
  std::shared_ptr<engine::OrderedMap<std::int32_t, RowList<GuideStepModel>>> guideSetpModels;
};

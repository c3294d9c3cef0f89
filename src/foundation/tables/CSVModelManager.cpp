/*
 * Finds, loads and keeps the configuration tables of one scene level. An accessor asks Begin for
 * its empty container, works out the asset path from the folder rules, and has LoadTable pass each
 * record to a lambda that builds a row and stores it in that container. Later calls skip the
 * reading and return a reference to the same container. The scene folder is chosen once in the
 * constructor, while the flags and the current level are asked again whenever a path rule is
 * evaluated. Faults met during a load leave through Fail, which logs and throws. A few tables need
 * a second step after reading: the equipment is sorted and the guide rows are linked into chains.
 */
#include "foundation/tables/CSVModelManager.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/CSVLoadError.h"
#include "foundation/CSVLoader.h"
#include "foundation/ConvertUtil.h"
#include "foundation/SplitText.h"
#include "foundation/tables/BoardTableRows.h"
#include "foundation/tables/ConfigTableError.h"
#include "foundation/tables/EquipListOrder.h"
#include "foundation/tables/FeatureTableRows.h"
#include "foundation/tables/GameCSVModelContext.h"
#include "foundation/tables/GuideChains.h"
#include "foundation/tables/RowColumns.h"

namespace {

constexpr std::int32_t kMainLevel = 1;
constexpr std::int32_t kSpaceLevel = 2;
constexpr std::int32_t kWarLevel = 3;
constexpr std::int32_t kRevolutionLevel = 4;

// Lines 1 and 2 of a table are its headers and the skipped line.
constexpr std::size_t kFirstDataLine = 3;

// Logs before throwing, so the fault is on record even if a caller swallows the exception. `line`
// is empty when the fault belongs to the whole asset rather than to one record.
[[noreturn]] void Fail(const std::string& table, std::optional<std::size_t> line, const std::string& column,
                       const std::string& problem) {
  ConfigTableError error(table, line, column, problem);
  engine::Log::Error(std::string("Configuration table ") + error.what());
  throw error;
}

// Creates the cache container on the first request; false when it exists.
template <typename Container>
bool Begin(std::shared_ptr<Container>& field) {
  // The container is stored before any row is read, because the loading lambdas write through the
  // field. It also means that a load which throws leaves the field set, so the next call gets
  // false here and returns the rows kept so far.
  if (field) return false;
  field = std::make_shared<Container>();
  return true;
}

// Freezes a finished row behind a pointer to const, so lists, maps and readers can share one copy
// without being able to change it.
template <typename Row>
std::shared_ptr<const Row> Share(Row row) {
  return std::make_shared<const Row>(std::move(row));
}

// Throws without a path or line, since neither is known here. Called from a record reader, the
// error passes through LoadTable, which adds both. `what` is the text after "repeated", for
// example "plane_level 7".
template <typename Map, typename Key, typename Value>
void AddUnique(Map& map, const Key& key, Value value, const std::string& what) {
  if (!map.TryAdd(key, std::move(value))) throw ConfigTableError("repeated " + what);
}

// The folder constants are string views, which have no `+` with a string, hence the explicit
// conversion.
std::string Joined(std::string_view folder, const std::string& name) { return std::string(folder) + name; }

}  // namespace

CSVModelManager::CSVModelManager() : CSVModelManager(std::make_shared<GameCSVModelContext>()) {}

// The parameter hides the member of the same name and has been moved from by the time the body
// runs. The folder is therefore computed in SceneFolder, which sees the member. The context must
// not be null, as it is used at once.
CSVModelManager::CSVModelManager(std::shared_ptr<const CSVModelContext> context) : context(std::move(context)) {
  csvPath = SceneFolder();
}

// The main level has no case of its own: level 1 and any unknown id both fall to the default
// folder.
std::string CSVModelManager::SceneFolder() const {
  switch (context->CurrentLevel()) {
    case kSpaceLevel:
      return std::string(SPACE_EVENT_CSV_PATH);
    case kWarLevel:
      return std::string(WAR_EVENT_CSV_PATH);
    case kRevolutionLevel:
      return std::string(REVOLUTION_EVENT_CSV_PATH);
    default:
      return std::string(DEFAULT_CSV_PATH);
  }
}

// The A/B folders apply to the main level alone, and the 176 flag wins when both flags are set.
// With the 177 flag only and user group 2, "RandomPlane" becomes
// "CsvData/AbTest/v1.7.7/2/RandomPlane"; a manager made for level 2 gives
// "CsvData/EventSpace/RandomPlane" whatever the flags say.
std::string CSVModelManager::GetNewNumericalCSVPathValue(const std::string& name) const {
  if (context->CurrentLevel() != kMainLevel) return csvPath + name;
  if (context->NewNumerical176()) return Joined(NEW_NUMERICAL_176_CSV_PATH, name);
  if (context->NewNumerical177()) {
    return Joined(NEW_NUMERICAL_177_CSV_PATH, std::to_string(context->UserGroup()) + "/" + name);
  }
  return csvPath + name;
}

// An empty result is the signal for "medal system off", which MedalPlus and AirdropModelList test
// for. `force` skips the switch but not the choice of folder: at level 3, a forced "CardInfo"
// gives "CsvData/AbTest/MedalSystem1.12.0/Event/CardInfo". All levels but the main one share that
// Event folder.
std::string CSVModelManager::GetMedalSystemCsvPath(const std::string& name, bool force) const {
  if (!context->UseMedalSystem() && !force) return {};
  const bool mainScene = context->CurrentLevel() == kMainLevel;
  return Joined(mainScene ? MEDAL_SYSTEM_1120_CSV_PATH : MEDAL_SYSTEM_EVENT_1120_CSV_PATH, name);
}

// The medal-system table, when that system is on, replaces whatever `path` the caller worked out,
// including an A/B path. The two names are passed separately because `path` already has its
// folder.
std::string CSVModelManager::MedalPlus(const std::string& path, const std::string& name) const {
  std::string medal = GetMedalSystemCsvPath(name, false);
  return medal.empty() ? path : medal;
}

// Neither the scene folder nor the numerical flags matter here, so all scenes read the same
// offline table.
std::string CSVModelManager::OfflinePath() const {
  return Joined(context->UseNewOffline() ? OPTIMIZE_OFFLINE_CSV_PATH : DEFAULT_CSV_PATH, "OfflineRevenue");
}

// Works in two stages, loading the whole asset and then converting it record by record, so a
// malformed file is reported before any row is stored. The path is noted first, which means that
// LoadedAssets also lists an asset that failed.
void CSVModelManager::LoadTable(const std::string& assetPath, const RecordReader& read) {
  loadedAssets.push_back(assetPath);
  CSVTable table;
  try {
    table = CSVLoader::LoadCSV(assetPath);
  } catch (const CSVLoadError& error) {
    // Handlers are tried in order, so this one must stay ahead of the general one to keep the line
    // number that the loader found.
    Fail(assetPath, error.Line(), "", error.what());
  } catch (const std::exception& error) {
    Fail(assetPath, std::nullopt, "", error.what());
  }
  const std::vector<CSVRecord>& records = table.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::size_t line = i + kFirstDataLine;
    try {
      // Rows stored by earlier records stay in the container when this one throws; nothing is
      // rolled back.
      read(table, records[i]);
    } catch (const ColumnError& error) {
      // A column error carries the column's name, which the general handler below has no way to
      // report.
      Fail(assetPath, line, error.Column(), error.Problem());
    } catch (const std::exception& error) {
      Fail(assetPath, line, "", error.what());
    }
  }
}

// Pairs the pieces by position: levels "3#4#5" with weights "10#20#70" give (10, 3), (20, 4) and
// (70, 5). The loop runs over the levels, so surplus weights are ignored, while too few would
// leave a level without one and are refused.
CSVModelManager::WeightedLevels CSVModelManager::GetRandomList(const std::string& levels,
                                                               const std::string& weights) const {
  const std::vector<std::string_view> levelPieces = foundation::SplitText(levels, '#');
  const std::vector<std::string_view> weightPieces = foundation::SplitText(weights, '#');
  if (weightPieces.size() < levelPieces.size()) {
    throw ConfigTableError("random levels '" + levels + "' have fewer weights ('" + weights + "')");
  }
  WeightedLevels list;
  list.reserve(levelPieces.size());
  for (std::size_t i = 0; i < levelPieces.size(); ++i) {
    // Weight first, level second. Both come from the same conversion, so swapping them would still
    // compile.
    list.emplace_back(ConvertUtil::Str2Int(weightPieces[i]), ConvertUtil::Str2Int(levelPieces[i]));
  }
  return list;
}

// Before the first load this only calls EquipInfoModel, which loads the table and calls back here
// with the field set, so the sort happens once and the recursion ends. Later calls assign the new
// order into the same vector: references to the list stay valid and show it, but iterators into
// the list must not be kept across the call.
void CSVModelManager::SortEquipInfoList() {
  if (!equipInfoModel) {
    EquipInfoModel();
    return;
  }
  *equipInfoModel =
      EquipListOrder::Sorted(*equipInfoModel, context->CanBuyTrackEquipLevel(), context->CanBuyPlaneEquipLevel());
}

// Scans in file order, so with rows for levels 1, 2 and 2, asking for 2 returns the earlier of the
// two. The empty table is handled before the scan, otherwise it would end in the throw below. That
// throw concerns the request rather than the asset, so it does not go through Fail.
BigNumber CSVModelManager::ShareRevenueAtPlaneLevel(std::int32_t planeLevel) {
  if (Begin(shareRevenueModels)) {
    LoadTable(MedalPlus(csvPath + "PlaneShare", "PlaneShare"), [this](const CSVTable& table, const CSVRecord& record) {
      shareRevenueModels->push_back(Share(FeatureTableRows::ShareRevenue(table, record)));
    });
  }
  if (shareRevenueModels->empty()) return BigNumber();
  for (const auto& row : *shareRevenueModels) {
    if (row->plane_level == planeLevel) return row->share_revenue;
  }
  throw ConfigTableError("PlaneShare has no row for plane level " + std::to_string(planeLevel));
}

// The results are discarded because filling the caches is the point. The two colour tables are not
// cached, so for them this is purely a check. The first fault ends the run, and it must be acted
// on then: a repeated call finds the faulty table's container already made and moves on. Tables
// not listed here still load at their first use.
void CSVModelManager::LoadRequiredTables() {
  (void)UnitsList();
  (void)UserLevelDataList();
  (void)PlanesDataList();
  (void)PlaneInfoList();
  (void)QuickBuyPlaneDic();
  (void)GetTrackColorModels();
  (void)GetPlaneTrailModels();
  (void)RandomPlaneDic();
  (void)HighRandomPlaneDic();
  (void)FreePlaneList();
  (void)PlaneDiamondList();
  (void)OfflineRevenueModels();
  (void)BoosterInfoList();
  (void)EquipInfoModel();
  (void)GuideStepModels();
}

// Read from the main folder in all scenes. The returned reference points into this manager, so it
// must not outlive it; the same holds for the other accessors that return references.
const CSVModelManager::RowList<UnitsModel>& CSVModelManager::UnitsList() {
  if (Begin(unitsList)) {
    LoadTable(Joined(DEFAULT_CSV_PATH, "Units"), [this](const CSVTable& table, const CSVRecord& record) {
      unitsList->push_back(Share(BoardTableRows::Units(table, record)));
    });
  }
  return *unitsList;
}

// Three path rules stack up here: the medal-system folder first, then the A/B folders, then the
// scene folder. At the main level with both the medal system and the 176 flag on, the medal-system
// file is read.
const CSVModelManager::RowList<LevelDataModel>& CSVModelManager::UserLevelDataList() {
  if (Begin(userLevelDataList)) {
    LoadTable(MedalPlus(GetNewNumericalCSVPathValue("UserLevelData"), "UserLevelData"),
              [this](const CSVTable& table, const CSVRecord& record) {
                userLevelDataList->push_back(Share(BoardTableRows::UserLevel(table, record)));
              });
  }
  return *userLevelDataList;
}

// Follows the same order of folders as UserLevelDataList, so both tables come from matching sets.
// Rows keep the file's order and are not checked for repeated levels.
const CSVModelManager::RowList<PlanesDataModel>& CSVModelManager::PlanesDataList() {
  if (Begin(planesDataList)) {
    LoadTable(MedalPlus(GetNewNumericalCSVPathValue("PlaneLevelData"), "PlaneLevelData"),
              [this](const CSVTable& table, const CSVRecord& record) {
                planesDataList->push_back(Share(BoardTableRows::PlaneLevel(table, record)));
              });
  }
  return *planesDataList;
}

// Each level may appear once. A missing "plane_level" column gives every row the key 0, so the
// second row is then reported as "repeated plane_level 0".
const engine::OrderedMap<std::int32_t, std::int32_t>& CSVModelManager::QuickBuyPlaneDic() {
  if (Begin(quickBuyPlaneDic)) {
    LoadTable(GetNewNumericalCSVPathValue("QuickBuyPlane"), [this](const CSVTable& table, const CSVRecord& record) {
      const std::int32_t level = BoardTableRows::KeyOf(table, record, "plane_level", 0, cellbounds::kLevel);
      const std::int32_t quick =
          BoardTableRows::KeyOf(table, record, "quick_buy_plane_level", 0, cellbounds::kLevel);
      AddUnique(*quickBuyPlaneDic, level, quick, "plane_level " + std::to_string(level));
    });
  }
  return *quickBuyPlaneDic;
}

// Has no Begin and no field: the rows go into a local list that the caller owns and may change,
// and each call adds another entry to LoadedAssets.
std::vector<ColorModel> CSVModelManager::GetPlaneTrailModels() {
  std::vector<ColorModel> colors;
  LoadTable(csvPath + "PlaneTrails", [&colors](const CSVTable& table, const CSVRecord& record) {
    colors.push_back(BoardTableRows::PlaneTrail(table, record));
  });
  return colors;
}

// Read afresh on each call like GetPlaneTrailModels, but through its own row builder, since the
// level header differs.
std::vector<ColorModel> CSVModelManager::GetTrackColorModels() {
  std::vector<ColorModel> colors;
  LoadTable(csvPath + "TrackColor", [&colors](const CSVTable& table, const CSVRecord& record) {
    colors.push_back(BoardTableRows::TrackColor(table, record));
  });
  return colors;
}

// Shared by the three random tables; taking the field by reference lets Begin create the caller's
// own container. The path is worked out by the caller on each call but matters only on the first.
void CSVModelManager::LoadRandomDic(std::shared_ptr<engine::OrderedMap<std::int32_t, WeightedLevels>>& field,
                                    const std::string& assetPath) {
  if (!Begin(field)) return;
  auto& map = *field;
  LoadTable(assetPath, [this, &map](const CSVTable& table, const CSVRecord& record) {
    // Without a "plane_level" column the key is 1, not 0 as in QuickBuyPlaneDic. Rows are stored
    // with Set, so there is no check for repeated levels here.
    const std::int32_t level = BoardTableRows::KeyOf(table, record, "plane_level", 1);
    map.Set(level, GetRandomList(record.GetField("random_level").value_or(""),
                                 record.GetField("random_weight").value_or("")));
  });
}

const engine::OrderedMap<std::int32_t, CSVModelManager::WeightedLevels>& CSVModelManager::RandomPlaneDic() {
  LoadRandomDic(randomPlaneDic, GetNewNumericalCSVPathValue("RandomPlane"));
  return *randomPlaneDic;
}

const engine::OrderedMap<std::int32_t, CSVModelManager::WeightedLevels>& CSVModelManager::HighRandomPlaneDic() {
  LoadRandomDic(highRandomPlaneDic, GetNewNumericalCSVPathValue("HighRandomPlane"));
  return *highRandomPlaneDic;
}

// Unlike the other two random tables, this one ignores the scene and the A/B flags, and
// LoadRequiredTables does not load it.
const engine::OrderedMap<std::int32_t, CSVModelManager::WeightedLevels>& CSVModelManager::ADRandomPlaneDic() {
  LoadRandomDic(_ADRandomPlaneDic, Joined(DEFAULT_CSV_PATH, "ADRandomPlane"));
  return *_ADRandomPlaneDic;
}

// Follows the scene folder but not the A/B or medal-system switches.
const CSVModelManager::RowList<FreePlaneModel>& CSVModelManager::FreePlaneList() {
  if (Begin(freePlaneList)) {
    LoadTable(csvPath + "FreePlane", [this](const CSVTable& table, const CSVRecord& record) {
      freePlaneList->push_back(Share(FeatureTableRows::FreePlane(table, record)));
    });
  }
  return *freePlaneList;
}

const CSVModelManager::RowList<UpgradeModel>& CSVModelManager::FreeUpgradeList() {
  if (Begin(freeUpgradeList)) {
    LoadTable(Joined(DEFAULT_CSV_PATH, "FreeUpgrade"), [this](const CSVTable& table, const CSVRecord& record) {
      freeUpgradeList->push_back(Share(FeatureTableRows::FreeUpgrade(table, record)));
    });
  }
  return *freeUpgradeList;
}

const CSVModelManager::RowList<OfflineRevenueModel>& CSVModelManager::OfflineRevenueModels() {
  if (Begin(offlineRevenueModels)) {
    // A capacity hint only: a longer table still loads in full. The other reserve calls work the
    // same way.
    offlineRevenueModels->reserve(9);
    LoadTable(OfflinePath(), [this](const CSVTable& table, const CSVRecord& record) {
      offlineRevenueModels->push_back(Share(BoardTableRows::OfflineRevenue(table, record)));
    });
  }
  return *offlineRevenueModels;
}

// The map's key is the row's own ID, so the row is built first and then shared with the map.
const engine::OrderedMap<std::int32_t, std::shared_ptr<const FreeBonusModel>>& CSVModelManager::FreeBonusDic() {
  if (Begin(freeBonusDic)) {
    LoadTable(Joined(DEFAULT_CSV_PATH, "FreeBonus"), [this](const CSVTable& table, const CSVRecord& record) {
      auto row = Share(FeatureTableRows::FreeBonus(table, record));
      freeBonusDic->Set(row->ID, row);
    });
  }
  return *freeBonusDic;
}

const CSVModelManager::RowList<StarModel>& CSVModelManager::StarList() {
  if (Begin(starList)) {
    starList->reserve(20);
    LoadTable(Joined(DEFAULT_CSV_PATH, "StarConfig"), [this](const CSVTable& table, const CSVRecord& record) {
      starList->push_back(Share(FeatureTableRows::Star(table, record)));
    });
  }
  return *starList;
}

const CSVModelManager::RowList<PlaneDiamondModel>& CSVModelManager::PlaneDiamondList() {
  if (Begin(planeDiamondList)) {
    planeDiamondList->reserve(30);
    LoadTable(csvPath + "PlaneDiamondPrice", [this](const CSVTable& table, const CSVRecord& record) {
      planeDiamondList->push_back(Share(FeatureTableRows::PlaneDiamond(table, record)));
    });
  }
  return *planeDiamondList;
}

const CSVModelManager::RowList<PlaneInfoModel>& CSVModelManager::PlaneInfoList() {
  if (Begin(planeInfoList)) {
    planeInfoList->reserve(30);
    LoadTable(csvPath + "PlaneInfo", [this](const CSVTable& table, const CSVRecord& record) {
      planeInfoList->push_back(Share(BoardTableRows::PlaneInfo(table, record)));
    });
  }
  return *planeInfoList;
}

const CSVModelManager::RowList<BoostShopModel>& CSVModelManager::BoostInfoModelList() {
  if (Begin(boostInfoModelList)) {
    LoadTable(Joined(DEFAULT_CSV_PATH, "BoostPrice"), [this](const CSVTable& table, const CSVRecord& record) {
      boostInfoModelList->push_back(Share(FeatureTableRows::BoostShop(table, record)));
    });
  }
  return *boostInfoModelList;
}

// The file's order is never handed out after a good load, because the list is sorted before the
// first return. Later requests do not sort again; after the buyable levels change,
// SortEquipInfoList has to be called to refresh the order.
const CSVModelManager::RowList<EquipmentModel>& CSVModelManager::EquipInfoModel() {
  if (Begin(equipInfoModel)) {
    LoadTable(GetNewNumericalCSVPathValue("EquipmentInfo"), [this](const CSVTable& table, const CSVRecord& record) {
      equipInfoModel->push_back(Share(BoardTableRows::Equipment(table, record)));
    });
    // Must follow LoadTable, as it sorts the rows already in the list. The field is set by now, so
    // this call sorts instead of loading again.
    SortEquipInfoList();
  }
  return *equipInfoModel;
}

// The path is forced, so the cards load even with the medal system off; the scene still decides
// between the Main and Event folders.
const engine::OrderedMap<std::int32_t, std::shared_ptr<const PropModel>>& CSVModelManager::PropCardModels() {
  if (Begin(_PropCardModels)) {
    // A kind with two rows of one level, or with a row of level 0 (a built-in
    // level), would leave the level-up rule without one price per level.
    std::set<std::pair<std::int32_t, std::int32_t>> kindLevels;
    // The lambda captures the local set by reference, which works because LoadTable runs it before
    // returning and does not keep it.
    LoadTable(GetMedalSystemCsvPath("CardInfo", true), [&](const CSVTable& table, const CSVRecord& record) {
      auto row = Share(FeatureTableRows::Prop(table, record));
      const std::string name = "ID " + std::to_string(row->PropId);
      // Only card types 1 to 3 come under the level rules. Two rows of type 2 and level 1 fail at
      // the second even if their IDs differ, while type 2 level 1 and type 3 level 1 can stand
      // together. Other types may repeat levels freely.
      if (row->PropType >= 1 && row->PropType <= 3) {
        if (row->PropLevel == 0) throw ConfigTableError(name + " has card level 0, which no table row may have");
        if (!kindLevels.emplace(row->PropType, row->PropLevel).second) {
          throw ConfigTableError(name + " repeats level " + std::to_string(row->PropLevel) + " of card type " +
                                 std::to_string(row->PropType));
        }
      }
      // The ID must be unique across all types, including those that skip the level checks above.
      AddUnique(*_PropCardModels, row->PropId, row, name);
    });
  }
  return *_PropCardModels;
}

// Fills two indexes from one read: by task id, and by "type|subtype", so type 3 with subtype 12 is
// listed under "3|12". The separator keeps pairs such as 1, 12 and 11, 2 apart. Both maps are
// created together before the load, so whichever accessor comes first serves the other too, and
// both share the same row objects.
void CSVModelManager::InitTaskConfig() {
  _taskDictionary = std::make_shared<engine::OrderedMap<std::int32_t, std::shared_ptr<const TaskConfig>>>();
  _taskTypeConfigDictionary = std::make_shared<engine::OrderedMap<std::string, RowList<TaskConfig>>>();
  LoadTable(Joined(DEFAULT_CSV_PATH, "TaskInfo"), [this](const CSVTable& table, const CSVRecord& record) {
    auto row = Share(FeatureTableRows::LegacyTask(table, record));
    _taskDictionary->Set(row->task_id, row);
    (*_taskTypeConfigDictionary)[std::to_string(row->task_type) + "|" + std::to_string(row->task_subtype)].push_back(
        row);
  });
}

// The first call also fills the map behind TaskTypeConfigDictionary.
const engine::OrderedMap<std::int32_t, std::shared_ptr<const CSVModelManager::TaskConfig>>&
CSVModelManager::TaskDictionary() {
  if (!_taskDictionary) InitTaskConfig();
  return *_taskDictionary;
}

const engine::OrderedMap<std::string, CSVModelManager::RowList<CSVModelManager::TaskConfig>>&
CSVModelManager::TaskTypeConfigDictionary() {
  if (!_taskTypeConfigDictionary) InitTaskConfig();
  return *_taskTypeConfigDictionary;
}

const CSVModelManager::RowList<SpinDataModel>& CSVModelManager::SpinDataList() {
  if (Begin(spinDataList)) {
    LoadTable(Joined(DEFAULT_CSV_PATH, "slots"), [this](const CSVTable& table, const CSVRecord& record) {
      spinDataList->push_back(Share(FeatureTableRows::Spin(table, record)));
    });
  }
  return *spinDataList;
}

// Takes the scene's own folder, so the boosters can differ between scenes.
const CSVModelManager::RowList<BoosterModel>& CSVModelManager::BoosterInfoList() {
  if (Begin(boosterInfoList)) {
    LoadTable(csvPath + "BoosterInfo", [this](const CSVTable& table, const CSVRecord& record) {
      boosterInfoList->push_back(Share(FeatureTableRows::Booster(table, record)));
    });
  }
  return *boosterInfoList;
}

const CSVModelManager::RowList<EquipCompensationModel>& CSVModelManager::EquipCompensationModelList() {
  if (Begin(equipCompensationModelList)) {
    LoadTable(Joined(DEFAULT_CSV_PATH, "EquipCompensation"), [this](const CSVTable& table, const CSVRecord& record) {
      equipCompensationModelList->push_back(Share(FeatureTableRows::EquipCompensation(table, record)));
    });
  }
  return *equipCompensationModelList;
}

// Apart from "CultureInfo" and "Remark", each header is taken as a price column, so a new column
// needs no change here, but a new text column would have to be skipped by name. A table with those
// two columns and three others gives three prices per culture.
const engine::OrderedMap<std::string, CSVModelManager::CurrencyRow>& CSVModelManager::CurrencyLocalDic() {
  if (Begin(currencyLocalDic)) {
    LoadTable(Joined(DEFAULT_CSV_PATH, "CurrencyLocalization"), [this](const CSVTable& table, const CSVRecord& record) {
      CurrencyRow prices;
      for (const std::string& header : table.Headers()) {
        if (header == "CultureInfo" || header == "Remark") continue;
        const double price = ConvertUtil::Str2Double(record.GetField(header).value_or(""));
        // The keys are the headers themselves, so this refuses a table that has the same header
        // twice.
        AddUnique(prices, header, price, "column '" + header + "'");
      }
      // Without a "CultureInfo" column the key is an empty text for each row, and the second row
      // is refused as a repeat.
      const std::string culture = record.GetField("CultureInfo").value_or("");
      AddUnique(*currencyLocalDic, culture, std::move(prices), "culture '" + culture + "'");
    });
  }
  return *currencyLocalDic;
}

// The medal-system file replaces the scene's one, with no A/B step in between. The key is read
// separately from the row and is 1 when the level column is missing.
const engine::OrderedMap<std::int32_t, std::shared_ptr<const SpeedUpRewardCoinsModel>>&
CSVModelManager::SpeedUpRewardCoinsDic() {
  if (Begin(speedUpRewardCoinsDic)) {
    LoadTable(MedalPlus(csvPath + "SpeedUpRewardCoins", "SpeedUpRewardCoins"),
              [this](const CSVTable& table, const CSVRecord& record) {
                const std::int32_t level = BoardTableRows::KeyOf(table, record, "plane_level", 1);
                speedUpRewardCoinsDic->Set(level, Share(BoardTableRows::SpeedUpRewardCoins(table, record)));
              });
  }
  return *speedUpRewardCoinsDic;
}

// With the medal system off at the first request, no asset is read and the empty list is cached.
// Switching the system on later does not fill it for this manager.
const CSVModelManager::RowList<AirdropModel>& CSVModelManager::AirdropModelList() {
  if (Begin(airdropModelList)) {
    const std::string path = GetMedalSystemCsvPath("AirDropInfo", false);
    if (!path.empty()) {
      LoadTable(path, [this](const CSVTable& table, const CSVRecord& record) {
        airdropModelList->push_back(Share(FeatureTableRows::Airdrop(table, record)));
      });
    }
  }
  return *airdropModelList;
}

// The medal system must be on at the first request, since the path is empty otherwise.
const CSVModelManager::RowList<RewardInfo>& CSVModelManager::MedalRewardInfoList() {
  if (Begin(medalRewardInfoList)) {
    LoadTable(GetMedalSystemCsvPath("RewardInfo", false), [this](const CSVTable& table, const CSVRecord& record) {
      medalRewardInfoList->push_back(Share(FeatureTableRows::Reward(table, record)));
    });
  }
  return *medalRewardInfoList;
}

// Builds both medal task maps in one read, as InitTaskConfig does for the other tasks, and has the
// same need for the medal system to be on. The result of TryAdd is ignored, so a repeated task_ID
// is not an error, yet each such row still joins its "type|subtype" list.
void CSVModelManager::InitMSTaskConfig() {
  mSTaskInfoDic = std::make_shared<engine::OrderedMap<std::int32_t, std::shared_ptr<const MSTaskInfoModel>>>();
  mSTaskClassifiedInfoDic = std::make_shared<engine::OrderedMap<std::string, RowList<MSTaskInfoModel>>>();
  LoadTable(GetMedalSystemCsvPath("TaskInfo", false), [this](const CSVTable& table, const CSVRecord& record) {
    auto row = Share(FeatureTableRows::MSTask(table, record));
    mSTaskInfoDic->TryAdd(row->task_ID, row);
    (*mSTaskClassifiedInfoDic)[std::to_string(row->task_type) + "|" + std::to_string(row->task_subtype)].push_back(
        row);
  });
}

const engine::OrderedMap<std::int32_t, std::shared_ptr<const MSTaskInfoModel>>& CSVModelManager::MSTaskInfoDic() {
  if (!mSTaskInfoDic) InitMSTaskConfig();
  return *mSTaskInfoDic;
}

const engine::OrderedMap<std::string, CSVModelManager::RowList<MSTaskInfoModel>>&
CSVModelManager::MSTaskClassifiedInfoDic() {
  if (!mSTaskClassifiedInfoDic) InitMSTaskConfig();
  return *mSTaskClassifiedInfoDic;
}

// Also needs the medal system on at the first request. Repeated levels are tolerated rather than
// reported, because the result of TryAdd is not looked at.
const engine::OrderedMap<std::int32_t, std::shared_ptr<const MSTaskNeedPlaneModel>>&
CSVModelManager::MSTaskNeedPlaneDic() {
  if (Begin(mSTaskNeedPlaneDic)) {
    LoadTable(GetMedalSystemCsvPath("TaskNeedPlane", false), [this](const CSVTable& table, const CSVRecord& record) {
      const std::int32_t level = BoardTableRows::KeyOf(table, record, "plane_level", 0);
      mSTaskNeedPlaneDic->TryAdd(level, Share(FeatureTableRows::MSTaskNeedPlane(table, record)));
    });
  }
  return *mSTaskNeedPlaneDic;
}

// Loads in two stages: the rows are first collected with their ID and next_ID, and the chains are
// built once all are present, since a link can point to a row further down the file. If reading
// fails, the building is never reached and the cached map stays empty.
const engine::OrderedMap<std::int32_t, CSVModelManager::RowList<GuideStepModel>>& CSVModelManager::GuideStepModels() {
  if (Begin(guideSetpModels)) {
    const std::string path = Joined(DEFAULT_CSV_PATH, "Guide");
    std::vector<GuideChains::Row> rows;
    LoadTable(path, [&rows](const CSVTable& table, const CSVRecord& record) {
      GuideChains::Row row;
      row.id = BoardTableRows::KeyOf(table, record, "ID", 0);
      row.nextId = BoardTableRows::KeyOf(table, record, "next_ID", 0);
      row.step = Share(FeatureTableRows::GuideStep(table, record));
      rows.push_back(std::move(row));
    });
    // The chains are built outside LoadTable, so its error handling does not cover them. Fail is
    // called here to add the path; no line is given because a broken chain is found from the rows
    // as a whole.
    try {
      GuideChains::Build(rows, *guideSetpModels);
    } catch (const std::exception& error) {
      Fail(path, std::nullopt, "", error.what());
    }
  }
  return *guideSetpModels;
}

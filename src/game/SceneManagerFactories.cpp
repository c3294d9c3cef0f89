/*
 * Supplies the recipes by which a board's container makes its managers. Nothing is made while the
 * list is built: each recipe runs when the container calls it, and those with dependencies fetch
 * them from the current InstanceManager at that moment.
 */
#include "game/SceneManagerFactories.h"

#include "board/ExpManager.h"
#include "board/MakeUpTimeManager.h"
#include "board/MoneyManager.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "progression/EquipmentManager.h"
#include "progression/ExchangeStarManager.h"
#include "progression/PropManager.h"
#include "rewards/AirdropManager.h"
#include "rewards/FreeDiamondManager.h"
#include "rewards/FreeUpgradeManager.h"
#include "rewards/SpinDataManager.h"

namespace {
// For managers whose constructor takes no arguments; each call of the returned factory makes a new
// object.
template <typename T>
InstanceManager::Factory<T> Make() {
  return [] { return std::make_shared<T>(); };
}
}  // namespace

InstanceManager::ManagerFactories SceneManagerFactories::Defaults() {
  InstanceManager::ManagerFactories factories;
  factories.csvModelManager = Make<CSVModelManager>();
  factories.moneyDataManager = Make<MoneyManager>();
  // The table manager is looked up inside the lambda, not captured, so the factory uses the
  // current board's tables. It is dereferenced at once, so that slot must be filled before this
  // factory runs.
  factories.positionManager = [] {
    return std::make_shared<PositionManager>(*InstanceManager::Instance().CSVModelManager());
  };
  factories.expManager = [] { return std::make_shared<ExpManager>(*InstanceManager::Instance().CSVModelManager()); };
  factories.makeUpTimeManager = [] {
    return std::make_shared<MakeUpTimeManager>(*InstanceManager::Instance().CSVModelManager());
  };
  // Has the most dependencies: tables, positions, money and experience must all exist before the
  // user data is made.
  factories.userDataManager = [] {
    InstanceManager& board = InstanceManager::Instance();
    return std::make_shared<UserDataManager>(*board.CSVModelManager(), *board.PositionManager(),
                                             *board.MoneyDataManager(), *board.ExpManager());
  };
  factories.freeUpgradeManager = Make<FreeUpgradeManager>();
  factories.exchangeStarManager = Make<ExchangeStarManager>();
  factories.spinDataManager = Make<SpinDataManager>();
  factories.freeDiamondManager = Make<FreeDiamondManager>();
  factories.equipmentManager = [] {
    InstanceManager& board = InstanceManager::Instance();
    return std::make_shared<EquipmentManager>(*board.CSVModelManager(), *board.MoneyDataManager());
  };
  factories.propManager = [] { return std::make_shared<PropManager>(*InstanceManager::Instance().CSVModelManager()); };
  factories.airdropManager = Make<AirdropManager>();
  return factories;
}

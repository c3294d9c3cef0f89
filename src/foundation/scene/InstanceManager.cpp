/*
 * Keeps one container of managers per board and points at the current one, which the accessors
 * read. InitGameData looks the board up by level and event and reuses its container, or has Build
 * run the registered factories and stores the result. A table error on the way is told to the
 * player and rethrown. LoadPlayableAssets works on the current container, so it has to follow
 * InitGameData.
 */
#include "foundation/scene/InstanceManager.h"

#include "foundation/scene/BoardBuildFailure.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/ConfigTableError.h"
#include "foundation/tables/ConfigTableHooks.h"

namespace {

// Stores a new manager in its slot right after it is made, so the managers
// made after it find it.
template <typename T>
void MakeInto(std::shared_ptr<T>& slot, const InstanceManager::Factory<T>& factory) {
  // Without a factory the slot stays null, and the accessor then returns null.
  if (factory) slot = factory();
}

// A static inside a function exists from its first use, so the defaults can be set whatever the
// order in which other statics are initialised.
std::function<InstanceManager::ManagerFactories()>& DefaultFactories() {
  static std::function<InstanceManager::ManagerFactories()> defaults;
  return defaults;
}

}  // namespace

InstanceManager::ManagerFactories& InstanceManager::Factories() {
  // The initialiser runs once. Defaults set after the first call no longer reach this list, while
  // changes through the returned reference stay in force for later containers.
  static ManagerFactories factories = DefaultFactories() ? DefaultFactories()() : ManagerFactories{};
  return factories;
}

void InstanceManager::SetDefaultFactories(std::function<ManagerFactories()> defaults) {
  DefaultFactories() = std::move(defaults);
}

InstanceManager::InstanceManager() {
  // The hook looks the tables up on each call instead of holding a pointer, so it follows every
  // board switch and gives null while no board is current.
  ConfigTableHooks::Install([]() -> ::CSVModelManager* { return InstanceManager::Instance().CSVModelManager(); });
}

InstanceManager::BoardKey InstanceManager::BoardOf(LevelManager::LevelId level) {
  std::string event = NO_EVENT;
  // The main scene keeps "none" even during an event. With event "x" running, level_2 gives {2,
  // "x"} and level_1 still gives {1, "none"}.
  if (level != LevelManager::LevelId::level_1) {
    if (auto timed = LevelManager::CurrentTimedEventId()) event = *timed;
  }
  return {static_cast<int>(level), event};
}

void InstanceManager::InitGameData(LevelManager::LevelId level) {
  const BoardKey key = BoardOf(level);
  if (auto it = _managerMap.find(key); it != _managerMap.end()) {
    _curManagerContainer = it->second.get();
    return;
  }
  // Build makes the new container current before it is complete. If a factory throws, that
  // container is destroyed while unwinding, so both handlers put this pointer back or the current
  // one would dangle.
  ManagerContainer* previous = _curManagerContainer;
  try {
    // Moving the unique_ptr into the map does not move the container itself, so the pointer set in
    // Build stays valid.
    _managerMap.emplace(key, Build());
  } catch (const ConfigTableError& error) {
    // A shipped table that fails to load leaves the board dead: the game
    // cannot go on, and the player hears why.
    _curManagerContainer = previous;
    BoardBuildFailure::Tell(error);
    throw;
  } catch (...) {
    // A manager that fails to build leaves no half-built board current.
    _curManagerContainer = previous;
    throw;
  }
}

void InstanceManager::LoadPlayableAssets() {
  try {
    // Thrown inside the try, so a call before any board exists is told and rethrown just like a
    // damaged table.
    if (!_curManagerContainer) throw ConfigTableError("no board is built");
    _curManagerContainer->csvModelManager->LoadRequiredTables();
  } catch (const ConfigTableError& error) {
    BoardBuildFailure::Tell(error);
    throw;
  }
}

std::unique_ptr<InstanceManager::ManagerContainer> InstanceManager::Build() {
  auto container = std::make_unique<ManagerContainer>();
  _curManagerContainer = container.get();
  // The order of the calls below is the order of creation, and it differs from the field order of
  // the container. Moving one changes which managers its constructor can already find.
  const ManagerFactories& make = Factories();
  MakeInto(container->csvModelManager, make.csvModelManager);
  MakeInto(container->moneyDataManager, make.moneyDataManager);
  MakeInto(container->positionManager, make.positionManager);
  MakeInto(container->freeUpgradeManager, make.freeUpgradeManager);
  MakeInto(container->expManager, make.expManager);
  MakeInto(container->makeUpTimeManager, make.makeUpTimeManager);
  MakeInto(container->equipmentManager, make.equipmentManager);
  MakeInto(container->propManager, make.propManager);
  MakeInto(container->userDataManager, make.userDataManager);
  MakeInto(container->exchangeStarManager, make.exchangeStarManager);
  MakeInto(container->spinDataManager, make.spinDataManager);
  MakeInto(container->freeDiamondManager, make.freeDiamondManager);
  MakeInto(container->airdropManager, make.airdropManager);
  return container;
}

// The leading :: is needed because inside the class the accessor's name hides the manager class of
// the same name.
#define INSTANCE_MANAGER_ACCESSOR(Type, Accessor, field)                       \
  ::Type* InstanceManager::Accessor() const {                                  \
    return _curManagerContainer ? _curManagerContainer->field.get() : nullptr; \
  }
INSTANCE_MANAGER_ACCESSOR(CSVModelManager, CSVModelManager, csvModelManager)
INSTANCE_MANAGER_ACCESSOR(ExpManager, ExpManager, expManager)
INSTANCE_MANAGER_ACCESSOR(MakeUpTimeManager, MakeUpTimeManager, makeUpTimeManager)
INSTANCE_MANAGER_ACCESSOR(MoneyManager, MoneyDataManager, moneyDataManager)
INSTANCE_MANAGER_ACCESSOR(PositionManager, PositionManager, positionManager)
INSTANCE_MANAGER_ACCESSOR(UserDataManager, UserDataManager, userDataManager)
INSTANCE_MANAGER_ACCESSOR(FreeUpgradeManager, FreeUpgradeManager, freeUpgradeManager)
INSTANCE_MANAGER_ACCESSOR(ExchangeStarManager, ExchangeStarManager, exchangeStarManager)
INSTANCE_MANAGER_ACCESSOR(SpinDataManager, SpinDataManager, spinDataManager)
INSTANCE_MANAGER_ACCESSOR(FreeDiamondManager, FreeDiamondManager, freeDiamondManager)
INSTANCE_MANAGER_ACCESSOR(EquipmentManager, EquipmentManager, equipmentManager)
INSTANCE_MANAGER_ACCESSOR(PropManager, PropManager, propManager)
INSTANCE_MANAGER_ACCESSOR(AirdropManager, AirdropManager, airdropManager)
#undef INSTANCE_MANAGER_ACCESSOR

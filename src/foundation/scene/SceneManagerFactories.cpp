/*
 * Supplies the default factories for eight of a container's managers. The slots for experience,
 * make-up time, money, positions and user data stay empty here, so those managers are null unless
 * a factory is set elsewhere. The order of the assignments has no effect, since
 * InstanceManager::Build fixes the order of creation.
 */
#include "foundation/scene/SceneManagerFactories.h"

#include "foundation/tables/CSVModelManager.h"
#include "progression/EquipmentManager.h"
#include "progression/ExchangeStarManager.h"
#include "progression/PropManager.h"
#include "rewards/AirdropManager.h"
#include "rewards/FreeDiamondManager.h"
#include "rewards/FreeUpgradeManager.h"
#include "rewards/SpinDataManager.h"

namespace {
template <typename T>
InstanceManager::Factory<T> Make() {
  // Each call makes a fresh object, so boards never share a manager.
  return [] { return std::make_shared<T>(); };
}
}  // namespace

InstanceManager::ManagerFactories SceneManagerFactories::Defaults() {
  InstanceManager::ManagerFactories factories;
  factories.csvModelManager = Make<CSVModelManager>();
  factories.freeUpgradeManager = Make<FreeUpgradeManager>();
  factories.exchangeStarManager = Make<ExchangeStarManager>();
  factories.spinDataManager = Make<SpinDataManager>();
  factories.freeDiamondManager = Make<FreeDiamondManager>();
  factories.equipmentManager = Make<EquipmentManager>();
  factories.propManager = Make<PropManager>();
  factories.airdropManager = Make<AirdropManager>();
  return factories;
}

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "foundation/Singleton.h"
#include "foundation/scene/LevelManager.h"

class CSVModelManager;
class ExpManager;
class MakeUpTimeManager;
class MoneyManager;
class PositionManager;
class UserDataManager;
class FreeUpgradeManager;
class ExchangeStarManager;
class SpinDataManager;
class FreeDiamondManager;
class EquipmentManager;
class PropManager;
class AirdropManager;

// The data managers of each board (its configuration tables, coins, apron
// positions, experience, planes and the rest), one container per board, and
// the one of the board on screen. A board's container is built on its first
// entry and reused, with its managers' in-memory state, on every later entry
// for the rest of the process; none is ever dropped.
//
// A board is a level id and, for an event scene, the timed event running
// when it is entered (the same event the per-board save keys are prefixed
// with): a new timed event gets a fresh container, so its board never starts
// from the last event's in-memory state. The main scene is one board whatever
// event runs.
//
// Managers are made by the factories registered for them, in a fixed order,
// while the new container is already current: a manager's constructor finds
// those made before it (the tables first of all) and an empty slot for the
// rest. A manager without a registered factory stays empty.
class InstanceManager : public Singleton<InstanceManager> {
 public:
  // Owned by InstanceManager; fields in declaration order of the board.
  struct ManagerContainer {
    std::shared_ptr<::CSVModelManager> csvModelManager;
    std::shared_ptr<::ExpManager> expManager;
    std::shared_ptr<::MakeUpTimeManager> makeUpTimeManager;
    std::shared_ptr<::MoneyManager> moneyDataManager;
    std::shared_ptr<::PositionManager> positionManager;
    std::shared_ptr<::UserDataManager> userDataManager;
    std::shared_ptr<::FreeUpgradeManager> freeUpgradeManager;
    std::shared_ptr<::ExchangeStarManager> exchangeStarManager;
    std::shared_ptr<::SpinDataManager> spinDataManager;
    std::shared_ptr<::FreeDiamondManager> freeDiamondManager;
    std::shared_ptr<::EquipmentManager> equipmentManager;
    std::shared_ptr<::PropManager> propManager;
    std::shared_ptr<::AirdropManager> airdropManager;
  };

  // A board's identity: the level and the timed event ("none" outside one).
  using BoardKey = std::pair<int, std::string>;
  static constexpr const char* NO_EVENT = "none";

  template <typename T>
  using Factory = std::function<std::shared_ptr<T>()>;

  // How each manager of a new container is made.
  struct ManagerFactories {
    Factory<::CSVModelManager> csvModelManager;
    Factory<::ExpManager> expManager;
    Factory<::MakeUpTimeManager> makeUpTimeManager;
    Factory<::MoneyManager> moneyDataManager;
    Factory<::PositionManager> positionManager;
    Factory<::UserDataManager> userDataManager;
    Factory<::FreeUpgradeManager> freeUpgradeManager;
    Factory<::ExchangeStarManager> exchangeStarManager;
    Factory<::SpinDataManager> spinDataManager;
    Factory<::FreeDiamondManager> freeDiamondManager;
    Factory<::EquipmentManager> equipmentManager;
    Factory<::PropManager> propManager;
    Factory<::AirdropManager> airdropManager;
  };

  // The factories in force. They start as the list installed with
  // SetDefaultFactories (the game's own, installed as the game is put
  // together); tests replace single ones.
  static ManagerFactories& Factories();
  // The list Factories() starts from, read at its first call; none leaves
  // every slot empty.
  static void SetDefaultFactories(std::function<ManagerFactories()> defaults);

  // Makes the board of `level` current, building its container first when
  // it has none.
  void InitGameData(LevelManager::LevelId level);
  // The game's own start and scene switch, after InitGameData (through
  // BoardAssets, which adds the track's path): the current board loads now
  // every table it cannot play without (CSVModelManager::LoadRequiredTables),
  // so a damaged one stops the game as the board is built, told as such
  // (BoardBuildFailure), instead of failing each later use. Rethrows the
  // ConfigTableError.
  void LoadPlayableAssets();

  // The members of the current container; null before the first
  // InitGameData and for a manager not built (yet). Callers use them at once
  // and keep no pointer.
  ::CSVModelManager* CSVModelManager() const;
  ::ExpManager* ExpManager() const;
  ::MakeUpTimeManager* MakeUpTimeManager() const;
  ::MoneyManager* MoneyDataManager() const;
  ::PositionManager* PositionManager() const;
  ::UserDataManager* UserDataManager() const;
  ::FreeUpgradeManager* FreeUpgradeManager() const;
  ::ExchangeStarManager* ExchangeStarManager() const;
  ::SpinDataManager* SpinDataManager() const;
  ::FreeDiamondManager* FreeDiamondManager() const;
  ::EquipmentManager* EquipmentManager() const;
  ::PropManager* PropManager() const;
  ::AirdropManager* AirdropManager() const;

  const ManagerContainer* CurrentContainer() const { return _curManagerContainer; }
  std::size_t ContainerCount() const { return _managerMap.size(); }
  // The board InitGameData(level) would select now.
  static BoardKey BoardOf(LevelManager::LevelId level);

 private:
  friend class foundation::BasicSingleton<InstanceManager, foundation::GameSingletonFamily>;
  InstanceManager();

  std::unique_ptr<ManagerContainer> Build();

  std::map<BoardKey, std::unique_ptr<ManagerContainer>> _managerMap;
  ManagerContainer* _curManagerContainer = nullptr;
};

/*
 * Checks how InstanceManager builds the managers of a board and serves them. InitGameData makes a
 * container for the board of the given level, or takes back the one made earlier, and the getters
 * then answer from the current container. The fixture can swap the factories for ones that note
 * their names in a journal, which shows both the order of building and whether anything was built
 * at all. A board is known by its level number and an event id, so one event level can own several
 * containers.
 */
#include "foundation/scene/InstanceManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/BigNumber.h"
#include "board/GameStateManager.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "progression/EquipmentManager.h"
#include "progression/ExchangeStarManager.h"
#include "progression/PropManager.h"
#include "rewards/AirdropManager.h"
#include "rewards/FreeDiamondManager.h"
#include "rewards/FreeUpgradeManager.h"
#include "rewards/SpinDataManager.h"
#include "social/EventManager.h"

namespace {

using LevelId = LevelManager::LevelId;

// A headless game over the shipped assets with an in-memory save store and
// the four board scenes.
class InstanceManagerTest : public testing::Test {
 protected:
  InstanceManagerTest() {
    // Comes before the boot, so that what the boot reads or saves goes to memory and not to a
    // store file.
    engine::Prefs::UseMemory();
    for (const char* scene : {"MainScene", "SpaceEventScene", "WarEventScene", "RevolutionEventScene"}) {
      host.runtime().Scenes().Register(scene, [] {});
    }
    host.Boot("MainScene");
  }

  void EnterScene(const std::string& name) {
    host.runtime().Scenes().LoadSceneNow(name);
    LevelManager::Instance().GetCurrentLevel();
  }

  static void StartTimedEvent(const std::string& id) {
    auto event = std::make_shared<EventOutputModel>();
    event->EventId = id;
    event->Status = "ongoing";
    EventManager::Instance().HoldEventForTesting(RankType::Timed, event);
  }

  // Every known manager is made by a factory that writes its name into the
  // journal.
  void RecordConstruction() {
    // Taken by reference, so that the assignments reach the very factories InitGameData calls.
    auto& make = InstanceManager::Factories();
    make.csvModelManager = Recording<CSVModelManager>("CSVModelManager");
    make.freeUpgradeManager = Recording<FreeUpgradeManager>("FreeUpgradeManager");
    make.equipmentManager = RecordingEmpty<EquipmentManager>("EquipmentManager");
    make.propManager = RecordingEmpty<PropManager>("PropManager");
    make.exchangeStarManager = Recording<ExchangeStarManager>("ExchangeStarManager");
    make.spinDataManager = Recording<SpinDataManager>("SpinDataManager");
    make.freeDiamondManager = Recording<FreeDiamondManager>("FreeDiamondManager");
    make.airdropManager = Recording<AirdropManager>("AirdropManager");
    make.moneyDataManager = RecordingEmpty<MoneyManager>("MoneyManager");
    make.positionManager = RecordingEmpty<PositionManager>("PositionManager");
    make.expManager = RecordingEmpty<ExpManager>("ExpManager");
    make.userDataManager = RecordingEmpty<UserDataManager>("UserDataManager");
  }

  // Notes the turn of a manager that reads the board's planes and tables
  // (which this folder does not hold) and leaves its slot empty.
  template <typename T>
  InstanceManager::Factory<T> RecordingEmpty(std::string name) {
    // The name is captured by value because the factory outlives this call. The journal is reached
    // through the fixture, so the factory must not run once the test object is gone.
    return [this, name]() -> std::shared_ptr<T> {
      journal.push_back(name);
      return nullptr;
    };
  }

  template <typename T>
  InstanceManager::Factory<T> Recording(std::string name) {
    return [this, name] {
      journal.push_back(name);
      return std::make_shared<T>();
    };
  }

  engine::HeadlessHost host;
  std::vector<std::string> journal;
};

TEST_F(InstanceManagerTest, NothingIsServedBeforeTheFirstBoardIsEntered) {
  InstanceManager& instances = InstanceManager::Instance();
  // Without a current container the getters answer with null and do not throw, so early callers
  // have to check.
  EXPECT_EQ(instances.CSVModelManager(), nullptr);
  EXPECT_EQ(instances.FreeDiamondManager(), nullptr);
  EXPECT_EQ(instances.CurrentContainer(), nullptr);
}

TEST_F(InstanceManagerTest, ManagersAreMadeInTheBoardsOrderWithTheNewContainerAlreadyCurrent) {
  RecordConstruction();
  InstanceManager& instances = InstanceManager::Instance();
  // Both flags start with the value that fails the test, so a factory that never ran could not
  // pass for a good one.
  bool tablesSeen = false;
  bool laterManagerSeen = true;
  // Set after RecordConstruction, which would otherwise replace it. It notes its own name to keep
  // the journal whole, and asks the getters while the board is still being built.
  InstanceManager::Factories().freeUpgradeManager = [&] {
    journal.push_back("FreeUpgradeManager");
    tablesSeen = instances.CSVModelManager() != nullptr;
    laterManagerSeen = instances.FreeDiamondManager() != nullptr;
    return std::make_shared<FreeUpgradeManager>();
  };

  instances.InitGameData(LevelId::level_1);

  // This order is what a factory may rely on: FreeUpgradeManager is fourth and already sees the
  // tables made first, while FreeDiamondManager, the eleventh, is still null to it.
  EXPECT_EQ(journal, (std::vector<std::string>{"CSVModelManager", "MoneyManager", "PositionManager",
                                               "FreeUpgradeManager", "ExpManager", "EquipmentManager", "PropManager",
                                               "UserDataManager", "ExchangeStarManager", "SpinDataManager",
                                               "FreeDiamondManager", "AirdropManager"}));
  EXPECT_TRUE(tablesSeen);
  EXPECT_FALSE(laterManagerSeen);
  // A factory that returns null leaves its slot empty without stopping the rest: the last manager
  // in the order is still made.
  EXPECT_EQ(instances.UserDataManager(), nullptr);
  EXPECT_NE(instances.AirdropManager(), nullptr);
}

TEST_F(InstanceManagerTest, ALevelEnteredAgainGetsItsContainerBackWithItsState) {
  InstanceManager& instances = InstanceManager::Instance();
  instances.InitGameData(LevelId::level_1);
  FreeDiamondManager* mainOffer = instances.FreeDiamondManager();
  // A mark on the object itself: the war board must not show it, and the main board must still
  // have it on return.
  mainOffer->HasSyncTimeSuccess = true;

  EnterScene("WarEventScene");
  instances.InitGameData(LevelId::level_3);
  EXPECT_NE(instances.FreeDiamondManager(), mainOffer);
  EXPECT_FALSE(instances.FreeDiamondManager()->HasSyncTimeSuccess);

  EnterScene("MainScene");
  // The recording factories go in only now, so a single name in the journal would mean that the
  // main board was built anew.
  RecordConstruction();
  instances.InitGameData(LevelId::level_1);
  EXPECT_EQ(instances.FreeDiamondManager(), mainOffer);
  EXPECT_TRUE(instances.FreeDiamondManager()->HasSyncTimeSuccess);
  EXPECT_TRUE(journal.empty());
  // Three calls of InitGameData, but only two different boards.
  EXPECT_EQ(instances.ContainerCount(), 2u);
}

TEST_F(InstanceManagerTest, ANewTimedEventStartsAFreshEventBoardAndKeepsTheMainOne) {
  InstanceManager& instances = InstanceManager::Instance();
  StartTimedEvent("spring");
  instances.InitGameData(LevelId::level_1);
  SpinDataManager* mainSpin = instances.SpinDataManager();
  EnterScene("SpaceEventScene");
  instances.InitGameData(LevelId::level_2);
  SpinDataManager* springSpin = instances.SpinDataManager();

  // Scene and level stay the same and only the event id changes, which is enough for a new
  // container.
  StartTimedEvent("summer");
  instances.InitGameData(LevelId::level_2);
  SpinDataManager* summerSpin = instances.SpinDataManager();
  EnterScene("MainScene");
  instances.InitGameData(LevelId::level_1);

  EXPECT_NE(summerSpin, springSpin);
  EXPECT_EQ(instances.SpinDataManager(), mainSpin);
  // An event level takes the id of the running event, while level 1 keeps "none" even as summer
  // runs. That is why the main board's spin manager is the same object under both events.
  EXPECT_EQ(InstanceManager::BoardOf(LevelId::level_2), (InstanceManager::BoardKey{2, "summer"}));
  EXPECT_EQ(InstanceManager::BoardOf(LevelId::level_1), (InstanceManager::BoardKey{1, "none"}));
  // With no event held, an event level falls back to "none" as well.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, nullptr);
  EXPECT_EQ(InstanceManager::BoardOf(LevelId::level_4), (InstanceManager::BoardKey{4, "none"}));
}

TEST_F(InstanceManagerTest, AManagerThatFailsToBuildLeavesTheLastBoardCurrent) {
  InstanceManager& instances = InstanceManager::Instance();
  instances.InitGameData(LevelId::level_1);
  const auto* mainBoard = instances.CurrentContainer();
  // PropManager comes seventh in the building order, so the new board is already partly made when
  // this throws.
  InstanceManager::Factories().propManager = []() -> std::shared_ptr<PropManager> {
    throw std::runtime_error("broken card table");
  };

  EnterScene("WarEventScene");
  EXPECT_THROW(instances.InitGameData(LevelId::level_3), std::runtime_error);

  // The new container is current while it is being built, so a failure has to bring the earlier
  // one back. The count of one shows that the half-built board is not kept for a later visit
  // either.
  EXPECT_EQ(instances.CurrentContainer(), mainBoard);
  EXPECT_EQ(instances.ContainerCount(), 1u);
}

TEST_F(InstanceManagerTest, TopPlaneLevelAndUnitSuffixesComeFromTheBoardsTables) {
  InstanceManager& instances = InstanceManager::Instance();
  // With no board there are no tables to count planes in, and the call throws rather than answer
  // with a made-up level.
  EXPECT_THROW(GameStateManager::Instance().MaxPlaneLevel(), std::logic_error);
  // Before any board is built, amounts are shown with the built-in suffixes.
  EXPECT_EQ(BigNumber(1500, 1).ToString(), "1,500K");
  EXPECT_EQ(BigNumber(1, 5).GetDanWei(), "aa");

  instances.InitGameData(LevelId::level_1);
  const int mainTop = GameStateManager::Instance().MaxPlaneLevel();
  EXPECT_EQ(mainTop, static_cast<int>(instances.CSVModelManager()->PlaneInfoList().size()));
  // Units count from 1 and the list from 0, so unit 1 is the first row of the board's table.
  EXPECT_EQ(BigNumber(1.0, 1).GetDanWei(), instances.CSVModelManager()->UnitsList()[0]->Units());

  EnterScene("SpaceEventScene");
  instances.InitGameData(LevelId::level_2);
  EXPECT_EQ(GameStateManager::Instance().MaxPlaneLevel(),
            static_cast<int>(instances.CSVModelManager()->PlaneInfoList().size()));
  // Shows that the level follows the current board and is not held over from the first one. It
  // needs shipped tables of different lengths: giving both boards equally many planes would fail
  // this line.
  EXPECT_NE(GameStateManager::Instance().MaxPlaneLevel(), mainTop);
}

}  // namespace

/*
 * Checks that a pause puts coins and leave time into the store before the process can die: coins
 * are added, the game is paused, the store is reloaded as after a kill, and the saved texts are
 * compared.
 */
#include "rewards/OfflineMoneyManager.h"

#include <gtest/gtest.h>

#include "board/MoneyManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"

namespace {

// The game's main board on the shipped tables, with the offline-earnings
// component in its scene.
class OfflineMoneyManagerTest : public testing::Test {
 protected:
  OfflineMoneyManagerTest() {
    // Comes before the boot so that the game starts on the in-memory store.
    engine::Prefs::UseMemory();
    host.runtime().Scenes().Register("MainScene", [] {});
    host.Boot("MainScene");
    LevelManager::Instance().GetCurrentLevel();
    InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
    engine::GameObject::Create("OfflineMoney")->AddComponent<OfflineMoneyManager>();
  }

  engine::HeadlessHost host;
};

TEST_F(OfflineMoneyManagerTest, APauseSavesTheCoinsTheLedgerHeldBack) {
  host.RunFor(2.0);
  MoneyManager& coins = *InstanceManager::Instance().MoneyDataManager();
  coins.AddUserMoney(BigNumber(10.0, 0), false);
  coins.AddUserMoney(BigNumber(5.0, 0), false);

  host.runtime().Pause();
  engine::Prefs::SimulateKillAndRestart();

  // 20000 is a new board's balance; the two additions bring it to 20015.
  EXPECT_EQ(NativeDataManager::Instance().CurrentUserMoney(), R"({"number":20015.0,"units":0})");
  EXPECT_FALSE(NativeDataManager::Instance().UserLeaveGameTime().empty());
}

}  // namespace

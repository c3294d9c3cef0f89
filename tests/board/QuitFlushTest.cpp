#include <gtest/gtest.h>

#include <string>

#include "BoardViewFixture.h"
#include "board/MoneyManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"

namespace {

using board_view_testing::BoardViewFixture;

// Earns coins as the game quits, after the leave-time save: the coin ledger
// holds such gains back (it writes at most once a second) until a flush
// asks for them.
class QuitTimeEarner final : public engine::Component {
 public:
  void OnApplicationQuit() override {
    MoneyManager& money = *InstanceManager::Instance().MoneyDataManager();
    money.AddUserMoney(BigNumber(300.0, 0), false);
    money.AddUserMoney(BigNumber(400.0, 0), false);
  }
};

class QuitFlush : public BoardViewFixture {};

TEST_F(QuitFlush, CoinsGainedAfterTheLeaveTimeSaveSurviveAnOrderlyQuit) {
  NativeDataManager::Instance().SetCurrentUserMoney(R"({"number":10000.0,"units":0})");
  StartGame();
  engine::GameObject::Create("QuitTimeEarner")->AddComponent<QuitTimeEarner>();
  host.Step();

  host.Quit();

  engine::Prefs::SimulateKillAndRestart();
  const std::string saved = NativeDataManager::Instance().CurrentUserMoney();
  EXPECT_DOUBLE_EQ(BigNumber::FromJson(engine::JsonText::Parse(saved)).FixNumber(), 10700.0) << saved;
}

}  // namespace

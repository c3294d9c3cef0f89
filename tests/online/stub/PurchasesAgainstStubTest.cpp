// The game's purchases over the simulated store, signed in for real against
// the stub backend running in this process.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "StubControl.h"
#include "board/CurrencyManager.h"
#include "game/GameManager.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "engine/json/JsonText.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkReachability.h"
#include "engine/resource/DataFolder.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/scene/InstanceManager.h"
#include "online/BackendSettings.h"
#include "online/DeviceCommonInfoEditor.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "engine/host/SystemScreens.h"
#include "platform/store/SimulatedStore.h"
#include "platform/store/StoreState.h"
#include "rewards/PendingRewardLedger.h"
#include "store/PurchaseDataManager.h"
#include "stub-backend/StubBackend.h"
#include "support/PurchaseTesting.h"
#include "support/StartupFixture.h"
#include "support/TempDir.h"

namespace {

using platform::SimulatedStore;
using testing_support::PurchaseTesting;

const std::string kPrefix = "com.tarrowapp.x83kd2.";

class PurchasesAgainstStubTest : public testing_support::StartupFixture {
 protected:
  PurchasesAgainstStubTest() {
    engine::DataFolder::SetRoot(data.Path());
    const std::filesystem::path config = std::filesystem::current_path() / "assets/Config";
    stub_backend::StubOptions options;
    options.port = 0;
    options.fixturesDir = (std::filesystem::current_path() / "tools/stub-backend/fixtures").string();
    options.appConfigFile = (config / "app_config.ini").string();
    options.log = [](const std::string&) {};
    stub = std::make_unique<stub_backend::StubBackend>(options);
    stub->Start();
    BackendSettings::UseLocalPeer(stub->Address());
    engine::HttpClient::UseTransport(std::make_shared<engine::CurlHttpTransport>());
    engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
    OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(std::make_shared<OrvoNetwork::DeviceCommonInfoEditor>());
    GameManager::SetLoginClient(nullptr);
  }
  ~PurchasesAgainstStubTest() override {
    SimulatedStore::SimulateKill();
    OrvoNetwork::OrvoDeviceCommonInfoFetcher::Use(nullptr);
    engine::NetworkReachability::SetOverride(std::nullopt);
    if (stub) stub->Stop();
  }

  // Steps frames, with a little wall time for the transport's thread, until
  // `done` holds, for at most a minute of wall time.
  bool StepUntil(const std::function<bool()>& done) { return testing_support::StepUntil(host, done); }

  // Signed in at the stub, its configuration applied and the store started.
  void StartGame() {
    Boot();
    ASSERT_TRUE(StepUntil([] { return PurchaseDataManager::Instance().Initialized(); })) << "sign-in and store start";
    ASSERT_FALSE(CommonDataManager::Instance().UserID().empty());
  }

  std::size_t CheckIns() {
    const auto answer = testing_support::StubControl(host, stub->Address(), "/stub/check_ins");
    return answer ? (*answer)["check_ins"].size() : 0;
  }

  static int Diamonds() { return CurrencyManager::Instance().DiamondCount(); }
  static std::size_t FreeCells() { return InstanceManager::Instance().PositionManager()->EmptyPositionList().size(); }

  testing_support::TempDir data;
  std::unique_ptr<stub_backend::StubBackend> stub;
};

TEST_F(PurchasesAgainstStubTest, APackAnOfferAndNoAdsSurviveAKillBetweenGrantAndCompletion) {
  StartGame();
  const int start = Diamonds();
  PurchaseTesting::Buy(host, kPrefix + "gems.200", SimulatedStore::kBuy);
  EXPECT_EQ(Diamonds(), start + 200);

  // The offer is granted and on disk; the app dies before the store notes
  // its finish, and before the player collects the offer's windows.
  SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {SimulatedStore::kBuy, 2.0});
  PurchaseDataManager::Instance().OnPurchaseClicked(kPrefix + "limitedoffer7.99");
  host.Step(1);
  const auto unfinished = engine::DataFolder::Read(platform::StoreState::kFile);
  ASSERT_TRUE(unfinished);
  host.Step(6);
  ASSERT_EQ(PendingRewardLedger::Instance().Records().size(), 2u) << "the diamonds and the time warp";
  ASSERT_TRUE(engine::DataFolder::WriteAtomic(platform::StoreState::kFile, *unfinished));
  PurchaseTesting::Restart(host);
  EXPECT_EQ(Diamonds(), start + 200 + 600) << "the offer's diamonds, once";
  EXPECT_TRUE(SimulatedStore::Instance().State().unfinished.empty()) << "the redelivery was finished, not granted";

  PurchaseTesting::Buy(host, kPrefix + "noads", SimulatedStore::kBuy);
  EXPECT_TRUE(PurchaseDataManager::Instance().NOAds());
  PurchaseTesting::Restart(host);
  EXPECT_EQ(Diamonds(), start + 800);
  EXPECT_TRUE(PurchaseDataManager::Instance().NOAds());
}

TEST_F(PurchasesAgainstStubTest, TheStoresSubscriptionMakesAVipAtTheNextStartUntilItsCancelledWeekEnds) {
  StartGame();
  const std::size_t cells = FreeCells();
  PurchaseTesting::Buy(host, kPrefix + "vip.weekly", SimulatedStore::kBuy);
  ASSERT_TRUE(PurchaseDataManager::Instance().IsVip());
  ASSERT_TRUE(StepUntil([&] { return CheckIns() == 1; })) << "the membership's first check-in";
  ASSERT_TRUE(StepUntil([] { return !PendingRewardLedger::Instance().Records().empty(); })) << "its 10 diamonds";

  // The game's save forgets the membership (as on a new device); the store
  // still holds the subscription.
  CommonDataManager::Instance().SetIsVip(false);
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  const int diamonds = Diamonds();
  PurchaseTesting::Restart(host);
  EXPECT_EQ(Diamonds(), diamonds + 10) << "the check-in reward left behind, paid once";
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip());
  EXPECT_EQ(FreeCells(), cells + 2) << "the member's apron cells";
  EXPECT_FLOAT_EQ(PurchaseDataManager::Instance().VipBonusModel().PlaneSpeedMultiplier, 1.5f);
  // The new membership checks in again: the stub pays once a UTC day.
  host.Step(60);
  EXPECT_EQ(CheckIns(), 1u);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());

  // Cancelled in the account panel: still a member to the end of the week.
  SimulatedStore::Script(SimulatedStore::kAccountPanel, {"cancel:" + kPrefix + "vip.weekly", 1.0});
  engine::SystemScreens::PressAccountKey();
  host.Step(2);
  PurchaseTesting::Restart(host);
  host.RunFor(4.0);
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip());
  clock->SetUtcMillis(clock->UtcMillis() + 8LL * 24 * 3600 * 1000);
  PurchaseTesting::Restart(host);
  host.RunFor(PurchaseDataManager::kMembershipEndDelaySeconds + 0.5);
  EXPECT_FALSE(PurchaseDataManager::Instance().IsVip());
  EXPECT_EQ(FreeCells(), cells);
}

}  // namespace

/*
 * Drives the game's purchase path from a tap on a product to the granted reward, over a simulated
 * store. StartGame boots until the purchase handler is ready. A purchase then arrives through the
 * scripted sheet, through a receipt passed straight to ProcessPurchase, or from a saved pending
 * record. The tests read the diamond count, the notifications gathered in `heard` and the store's
 * unfinished list. Restart boots again on the saved state, which is how they show that a grant
 * reached the disk and is not paid twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/crypto/Base64.h"
#include "engine/host/SystemScreens.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/resource/DataFolder.h"
#include "engine/resource/Resources.h"
#include "foundation/save/CommonDataManager.h"
#include "ui/ToastModel.h"
#include "ui/ToastConst.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/Client.h"
#include "online/EventLogger.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/store/SimulatedStore.h"
#include "rewards/PendingRewardLedger.h"
#include "platform/store/StoreReceipt.h"
#include "platform/store/StoreState.h"
#include "store/OrvoCommonPurchaseHandler.h"
#include "store/OrvoPurchaseIOSHandler.h"
#include "store/PurchaseDataManager.h"
#include "support/PurchaseTesting.h"
#include "support/StartupFixture.h"
#include "support/TempDir.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

using engine::SystemScreens;
using platform::PurchaseProcessingResult;
using platform::SimulatedStore;

namespace {

// Shared start of the product ids used here, except the super VIP subscription, whose test spells
// its id out.
constexpr const char* kPrefix = "com.tarrowapp.x83kd2.";
const std::string kGems30 = std::string(kPrefix) + "gems.30";
const std::string kNoAds = std::string(kPrefix) + "noads";
const std::string kVip = std::string(kPrefix) + "vip.weekly";

// The game with its real purchase flow over the simulated store, its state
// in a data folder of the test's own.
class PurchaseFlowTest : public testing_support::StartupFixture {
 protected:
  // `data` is already constructed when this body runs, so the folder root can point at it before a
  // test boots the game.
  PurchaseFlowTest() {
    engine::DataFolder::SetRoot(data.Path());
    auto& bus = Varkel::NotificationController::Instance();
    for (std::uint32_t id : {NotifyConst::CMD_PURCHASE_DIAMOND_ITEM, NotifyConst::CMD_PURCHSE_SUCCESS,
                             NotifyConst::CMD_PURCHASE_CANCEL, NotifyConst::CMD_PURCHASE_FALI,
                             NotifyConst::CMD_PURCHASED_REMOVE_ADS, NotifyConst::CMD_CLOSE_SPECIAL_OFFER_ITEM}) {
      // One handler per id, with the id captured by value because the loop variable is gone when a
      // notification arrives. `heard` thus keeps the ids in the order they were sent, repeats
      // included.
      bus.RegisterNotify(id, Varkel::NotificationDelegate([this, id](const Varkel::Notification&) { heard.push_back(id); }));
    }
  }
  // The destructor body runs before the members are destroyed, so the store is killed while its
  // data folder still exists.
  ~PurchaseFlowTest() override { SimulatedStore::SimulateKill(); }

  // Boots the game; the sign-in fails, so purchases start with the saved
  // configuration.
  void StartGame(const std::string& iapConfig = testing_support::PurchaseTesting::StubIapConfig()) {
    // Saved before Boot, because purchases fall back on this configuration once the sign-in has
    // failed.
    CommonDataManager::Instance().SetIapConfig(iapConfig);
    Boot();
    host.Step(2);
    signIn.Fail();
    // The store answers its start request some frames after the sign-in fails, so the frames have
    // to run before IsInit is checked.
    host.Step(8);
    ASSERT_TRUE(OrvoPurchase::OrvoCommonPurchaseHandler::Instance().IsInit());
    // Drops what the start-up itself sent, so a test can compare `heard` with the exact list its
    // own purchase causes.
    heard.clear();
  }

  // With no argument the next start is given no new configuration. A test passes one to change
  // what the game sells between two runs.
  void Restart(const std::optional<std::string>& iapConfig = std::nullopt) {
    testing_support::PurchaseTesting::Restart(host, iapConfig);
  }
  // `button` is the answer scripted for the purchase sheet, and `frames` is passed on to the
  // shared helper.
  void Buy(const std::string& productId, const std::string& button, int frames = 6) {
    testing_support::PurchaseTesting::Buy(host, productId, button, frames);
  }
  static int Diamonds() { return CurrencyManager::Instance().DiamondCount(); }
  // The default package is the one the receipt check accepts; a test passes another to have the
  // receipt refused.
  static std::shared_ptr<platform::Product> Signed(const std::string& productId, platform::ProductType type,
                                                   const std::string& orderId,
                                                   const std::string& package = "com.skyportmerge.desktop") {
    return testing_support::PurchaseTesting::Signed(productId, type, orderId, package);
  }
  static std::string StubIapConfig() { return testing_support::PurchaseTesting::StubIapConfig(); }

  testing_support::TempDir data;
  // Notification ids in sending order. Tests clear it before the step they want to look at alone.
  std::vector<std::uint32_t> heard;
};

using N = NotifyConst;

// Checks the grant, the notifications and the store's finish in one run, then again from disk
// after a restart.
TEST_F(PurchaseFlowTest, ADiamondPackBoughtOnTheSheetIsPaidAndOnDiskBeforeTheStoreFinishesIt) {
  StartGame();
  const int before = Diamonds();
  Buy(kGems30, SimulatedStore::kBuy);
  // Comparing whole vectors fixes both the order and the number of notifications: success is
  // expected twice, after the diamond item's own id.
  EXPECT_EQ(heard, (std::vector<std::uint32_t>{N::CMD_PURCHASE_DIAMOND_ITEM, N::CMD_PURCHSE_SUCCESS,
                                               N::CMD_PURCHSE_SUCCESS}));
  EXPECT_EQ(Diamonds(), before + 30);
  EXPECT_TRUE(SimulatedStore::Instance().State().unfinished.empty());
  EXPECT_TRUE(PurchaseDataManager::Instance().UnHandledProductList().empty());
  std::vector<std::string> attribution;
  for (const auto& event : platform::AttributionSdk::Received().richEvents) attribution.push_back(event.name);
  // Counted rather than searched for, so a second "iap_user" event for the same purchase fails as
  // well.
  EXPECT_EQ(std::count(attribution.begin(), attribution.end(), "iap_user"), 1) << "the first purchase ever";
  // Nothing flushed since: the grant reached the disk before "complete".
  Restart();
  EXPECT_EQ(Diamonds(), before + 30);
}

// The app dies once the sheet has been paid: before the delivery, or after
// the grant's flush but before the store noted the finish.
class PurchaseKillTest : public PurchaseFlowTest, public testing::WithParamInterface<bool> {};

// With false the kill comes while the delivery is still on its way; with true it comes after the
// grant was saved. Either way the next start must end at 30 diamonds more, not 0 and not 60.
TEST_P(PurchaseKillTest, APurchaseKilledAroundItsGrantIsPaidExactlyOnce) {
  const bool afterFlush = GetParam();
  StartGame();
  const int before = Diamonds();
  // Scripts the sheet and clicks by hand instead of using Buy, whose six default frames would
  // carry the purchase past the point where the kill has to happen.
  SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {SimulatedStore::kBuy, 2.0});
  PurchaseDataManager::Instance().OnPurchaseClicked(kGems30);
  host.Step(1);  // paid on the sheet; the delivery is on its way
  // The store's file as it stands between payment and delivery. It is put back below to undo the
  // store's record of the finish.
  const auto storeFile = engine::DataFolder::Read(platform::StoreState::kFile);
  ASSERT_TRUE(storeFile);
  if (afterFlush) {
    // These frames deliver the purchase and save the grant. With the old store file back, the
    // store still holds the purchase as unfinished, so only the game's own saved state can prevent
    // a second grant.
    host.Step(6);
    ASSERT_EQ(Diamonds(), before + 30);
    // The store's own note of the finish never reached its disk.
    ASSERT_TRUE(engine::DataFolder::WriteAtomic(platform::StoreState::kFile, *storeFile));
  }
  Restart();
  EXPECT_EQ(Diamonds(), before + 30);
  EXPECT_TRUE(SimulatedStore::Instance().State().unfinished.empty());
  // A second start shows that the first one saved its result: a purchase still open, or a grant
  // not noted, would change the count here.
  Restart();
  EXPECT_EQ(Diamonds(), before + 30);
}

// Bool() runs the test with false and with true, the two kill points.
INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheFlush, PurchaseKillTest, testing::Bool());

// Each case must leave the diamond count alone and send exactly the listed notifications. The
// cases share one game and one store, so the payment put off in the third case is still due when
// the loop ends.
TEST_F(PurchaseFlowTest, PurchasesThatFailOrAreRefusedGrantNothingAndSayWhy) {
  StartGame();
  auto& wrapper = OrvoPurchase::OrvoCommonPurchaseHandler::Instance();
  const std::string granted = "GPA.granted-1";
  // An order granted before (the list is what a grant leaves).
  CommonDataManager::Instance().SetGrantedStoreOrders(R"([")" + granted + R"("])");
  // A case with `act` goes through the sheet and has no `answer`. A case with a null `act` is
  // delivered by hand and must set `answer`, since the loop dereferences it.
  const struct {
    const char* name;
    std::function<void()> act;
    std::vector<std::uint32_t> notifications;
    std::optional<PurchaseProcessingResult> answer;
  } cases[] = {
      {"cancelled on the sheet", [&] { Buy(kGems30, SimulatedStore::kCancel); }, {N::CMD_PURCHASE_CANCEL}, {}},
      {"payment declined", [&] { Buy(kGems30, SimulatedStore::kDecline); }, {N::CMD_PURCHASE_CANCEL}, {}},
      {"pay later (for now)", [&] { Buy(kGems30, SimulatedStore::kPayLater); }, {N::CMD_PURCHASE_CANCEL}, {}},
      {"a product nobody sells", [&] { Buy("com.tarrowapp.x83kd2.nothing", SimulatedStore::kBuy); },
       {N::CMD_PURCHASE_FALI}, {}},
      {"a forged signature", nullptr, {N::CMD_PURCHASE_FALI}, PurchaseProcessingResult::Complete},
      {"another package", nullptr, {N::CMD_PURCHASE_FALI}, PurchaseProcessingResult::Complete},
      {"another product's receipt", nullptr, {N::CMD_PURCHASE_FALI}, PurchaseProcessingResult::Complete},
      {"an order granted before", nullptr, {}, PurchaseProcessingResult::Complete},
  };
  // Chooses the product by the case's name, so the texts here and in the table must stay the same.
  // A name that matches none of the branches gets the order granted before.
  auto deliver = [&](const std::string& name) {
    std::shared_ptr<platform::Product> product;
    if (name == "a forged signature") {
      product = Signed(kGems30, platform::ProductType::Consumable, "GPA.forged");
      // The receipt is JSON text nested in JSON text: "Payload" is a string that parses to an
      // object, whose "json" is again a string holding the order. Each layer has to be parsed,
      // changed and written back in turn.
      auto receipt = engine::JsonText::Parse(product->receipt);
      auto payload = engine::JsonText::Parse(receipt["Payload"].get<std::string>());
      std::string data = payload["json"];
      // Swaps ten characters for ten, "GPA.forged" for "GPA.forgeD". The signature beside it is
      // left as it was, so it no longer fits the signed text.
      data.replace(data.find("GPA.forged"), 10, "GPA.forgeD");
      payload["json"] = data;
      receipt["Payload"] = engine::JsonText::Write(payload);
      product->receipt = engine::JsonText::Write(receipt);
    } else if (name == "another package") {
      product = Signed(kGems30, platform::ProductType::Consumable, "GPA.other", "com.someone.else");
    } else if (name == "another product's receipt") {
      product = Signed(std::string(kPrefix) + "gems.5400", platform::ProductType::Consumable, "GPA.big");
      // Changed after signing: the receipt still speaks of the 5400 pack while the product claims
      // to be the 30 pack.
      product->definition.id = kGems30;
    } else {
      // Correctly signed, but its order id is in the granted list saved above, so it is answered
      // Complete without a grant or a notification.
      product = Signed(kGems30, platform::ProductType::Consumable, granted);
    }
    return wrapper.ProcessPurchase(product);
  };
  // Created before the loop so that it holds the log entries of every case.
  engine::LogCapture refusals;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    const int before = Diamonds();
    if (c.act) {
      c.act();
    } else {
      EXPECT_EQ(deliver(c.name), *c.answer);
    }
    EXPECT_EQ(heard, c.notifications);
    EXPECT_EQ(Diamonds(), before);
  }
  // The refusals are logged with their reason and never with the receipt.
  EXPECT_TRUE(refusals.Contains(engine::LogType::Error, "signature does not match"));
  EXPECT_TRUE(refusals.Contains(engine::LogType::Error, "com.someone.else"));
  // "Payload" is a key of the receipt's outer JSON, so a message that quoted the whole receipt
  // would contain it.
  for (const auto& entry : refusals.Entries()) EXPECT_EQ(entry.message.find("Payload"), std::string::npos);

  // The purchase paid later arrives and is granted once.
  const int before = Diamonds();
  // Runs one second past the deferred payment's delay. `before` was read after the loop, so the 30
  // can only come from the purchase put off there.
  host.RunFor(SimulatedStore::kDeferredPaymentSeconds + 1.0);
  EXPECT_EQ(Diamonds(), before + 30);
}

// The sheet's ways out that are not the player's own "Cancel" say what
// happened: a declined payment bought nothing, one paid later still comes.
TEST_F(PurchaseFlowTest, ADeclinedOrLaterPaymentTellsThePlayerACancelSaysNothing) {
  std::vector<std::string> toasts;
  // The handler receives each request to show the toast window. The cast leaves out data that is
  // not a ToastModel.
  GameUIUtils::SetShowRequestHandler(Varkel::WindowID::WindowID_ToastView, [&toasts](const auto& data) {
    if (auto* toast = dynamic_cast<const ToastModel*>(data.get())) toasts.push_back(toast->ToastStr);
  });
  StartGame();
  const struct {
    const char* button;
    std::vector<std::string> told;
  } cases[] = {{SimulatedStore::kCancel, {}},
               {SimulatedStore::kDecline, {ToastConst::PAYMENT_DECLINED}},
               {SimulatedStore::kPayLater, {ToastConst::PAYMENT_PENDING}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    toasts.clear();
    Buy(kGems30, c.button);
    EXPECT_EQ(toasts, c.told);
  }
  // The handler holds a reference to the local `toasts`, so it must be removed before the test
  // returns.
  GameUIUtils::SetShowRequestHandler(Varkel::WindowID::WindowID_ToastView, nullptr);
}

// Does not use StartGame, which waits until the store has started. `heard` is not cleared either,
// so the failure must be the only notification since the fixture was built.
TEST_F(PurchaseFlowTest, ARequestBeforeTheStoreStartedFails) {
  CommonDataManager::Instance().SetIapConfig(StubIapConfig());
  Boot();
  host.Step(2);
  signIn.Fail();  // the store is asked to start; it answers on a later frame
  ASSERT_FALSE(OrvoPurchase::OrvoCommonPurchaseHandler::Instance().IsInit());
  PurchaseDataManager::Instance().OnPurchaseClicked(kGems30);
  host.Step(2);
  EXPECT_EQ(heard, std::vector<std::uint32_t>{N::CMD_PURCHASE_FALI});
}

// A paid purchase whose product is not in the current configuration must stay open in the store
// rather than be finished without a grant.
TEST_F(PurchaseFlowTest, APurchaseWithoutARowWaitsForAConfigurationThatSellsIt) {
  StartGame();
  const int before = Diamonds();
  Buy(kGems30, SimulatedStore::kPayLater);
  // The next start sells no diamond packs; the payment arrives then.
  auto config = engine::JsonText::Parse(StubIapConfig());
  config["consumable_product"] = engine::Json::array();
  heard.clear();
  Restart(engine::JsonText::Write(config));
  EXPECT_EQ(Diamonds(), before);
  // Still unfinished, so the store can deliver it again at the next start, when the product is
  // back on sale.
  EXPECT_EQ(SimulatedStore::Instance().State().unfinished.size(), 1u);
  Restart(StubIapConfig());
  EXPECT_EQ(Diamonds(), before + 30);
  // Shows that the late grant was saved and the purchase finished: the count stays at 30 more.
  Restart();
  EXPECT_EQ(Diamonds(), before + 30);
}

// Checks the flag, its saved mark and the store's refusal to sell an owned product again.
TEST_F(PurchaseFlowTest, TheNoAdsProductIsSetForGoodAndRestoredWithoutASecondGrant) {
  StartGame();
  Buy(kNoAds, SimulatedStore::kBuy);
  EXPECT_TRUE(PurchaseDataManager::Instance().NOAds());
  EXPECT_EQ(heard, (std::vector<std::uint32_t>{N::CMD_PURCHASED_REMOVE_ADS, N::CMD_PURCHSE_SUCCESS}));
  // The product id itself is the preference key, and 1 marks it as bought.
  EXPECT_EQ(engine::Prefs::Instance().GetInt(kNoAds, 0), 1) << "the mark in the plain preference store";
  heard.clear();
  Buy(kNoAds, SimulatedStore::kBuy);
  EXPECT_EQ(heard, std::vector<std::uint32_t>{N::CMD_PURCHASE_CANCEL}) << "owned: the store refuses a second sale";
}

// Two different orders for the same product must not be taken for one another: 2 x 30 gives 60
// diamonds.
TEST_F(PurchaseFlowTest, TwoPendingRecordsOfOneProductAreEachGrantedOnce) {
  StartGame();
  const int before = Diamonds();
  PurchaseDataManager& purchases = PurchaseDataManager::Instance();
  auto row = purchases.DiamondPurchaseItems().front();
  // The records below are signed for kGems30, so the row taken from the configuration has to be
  // that product.
  ASSERT_EQ(row->product_id, kGems30);
  const auto older = Signed(kGems30, platform::ProductType::Consumable, "GPA.older");
  const auto newer = Signed(kGems30, platform::ProductType::Consumable, "GPA.newer");
  purchases.AddIapRecord(older, row);
  purchases.AddIapRecord(newer, row);
  // Only the newer order is passed in, yet both pending records are granted and leave the list.
  OrvoNetwork::Client::CompletePurchase(row, newer);
  EXPECT_EQ(Diamonds(), before + 60);
  EXPECT_TRUE(purchases.UnHandledProductList().empty());
  EXPECT_TRUE(purchases.IsOrderGranted("GPA.older"));
  EXPECT_TRUE(purchases.IsOrderGranted("GPA.newer"));
}

// The record is written directly, with no sale in the simulated store, so the grant at the next
// start can only come from the game's own pending list.
TEST_F(PurchaseFlowTest, ARecordLeftPendingByAKillIsCompletedOnceAtTheNextStart) {
  StartGame();
  const int before = Diamonds();
  PurchaseDataManager& purchases = PurchaseDataManager::Instance();
  purchases.AddIapRecord(Signed(kGems30, platform::ProductType::Consumable, "GPA.left"),
                         purchases.DiamondPurchaseItems().front());
  Restart();
  EXPECT_EQ(Diamonds(), before + 30);
  EXPECT_TRUE(purchases.UnHandledProductList().empty());
  Restart();
  EXPECT_EQ(Diamonds(), before + 30);
}

TEST_F(PurchaseFlowTest, AnUnreadablePendingListIsKeptAsideAndTheListStartsEmpty) {
  StartGame();
  // Valid JSON of the wrong shape: "Product" is a number.
  CommonDataManager::Instance().SetUnHandledIapRecord(R"([{"Product": 1}])");
  // Written out at once so that the restart reads this text back from disk.
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  // Has to exist before the restart, as the error is logged while the saved list is loaded.
  engine::LogCapture log;
  Restart();
  EXPECT_TRUE(PurchaseDataManager::Instance().UnHandledProductList().empty());
  // The text is kept character for character under its own key, while the working list starts
  // empty.
  EXPECT_EQ(CommonDataManager::Instance().UnHandledIapRecordUnreadable(), R"([{"Product": 1}])");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "key_unhandled_iap_record_unreadable"));
}

// Follows one weekly subscription through purchase, cancellation and lapse, with a restart after
// each change so that the state is worked out again from what was saved.
TEST_F(PurchaseFlowTest, ASubscriptionMakesAVipUntilItLapsesAfterItsCancellation) {
  StartGame();
  GameStateManager::Instance().isSubOpen = true;
  ASSERT_FALSE(PurchaseDataManager::Instance().IsVip());
  Buy(kVip, SimulatedStore::kBuy);
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip());
  EXPECT_FALSE(CommonDataManager::Instance().HasBoughtSuperVip());
  EXPECT_TRUE(CommonDataManager::Instance().IsVIPUserLogged());
  EXPECT_EQ(heard, std::vector<std::uint32_t>{N::CMD_PURCHSE_SUCCESS});

  // Cancelled in the store's account panel: the paid week still runs.
  SimulatedStore::Script(SimulatedStore::kAccountPanel, {"cancel:" + kVip, 1.0});
  SystemScreens::PressAccountKey();
  host.Step(2);
  Restart();
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip());

  // Eight days on, which is past the paid week by a day.
  clock->SetUtcMillis(clock->UtcMillis() + 8LL * 24 * 3600 * 1000);
  engine::LogCapture log;
  Restart();
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip()) << "the membership ends 3 s later";
  // The membership outlasts the restart by the set delay, so the half second is there to be surely
  // past its end.
  host.RunFor(PurchaseDataManager::kMembershipEndDelaySeconds + 0.5);
  EXPECT_FALSE(PurchaseDataManager::Instance().IsVip());
  // The cancel window opens after the membership has ended, not in the same moment, hence the
  // extra second.
  host.RunFor(1.0);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_VIPCancelView)) << "the cancel window offers it again";
}

// Counterpart to the weekly subscription, which makes a VIP but leaves HasBoughtSuperVip false.
TEST_F(PurchaseFlowTest, TheSuperVipSubscriptionIsNoted) {
  StartGame();
  Buy("com.tarrow.sub.7.99", SimulatedStore::kBuy);
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip());
  EXPECT_TRUE(CommonDataManager::Instance().HasBoughtSuperVip());
}

TEST_F(PurchaseFlowTest, RestoreReplaysTheSubscriptionButGrantsNoConsumable) {
  // Put in place before StartGame, which is where the purchase handler is initialised.
  OrvoPurchase::OrvoCommonPurchaseHandler::Instance().UsePurchaseHandler(
      std::make_unique<OrvoPurchase::OrvoPurchaseIOSHandler>());
  StartGame();
  Buy(kVip, SimulatedStore::kBuy);
  ASSERT_TRUE(PurchaseDataManager::Instance().IsVip());
  auto& wrapper = OrvoPurchase::OrvoCommonPurchaseHandler::Instance();
  wrapper.RestorePurchases();
  // The restore lasts until the store answers on a later frame, so the purchase passed in below is
  // handled while it is still running.
  ASSERT_TRUE(wrapper.IsInRestore());
  const int before = Diamonds();
  heard.clear();
  // During a restore even a correctly signed consumable with a new order id is answered Complete,
  // with no diamonds and no notification.
  EXPECT_EQ(wrapper.ProcessPurchase(Signed(kGems30, platform::ProductType::Consumable, "GPA.replayed")),
            PurchaseProcessingResult::Complete);
  EXPECT_EQ(Diamonds(), before);
  EXPECT_TRUE(heard.empty());
  host.Step(3);
  EXPECT_FALSE(wrapper.IsInRestore()) << "the store's answer ends the restore";
  EXPECT_TRUE(PurchaseDataManager::Instance().IsVip());
}

// The store's part ends with the purchase, but the rewards wait in a ledger until their windows
// are collected. The ledger therefore has to survive the kill and be paid out once.
TEST_F(PurchaseFlowTest, ALimitedOfferKilledBeforeItsRewardsAreCollectedIsPaidOnceAtTheNextStart) {
  StartGame();
  const int before = Diamonds();
  const std::string offer = std::string(kPrefix) + "limitedoffer.3.99";
  Buy(offer, SimulatedStore::kBuy);
  EXPECT_EQ(heard, (std::vector<std::uint32_t>{N::CMD_PURCHSE_SUCCESS, N::CMD_CLOSE_SPECIAL_OFFER_ITEM,
                                               N::CMD_PURCHSE_SUCCESS}));
  // A diamond window and a coin window wait; the purchase itself is done.
  EXPECT_EQ(PendingRewardLedger::Instance().Records().size(), 2u);
  EXPECT_TRUE(SimulatedStore::Instance().State().unfinished.empty());
  // Nothing is added at the time of purchase; the 250 diamonds appear only after the restart, when
  // the ledger is emptied.
  EXPECT_EQ(Diamonds(), before);
  EXPECT_FALSE(NativeDataManager::Instance().LastBuyLimitedOfferTime().empty());

  Restart();
  EXPECT_EQ(Diamonds(), before + 250);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
  // With the ledger empty, another start has nothing left to pay.
  Restart();
  EXPECT_EQ(Diamonds(), before + 250);
}

}  // namespace

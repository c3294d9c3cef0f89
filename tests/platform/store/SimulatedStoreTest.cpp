/*
 * Plays the simulated store from start to restart: products are registered, a purchase sheet is
 * answered by a script, and a listener records what the store tells the game. Listing and signing
 * key are written to a temporary assets folder, while purchases are saved in a temporary data
 * folder that outlives a simulated kill. Answers arrive on later frames, so the helpers step the
 * host after each call. The later tests feed the store damaged state files and expect it to move
 * them aside and start empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/SystemScreens.h"
#include "engine/json/JsonText.h"
#include "engine/resource/DataFolder.h"
#include "engine/resource/Resources.h"
#include "engine/time/DeviceClock.h"
#include "platform/store/SimulatedStore.h"
#include "platform/store/StoreController.h"
#include "support/TempDir.h"

using engine::SystemScreens;
using platform::ProductType;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using platform::SimulatedStore;

namespace {

constexpr const char* kGems = "test.gems";
constexpr const char* kNoAds = "test.noads";
constexpr const char* kVip = "test.vip";

// Hears the store and answers every delivered purchase as told.
class RecordingListener : public platform::IStoreListener {
 public:
  std::vector<std::string> heard;
  // Keeps the products themselves, so a test can read the receipt and transaction id after the
  // callback has returned.
  std::vector<std::shared_ptr<platform::Product>> delivered;
  // Null until OnInitialized has run, so a test may buy only after a start that succeeded.
  std::shared_ptr<platform::StoreController> controller;
  std::shared_ptr<platform::ExtensionProvider> extensions;
  // Complete finishes a transaction for good; Pending leaves it open, and the store delivers it
  // again at the next start.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

  void OnInitializeFailed(platform::InitializationFailureReason reason) override {
    heard.push_back("start failed: " + platform::NameOf(reason));
  }
  PurchaseProcessingResult ProcessPurchase(const std::shared_ptr<platform::Product>& purchased) override {
    heard.push_back("delivered " + purchased->definition.id);
    delivered.push_back(purchased);
    return answer;
  }
  // A failure may come without a product, which is written as a dash instead of being
  // dereferenced.
  void OnPurchaseFailed(const std::shared_ptr<platform::Product>& product, PurchaseFailureReason reason) override {
    heard.push_back("failed " + (product ? product->definition.id : std::string("-")) + ": " + platform::NameOf(reason));
  }
  void OnInitialized(const std::shared_ptr<platform::StoreController>& c,
                     const std::shared_ptr<platform::ExtensionProvider>& e) override {
    heard.push_back("started");
    controller = c;
    extensions = e;
  }
};

// Notes the pause callbacks the game gets around a system screen.
class PauseJournal : public engine::Component {
 public:
  // Shared, so a test can hold the list itself and does not depend on the component staying alive.
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  void Update() override { journal->push_back("frame"); }
  void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
};

// Lists the three products that Start registers. The tests rely on the gems price, the currency
// and the package name.
const char* kListing = R"({"store": "GooglePlay", "packageName": "com.test.game", "currency": "USD", "products": [
  {"id": "test.gems", "price": "0.99", "title": "30 Diamonds"},
  {"id": "test.noads", "price": "2.99", "title": "Remove Ads"},
  {"id": "test.vip", "price": "4.99", "title": "VIP"}]})";

class SimulatedStoreTest : public testing::Test {
 protected:
  // The host is built first, then the root is pointed at the temporary assets. A store reads them
  // when it is started, so a test can still overwrite the listing beforehand.
  SimulatedStoreTest() : clock(std::make_shared<engine::FakeDeviceClock>()), host(Options()) {
    WriteAsset("Platform/StoreListing.json", kListing);
    // The key is 32 bytes of value 7; the receipt test derives its public key from the same bytes,
    // so the two must change together.
    WriteAsset("Platform/StoreSigningKey.txt", engine::Base64::Encode(engine::Bytes(32, 7)));
    engine::Resources::SetRoot(assets.Path());
  }
  // Ends the store before its assets are switched back, so the next test starts with a new one and
  // the usual root.
  ~SimulatedStoreTest() override {
    SimulatedStore::SimulateKill();
    engine::Resources::SetRoot(GAME_SOURCE_ASSETS_DIR);
  }

  // Runs while the host member is being initialised, and so may use just those members declared
  // before the host: the data folder and the clock.
  engine::HeadlessOptions Options() {
    engine::HeadlessOptions options;
    options.dataDir = data.Path();
    options.clock = clock;
    return options;
  }

  // The unnamed stream closes at the end of its statement, so the text is in the file when this
  // returns.
  void WriteAsset(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((assets.Path() / path).parent_path());
    std::ofstream(assets.Path() / path) << text;
  }

  // Puts a new listener into the caller's pointer, so heard and delivered hold nothing from an
  // earlier start. It does not insist on success: after a failed start the controller stays null.
  void Start(std::shared_ptr<RecordingListener>& listener,
             PurchaseProcessingResult answer = PurchaseProcessingResult::Complete) {
    listener = std::make_shared<RecordingListener>();
    listener->answer = answer;
    platform::ConfigurationBuilder builder;
    builder.AddProduct(kGems, ProductType::Consumable);
    builder.AddProduct(kNoAds, ProductType::NonConsumable);
    builder.AddProduct(kVip, ProductType::Subscription);
    SimulatedStore::Instance().Initialize(listener, builder);
    // The start, then the deliveries it leaves, each a frame or two later.
    host.Step(6);
  }

  // The app dies and comes back: a new store over the same data folder.
  void Restart(std::shared_ptr<RecordingListener>& listener,
               PurchaseProcessingResult answer = PurchaseProcessingResult::Complete) {
    // The kill drops the store in memory, but the data folder, host and clock stay, so whatever is
    // known afterwards was read from the saved state.
    SimulatedStore::SimulateKill();
    Start(listener, answer);
  }

  // The script has to be queued before the purchase opens the sheet. Three frames then cover the
  // sheet and its answer; a payment put off until later is still outstanding when this returns.
  void Buy(const std::shared_ptr<RecordingListener>& listener, const std::string& id, const std::string& button,
           double seconds = 2.0) {
    SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {button, seconds});
    listener->controller->InitiatePurchase(id);
    host.Step(3);
  }

  // The order of these four members matters: Options reads data and clock while host is being
  // built. They are destroyed in reverse, so the host goes before its folders.
  testing_support::TempDir assets;
  testing_support::TempDir data;
  std::shared_ptr<engine::FakeDeviceClock> clock;
  engine::HeadlessHost host;
};

TEST_F(SimulatedStoreTest, StartsOnALaterFrameWithTheListedProducts) {
  auto listener = std::make_shared<RecordingListener>();
  platform::ConfigurationBuilder builder;
  builder.AddProduct(kGems, ProductType::Consumable);
  builder.AddProduct("test.unlisted", ProductType::Consumable);
  SimulatedStore::Instance().Initialize(listener, builder);
  // Initialize must not call the listener from inside itself; the start is told on a later frame.
  EXPECT_TRUE(listener->heard.empty());
  host.Step(3);
  ASSERT_EQ(listener->heard, std::vector<std::string>{"started"});
  const auto gems = listener->controller->WithID(kGems);
  ASSERT_TRUE(gems);
  EXPECT_TRUE(gems->availableToPurchase);
  EXPECT_DOUBLE_EQ(gems->metadata.localizedPrice, 0.99);
  EXPECT_EQ(gems->metadata.localizedPriceString, "$0.99");
  EXPECT_EQ(gems->metadata.isoCurrencyCode, "USD");
  // A registered product missing from the listing can still be looked up, and does not stop the
  // start as long as another one is sold.
  EXPECT_FALSE(listener->controller->WithID("test.unlisted")->availableToPurchase);

  listener->controller->InitiatePurchase("test.unlisted");
  host.Step(3);
  EXPECT_EQ(listener->heard.back(), "failed test.unlisted: ProductUnavailable");
}

// Offline on a first start the server's product list never came, so the
// game registers nothing: told as a warning; products that the listing does
// not sell are a fault and stay an error.
TEST_F(SimulatedStoreTest, NothingRegisteredIsAWarningAndNothingSoldOfWhatWasRegisteredAnError) {
  for (const bool registersAny : {false, true}) {
    SCOPED_TRACE(registersAny);
    // Each pass needs a new store, otherwise the second would meet the one that failed in the
    // first.
    SimulatedStore::SimulateKill();
    engine::LogCapture log;
    auto listener = std::make_shared<RecordingListener>();
    platform::ConfigurationBuilder builder;
    if (registersAny) builder.AddProduct("test.unlisted", ProductType::Consumable);
    SimulatedStore::Instance().Initialize(listener, builder);
    host.Step(3);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"start failed: NoProductsAvailable"});
    // The listener hears the same reason both times; the log level alone tells the two cases
    // apart, so both levels are checked in each pass.
    EXPECT_EQ(log.Contains(engine::LogType::Warning, "The store cannot start"), !registersAny);
    EXPECT_EQ(log.Contains(engine::LogType::Error, "The store cannot start"), registersAny);
  }
}

TEST_F(SimulatedStoreTest, AMalformedListingFailsTheStartWithItsReason) {
  const struct {
    const char* listing;
    const char* reason;
  } cases[] = {
      {"{", "not JSON"},
      {R"({"store": "GooglePlay", "packageName": "p", "currency": "USD", "products": [{"id": "a", "title": "A"}]})",
       "no text \"price\""},
      {R"({"store": "GooglePlay", "packageName": "p", "currency": "USD", "products": [{"id": "a", "price": "x1", "title": "A"}]})",
       "not a positive decimal"},
      {R"({"store": "GooglePlay", "packageName": "p", "currency": "USD"})", "no array \"products\""},
  };
  // Every case reaches the game as the same PurchasingUnavailable, and the cause is found only in
  // the log. The capture is made anew per case so that an earlier reason cannot satisfy a later
  // check.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listing);
    WriteAsset("Platform/StoreListing.json", c.listing);
    engine::LogCapture log;
    std::shared_ptr<RecordingListener> listener;
    Restart(listener);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"start failed: PurchasingUnavailable"});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.reason));
  }
}

TEST_F(SimulatedStoreTest, TheSheetPausesTheGameAndEachButtonHasItsAnswer) {
  // The component is attached before the store starts, but the journal is cleared per case, so the
  // frames of the start do not count.
  const auto shared = engine::GameObject::Create("journal")->AddComponent<PauseJournal>()->journal;
  std::vector<std::string>& journal = *shared;
  std::shared_ptr<RecordingListener> listener;
  Start(listener);

  const struct {
    const char* button;
    const char* heard;
  } cases[] = {
      {SimulatedStore::kCancel, "failed test.gems: UserCancelled"},
      {SimulatedStore::kDecline, "failed test.gems: PaymentDeclined"},
      {SimulatedStore::kPayLater, "failed test.gems: ExistingPurchasePending"},
      {SimulatedStore::kBuy, "delivered test.gems"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    journal.clear();
    // The sheet is scripted to stay up for 5 s, and the device clock must move by at least 5000 ms
    // although the game runs no frame meanwhile.
    const std::int64_t before = clock->UtcMillis();
    SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {c.button, 5.0});
    listener->controller->InitiatePurchase(kGems);
    host.Step(1);
    // The sheet came up at the end of that frame: pause, no frame, resume.
    ASSERT_GE(journal.size(), 3u);
    // The last two entries have to be neighbours: a frame between them would mean the game kept
    // running under the sheet.
    EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()), (std::vector<std::string>{"pause", "resume"}));
    EXPECT_GE(clock->UtcMillis() - before, 5000);
    // The answer is read after two more frames, not straight after the resume.
    host.Step(2);
    EXPECT_EQ(listener->heard.back(), c.heard);
  }
}

TEST_F(SimulatedStoreTest, ReceiptsAreSignedForThePackageAndTheProduct) {
  std::shared_ptr<RecordingListener> listener;
  Start(listener);
  Buy(listener, kGems, SimulatedStore::kBuy);
  ASSERT_EQ(listener->delivered.size(), 1u);
  const auto receipt = engine::JsonText::Parse(listener->delivered[0]->receipt);
  EXPECT_EQ(receipt["Store"], "GooglePlay");
  EXPECT_EQ(receipt["TransactionID"], listener->delivered[0]->transactionID);
  // The receipt is nested: Payload is a string holding JSON, and its json field is again a string
  // holding the order.
  const auto payload = engine::JsonText::Parse(receipt["Payload"].get<std::string>());
  const std::string data = payload["json"].get<std::string>();
  const auto fields = engine::JsonText::Parse(data);
  EXPECT_EQ(fields["productId"], kGems);
  EXPECT_EQ(fields["packageName"], "com.test.game");
  EXPECT_EQ(fields["orderId"], receipt["TransactionID"]);
  // The signature covers the exact bytes of the inner string, so that string is verified as
  // received; writing the parsed fields out again could change spacing or order and break it.
  EXPECT_TRUE(engine::Ed25519::Verify(engine::AsBytes(data),
                                      engine::Base64::Decode(payload["signature"].get<std::string>()),
                                      engine::Ed25519::PublicKeyOf(engine::Bytes(32, 7))));
}

TEST_F(SimulatedStoreTest, UnfinishedTransactionsComeAgainAfterARestartUntilCompleted) {
  std::shared_ptr<RecordingListener> listener;
  // Pending stands for a game that received the purchase but has not finished handling it.
  Start(listener, PurchaseProcessingResult::Pending);
  Buy(listener, kGems, SimulatedStore::kBuy);
  ASSERT_EQ(listener->delivered.size(), 1u);
  const std::string order = listener->delivered[0]->transactionID;

  Restart(listener, PurchaseProcessingResult::Pending);
  ASSERT_EQ(listener->delivered.size(), 1u);
  // The same order id shows that this is the old transaction delivered again and not a second
  // purchase.
  EXPECT_EQ(listener->delivered[0]->transactionID, order);

  // Answered "complete" this time: finished for good.
  Restart(listener);
  ASSERT_EQ(listener->delivered.size(), 1u);
  // The start before this one answered Complete, so nothing is left to deliver.
  Restart(listener);
  EXPECT_TRUE(listener->delivered.empty());
}

TEST_F(SimulatedStoreTest, PayLaterDeliversAfterTheDelayOrAtTheNextStart) {
  std::shared_ptr<RecordingListener> listener;
  Start(listener);
  Buy(listener, kGems, SimulatedStore::kPayLater);
  EXPECT_TRUE(listener->delivered.empty());
  // One second past the delay, so the payment has gone through and its delivery has had frames to
  // arrive.
  host.RunFor(SimulatedStore::kDeferredPaymentSeconds + 1.0);
  EXPECT_EQ(listener->delivered.size(), 1u);

  // This time the app dies before the delay is over. The new listener starts empty, so its one
  // delivery is the payment completed by the restart.
  Buy(listener, kGems, SimulatedStore::kPayLater);
  Restart(listener);
  EXPECT_EQ(listener->delivered.size(), 1u);
}

TEST_F(SimulatedStoreTest, AnOwnedNonConsumableCannotBeBoughtTwiceAndIsRestored) {
  std::shared_ptr<RecordingListener> listener;
  Start(listener);
  Buy(listener, kNoAds, SimulatedStore::kBuy);
  // No button is scripted here: the refusal comes from the product being owned already.
  listener->controller->InitiatePurchase(kNoAds);
  host.Step(3);
  EXPECT_EQ(listener->heard.back(), "failed test.noads: DuplicateTransaction");

  bool done = false;
  // Clears the first purchase, so the single delivery counted below can come only from the
  // restore.
  listener->delivered.clear();
  listener->extensions->GetAppleExtensions().RestoreTransactions([&](bool ok) { done = ok; });
  host.Step(3);
  EXPECT_TRUE(done);
  ASSERT_EQ(listener->delivered.size(), 1u);
  EXPECT_EQ(listener->delivered[0]->definition.id, kNoAds);
}

TEST_F(SimulatedStoreTest, SubscriptionsRenewWeeklyUntilCancelledInTheAccountPanel) {
  constexpr std::int64_t kDay = 24LL * 3600 * 1000;
  std::shared_ptr<RecordingListener> listener;
  Start(listener);
  Buy(listener, kVip, SimulatedStore::kBuy);
  EXPECT_TRUE(listener->controller->IsSubscribed(kVip));
  // With weekly periods the paid time ends on about day 7, 14 and 21, so on day 20 the membership
  // is in its third week, after two renewals.
  clock->SetUtcMillis(clock->UtcMillis() + 20 * kDay);
  EXPECT_TRUE(listener->controller->IsSubscribed(kVip)) << "renewed at each period end";

  // The button id is made of cancel, a colon and the product id, here cancel:test.vip.
  SimulatedStore::Script(SimulatedStore::kAccountPanel, {std::string("cancel:") + kVip, 1.0});
  SystemScreens::PressAccountKey();
  host.Step(2);
  // The reference points into the running store's state and must not be used after the restart
  // below, which replaces that store.
  const auto& subscription = SimulatedStore::Instance().State().subscriptions.at(0);
  EXPECT_FALSE(subscription.autoRenewing);
  const std::int64_t ends = subscription.expiresMs;
  // Cancelling stops the renewal but keeps the paid time: one second before the end still counts
  // as subscribed, one second after it does not.
  clock->SetUtcMillis(ends - 1000);
  EXPECT_TRUE(listener->controller->IsSubscribed(kVip)) << "runs to the end of the paid week";
  clock->SetUtcMillis(ends + 1000);
  Restart(listener);
  EXPECT_FALSE(listener->controller->IsSubscribed(kVip));
}

// A state file holding the no-ads purchase and a renewing membership; each
// damaged case replaces one piece of it.
const char* kSavedState =
    R"({"nextOrderNumber":5,"owned":["test.noads"],"subscriptions":[{"productId":"test.vip","orderId":"o1",)"
    R"("purchaseToken":"t1","purchaseTimeMs":1000,"expiresMs":2000,"autoRenewing":true}],"unfinished":[]})";

// One way to damage kSavedState. A non-empty piece with an empty replacement cuts that piece out,
// as the case without an expiry does.
struct DamagedState {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string piece;  // replaced in kSavedState; an empty piece replaces the whole file
  std::string by;
};

// GoogleTest finds this through the type's namespace and prints the short name; without it the
// parameter would be dumped in a far less readable form.
void PrintTo(const DamagedState& c, std::ostream* out) { *out << c.name; }

// Adds the parameter to the existing fixture, so the damaged cases use the same Start and Buy
// helpers.
class SimulatedStoreDamagedState : public SimulatedStoreTest, public testing::WithParamInterface<DamagedState> {};

TEST_F(SimulatedStoreTest, TheSavedStateIsReadBackWithItsPurchases) {
  // The intact file has to be accepted first; otherwise the damaged cases could pass simply
  // because no state is ever read.
  ASSERT_TRUE(engine::DataFolder::WriteAtomic(platform::StoreState::kFile, kSavedState));
  std::shared_ptr<RecordingListener> listener;
  Start(listener);
  EXPECT_TRUE(listener->controller->IsSubscribed(kVip)) << "renewed up to now";
  listener->controller->InitiatePurchase(kNoAds);
  host.Step(3);
  EXPECT_EQ(listener->heard.back(), "failed test.noads: DuplicateTransaction");
}

TEST_P(SimulatedStoreDamagedState, IsMovedAsideAndTheStoreStartsEmpty) {
  std::string text = kSavedState;
  if (GetParam().piece.empty()) {
    text = GetParam().by;
  } else {
    const std::size_t at = text.find(GetParam().piece);
    // Stops a case whose piece no longer occurs in kSavedState, for instance after an edit there;
    // replace would throw on that position.
    ASSERT_NE(at, std::string::npos) << GetParam().piece;
    text.replace(at, GetParam().piece.size(), GetParam().by);
  }
  ASSERT_TRUE(engine::DataFolder::WriteAtomic(platform::StoreState::kFile, text));
  engine::LogCapture log;
  std::shared_ptr<RecordingListener> listener;
  Start(listener);
  // A damaged state does not fail the start: the game hears the same as on a first start, and the
  // log carries the error.
  EXPECT_EQ(listener->heard, std::vector<std::string>{"started"});
  EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string(platform::StoreState::kFile) + " cannot be read"));
  int movedAside = 0;
  for (const std::string& name : engine::DataFolder::List()) {
    if (name.rfind(std::string(platform::StoreState::kFile) + ".corrupt-", 0) == 0) ++movedAside;
  }
  EXPECT_EQ(movedAside, 1);
  EXPECT_FALSE(listener->controller->IsSubscribed(kVip));
  // Nothing is salvaged: even where just the expiry is damaged, the intact no-ads purchase in the
  // same file is dropped too.
  EXPECT_TRUE(SimulatedStore::Instance().State().ownedNonConsumables.empty());
  // Buying no-ads proves the store is usable again. Had the old ownership survived, this would
  // fail as DuplicateTransaction.
  Buy(listener, kNoAds, SimulatedStore::kBuy);
  EXPECT_EQ(listener->delivered.size(), 1u);
}

// The damages go from broken syntax through missing fields and wrong types to bad ranges. 1e30 is
// a valid real beyond 64 bits, and 1e400 is beyond a double as well. The two 64-bit limits are
// proper integers, so a type check alone lets them through, yet adding a week of 604800000 ms to
// the highest would overflow. The last case opens 100000 arrays without closing them, which a
// parser that recurses per level could answer by exhausting the stack.
INSTANTIATE_TEST_SUITE_P(
    Damages, SimulatedStoreDamagedState,
    testing::Values(DamagedState{"NotJson", "", "{\"owned\": 3"},
                    DamagedState{"ExpiryAsAHugeReal", R"("expiresMs":2000)", R"("expiresMs":1e30)"},
                    DamagedState{"ExpiryBeyondADouble", R"("expiresMs":2000)", R"("expiresMs":1e400)"},
                    DamagedState{"ExpiryAtTheLowestInteger", R"("expiresMs":2000)",
                                 R"("expiresMs":-9223372036854775808)"},
                    DamagedState{"ExpiryAtTheHighestInteger", R"("expiresMs":2000)",
                                 R"("expiresMs":9223372036854775807)"},
                    DamagedState{"ExpiryAsAReal", R"("expiresMs":2000)", R"("expiresMs":2000.5)"},
                    DamagedState{"NegativePurchaseTime", R"("purchaseTimeMs":1000)", R"("purchaseTimeMs":-1)"},
                    DamagedState{"ExpiryAsText", R"("expiresMs":2000)", R"("expiresMs":"2000")"},
                    DamagedState{"NoExpiry", R"(,"expiresMs":2000)", ""},
                    DamagedState{"RenewalAsText", R"("autoRenewing":true)", R"("autoRenewing":"yes")"},
                    DamagedState{"NegativeOrderNumber", R"("nextOrderNumber":5)", R"("nextOrderNumber":-5)"},
                    DamagedState{"OrderNumberAsAReal", R"("nextOrderNumber":5)", R"("nextOrderNumber":5.5)"},
                    DamagedState{"OwnedAsAnObject", R"(["test.noads"])", R"({"a":1})"},
                    DamagedState{"OwnedHoldsANumber", R"(["test.noads"])", "[3]"},
                    DamagedState{"DeeplyNested", R"(["test.noads"])", std::string(100000, '[')}),
    [](const testing::TestParamInfo<DamagedState>& param) { return std::string(param.param.name); });

}  // namespace

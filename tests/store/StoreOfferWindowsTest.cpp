#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/JsonText.h"
#include "engine/resource/DataFolder.h"
#include "engine/ui/Label.h"
#include "foundation/save/CommonDataManager.h"
#include "MainScreenFixture.h"
#include "platform/store/SimulatedStore.h"
#include "store/CountdownText.h"
#include "store/OrvoCommonPurchaseHandler.h"
#include "store/IPurchaseManager.h"
#include "store/PurchaseDataManager.h"
#include "support/PurchaseTesting.h"
#include "support/TempDir.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using platform::SimulatedStore;
using UI::View::DIamondShopView::CountdownText;
using Varkel::WindowID;

// Whole days are dropped, so 25 hours reads 01:00:00, and parts of a second are cut off rather
// than rounded, so 999 ms reads 00:00:00.
TEST(CountdownTextFormat, ShowsTheDaysPartAsTwoDigitFieldsAndDropsWholeDays) {
  using std::chrono::hours;
  using std::chrono::milliseconds;
  using std::chrono::minutes;
  using std::chrono::seconds;
  const struct {
    const char* name;
    CountdownText::Span span;
    const char* text;
  } cases[] = {
      {"nothing left", milliseconds(0), "00:00:00"},
      {"under a second", milliseconds(999), "00:00:00"},
      {"a few minutes", minutes(4) + seconds(7), "00:04:07"},
      {"just under a day", hours(23) + minutes(59) + seconds(59), "23:59:59"},
      {"25 hours", hours(25), "01:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountdownText::GetTimeFormat(c.span), c.text) << c.name;
}

// A product manager that keeps the ids asked for; the test answers.
class AskedProducts : public IPurchaseManager {
 public:
  // Keeps a reference to the test's own list, because the manager itself is handed over to
  // PurchaseDataManager. The list must outlive the manager's use.
  explicit AskedProducts(std::vector<std::string>& asked) : asked(asked) {}
  std::string VIPSubscriptionID() const override { return ""; }
  std::shared_ptr<BasePurchaseItem> VIPSubscription() const override { return nullptr; }
  // Empty lists and null rows: an id that reaches OnPurchaseClicked cannot have come from this
  // manager's products.
  std::vector<std::shared_ptr<DiamondPurchaseItem>> DiamondPurchaseItems() const override { return {}; }
  std::shared_ptr<::UnadvertisedPurchaseItem> UnadvertisedPurchaseItem() const override { return nullptr; }
  std::vector<std::shared_ptr<LimitedPurchaseItem>> LimitedPurchaseItems() const override { return {}; }
  void Init() override {}
  void OnPurchaseClicked(const std::string& productId) override {
    // Sends no notification, so a window waiting for the outcome keeps waiting until the test
    // sends one.
    asked.push_back(productId);
  }

 private:
  std::vector<std::string>& asked;
};

// The game's offer windows opened by hand over the main screen.
class StoreOfferWindowsTest : public main_screen_testing::MainScreenFixture {
 protected:
  // The store keeps what it sold in the data folder: each test has its own.
  StoreOfferWindowsTest() { engine::DataFolder::SetRoot(data.Path()); }
  // Kills the store while the data folder, a member destroyed after this body, still exists.
  ~StoreOfferWindowsTest() override { SimulatedStore::SimulateKill(); }

  // Saves the configuration before the game starts, then fails the sign-in and gives the store
  // frames to answer. Tests that need no store call StartGame alone.
  void StartStore(const std::string& iapConfig = testing_support::PurchaseTesting::StubIapConfig()) {
    CommonDataManager::Instance().SetIapConfig(iapConfig);
    StartGame();
    signIn.Fail();
    host.Step(8);
    ASSERT_TRUE(OrvoPurchase::OrvoCommonPurchaseHandler::Instance().IsInit());
  }
  void Open(WindowID window) {
    GameUIUtils::OnShowWindow(window);
    // Gives the window time to open before it is checked and tapped.
    host.RunFor(0.6);
    ASSERT_TRUE(GameUIUtils::IsShowWindow(window));
  }
  // Taps the screen position of the named object instead of calling its handler, so the touch
  // takes the same way as a player's.
  void Tap(WindowID window, const std::string& name) {
    engine::GameObject* root = GameUIUtils::GetWindowObject(window);
    ASSERT_NE(root, nullptr);
    engine::Transform* found = root->transform().FindDeep(name);
    ASSERT_NE(found, nullptr) << name;
    host.Tap(ScreenOf(found->gameObject()));
  }
  // Expects the window to be open and the named object to carry a Label; it is read without a
  // check.
  static std::string Text(WindowID window, const std::string& name) {
    engine::Transform* found = GameUIUtils::GetWindowObject(window)->transform().FindDeep(name);
    return found->gameObject().GetComponent<engine::Label>()->Text();
  }

  testing_support::TempDir data;
};

// Moves the device clock by hand and compares the label after each frame. Ticks and finishes are
// counted separately, so a repeated call shows up even when the text is right.
TEST_F(StoreOfferWindowsTest, ACountdownTicksOnTheDeviceClockWaitsOutWholeMinutesAndEndsOnce) {
  StartGame();
  engine::GameObject* object = engine::GameObject::Create("Countdown");
  auto* label = object->AddComponent<engine::Label>();
  auto* countdown = object->AddComponent<CountdownText>();
  int ticks = 0;
  int finished = 0;
  countdown->DoCountdown = [&](CountdownText::Span) { ++ticks; };
  countdown->DoWhenCountFinish = [&] { ++finished; };
  const std::int64_t now = clock->UtcMillis();
  // Half a second spare: every frame moves the device clock on a little.
  countdown->SetEndTime(now + (25 * 3600 + 10) * 1000 + 500);
  host.Step();
  EXPECT_EQ(label->Text(), "01:00:10");
  // Two seconds on, 25:00:08 remains, shown as 01:00:08.
  clock->SetUtcMillis(now + 2000);
  host.Step();
  EXPECT_EQ(label->Text(), "01:00:08");
  EXPECT_EQ(ticks, 1);
  // Exactly a minute later the seconds part of the gap is 0: no tick yet.
  clock->SetUtcMillis(now + 62000);
  host.Step();
  EXPECT_EQ(label->Text(), "01:00:08");
  // 63 seconds after the start 24:59:07 remains, shown as 00:59:07. The gap since the last tick is
  // now 61 seconds, whose seconds part is 1, so the text moves again.
  clock->SetUtcMillis(now + 63000);
  host.Step();
  EXPECT_EQ(label->Text(), "00:59:07");
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(finished, 0);

  // An end in the past reads zero and ends once.
  countdown->SetEndTime(clock->UtcMillis() - 5000);
  // Read before any frame has run: SetEndTime itself writes the text.
  EXPECT_EQ(label->Text(), "00:00:00");
  // Three frames, so a finish reported on every frame would be counted more than once.
  host.Step(3);
  EXPECT_EQ(finished, 1);
}

// Goes through the simulated store from the tap to the saved flag.
TEST_F(StoreOfferWindowsTest, TheNoAdsWindowShowsThePriceAndItsButtonRemovesAdsForGood) {
  StartStore();
  Open(WindowID::WindowID_RemoveAdsView);
  EXPECT_EQ(Text(WindowID::WindowID_RemoveAdsView, "_DollarLabel"), "$2.99");
  // The sheet's answer has to be scripted before the tap that opens it.
  SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {SimulatedStore::kBuy, 2.0});
  Tap(WindowID::WindowID_RemoveAdsView, "_BuyButton");
  host.RunFor(1.0);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_RemoveAdsView));
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView)) << "bought straight on the sheet";
  // The window closes before the purchase is through, so the flag is read only after more time has
  // passed.
  host.RunFor(2.0);
  EXPECT_TRUE(PurchaseDataManager::Instance().NOAds());
}

TEST_F(StoreOfferWindowsTest, WithoutANoAdsProductTheWindowKeepsItsPriceTextAndItsButtonOnlyCloses) {
  auto config = engine::JsonText::Parse(testing_support::PurchaseTesting::StubIapConfig());
  // Without this entry there is no product to take a price from, so the label checked below shows
  // the window's own text.
  config.erase("unadvertised_product");
  StartStore(engine::JsonText::Write(config));
  Open(WindowID::WindowID_RemoveAdsView);
  EXPECT_EQ(Text(WindowID::WindowID_RemoveAdsView, "_DollarLabel"), "$2.99");
  Tap(WindowID::WindowID_RemoveAdsView, "_BuyButton");
  // As long as the buying test waits in all, so a purchase started by mistake would have had time
  // to show.
  host.RunFor(3.0);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_RemoveAdsView));
  EXPECT_FALSE(PurchaseDataManager::Instance().NOAds());
  EXPECT_TRUE(SimulatedStore::Instance().State().unfinished.empty());
}

TEST_F(StoreOfferWindowsTest, EachLadyUserButtonBuysItsFixedProductBehindTheLoadingWindow) {
  StartStore();
  // The ids are compared as exact text: the 3.99 offer has a dot before its price, the 7.99 and
  // 19.99 offers have none.
  const struct {
    const char* button;
    const char* product;
  } cases[] = {
      {"_Offer1BuyBtn", "com.tarrowapp.x83kd2.limitedoffer.3.99"},
      {"_Offer1ItemBtn", "com.tarrowapp.x83kd2.limitedoffer.3.99"},
      {"_Offer2BuyBtn", "com.tarrowapp.x83kd2.limitedoffer7.99"},
      {"_Offer2ItemBtn", "com.tarrowapp.x83kd2.limitedoffer7.99"},
      {"_Offer3BuyBtn", "com.tarrowapp.x83kd2.limitedoffer19.99"},
      {"_Offer3ItemBtn", "com.tarrowapp.x83kd2.limitedoffer19.99"},
      {"_RemoveAdsBtn", "com.tarrowapp.x83kd2.noads"},
  };
  Open(WindowID::WindowID_LadyUserIAPView);
  std::vector<std::string> asked;
  // Swapped in after the window is open. From here on a tap only records the product id and no
  // sale takes place.
  PurchaseDataManager::Instance().UsePurchaseManager(std::make_unique<AskedProducts>(asked));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    asked.clear();
    Tap(WindowID::WindowID_LadyUserIAPView, c.button);
    EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView));
    // Exactly one entry, so a button that asked twice would fail too.
    EXPECT_EQ(asked, std::vector<std::string>{c.product});
    // Plays the store's answer, which the recording manager never gives. The loading window has to
    // close before the next button is tapped.
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_PURCHASE_CANCEL);
    host.RunFor(0.5);
    EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView)) << "the answer closes it";
  }
  Tap(WindowID::WindowID_LadyUserIAPView, "_CloseBtn");
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_LadyUserIAPView));
}

}  // namespace

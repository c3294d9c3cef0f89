/*
 * Plays the diamond shop in the running headless game, from the tap on the counter to the labels,
 * positions and balances that follow. The tests find widgets by name under the shop's window, so
 * the game must be started and the shop opened before they look. Time comes from a clock the tests
 * set, and purchases and videos from scripted answers, so a show can end or a purchase go through
 * at a chosen moment. What has to outlast the window, such as the offer's row and its show flag,
 * is read from the saved data.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include <cstdlib>
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/resource/DataFolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "MainScreenFixture.h"
#include "platform/store/SimulatedStore.h"
#include "progression/EntranceHelper.h"
#include "store/DiamondShopItem.h"
#include "store/DiamondShopView.h"
#include "store/OrvoCommonPurchaseHandler.h"
#include "store/SpecialOfferItem.h"
#include "support/PurchaseTesting.h"
#include "support/ScriptedVideoAds.h"
#include "support/TempDir.h"
#include "support/WidgetRects.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using platform::SimulatedStore;
using Varkel::WindowID;

constexpr std::int64_t kStart = 1767225600;  // the stub's offers start here (the fixture's clock too)
constexpr const char* kPrefix = "com.tarrowapp.x83kd2.";

std::string Id(const char* suffix) { return std::string(kPrefix) + suffix; }

// The real game with the stub's purchase configuration and free-diamond
// offer, its store started; the player opens the shop from the diamond
// counter as on screen.
class DiamondShopViewTest : public main_screen_testing::MainScreenFixture {
 protected:
  // The store keeps what it sold in the data folder: each test has its own.
  DiamondShopViewTest() { engine::DataFolder::SetRoot(data.Path()); }
  // The destructor's body runs before the members are destroyed, so the store is stopped while its
  // data folder object is still alive.
  ~DiamondShopViewTest() override { SimulatedStore::SimulateKill(); }

  void StartShopGame(const std::string& iapConfig = testing_support::PurchaseTesting::StubIapConfig()) {
    // Both configurations go in before StartGame, so they are in place when the game and its store
    // come up.
    CommonDataManager::Instance().SetIapConfig(iapConfig);
    CommonDataManager::Instance().SetFreeDiamondBonusStr(R"({"enabled": true, "free_times": 3, "reward_diamonds": 5})");
    StartGame();
    // The sign-in is made to fail, and the shop still has to work from the configuration stored
    // above.
    signIn.Fail();
    host.Step(8);
    ASSERT_TRUE(OrvoPurchase::OrvoCommonPurchaseHandler::Instance().IsInit());
  }
  void OpenFromCounter() {
    host.Tap(ScreenOf(Hud("DiamondBtn")));
    host.RunFor(0.6);
    ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  }
  // Gives null when the shop is not open or has no object of that name. Shown and Text accept
  // that; LocalY and Packs use the result directly, so they need an open shop.
  static engine::GameObject* InShop(const std::string& name) {
    engine::GameObject* root = GameUIUtils::GetWindowObject(WindowID::WindowID_DiamondShopView);
    if (root == nullptr) return nullptr;
    engine::Transform* found = root->transform().FindDeep(name);
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  static bool Shown(const std::string& name) {
    engine::GameObject* object = InShop(name);
    // A missing object counts as not shown, just like one that is active itself but sits under an
    // inactive parent.
    return object != nullptr && object->ActiveInHierarchy();
  }
  static std::string Text(engine::GameObject* object) {
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
  }
  static float LocalY(const std::string& name) { return InShop(name)->transform().LocalPosition().y; }
  static std::vector<DiamondShopItem*> Packs() {
    std::vector<DiamondShopItem*> packs;
    engine::Transform& table = InShop("_UITable")->transform();
    // The order is that of the table's children, which the tests use as the pack's number: index 1
    // is the pack of 200.
    for (std::size_t i = 0; i < table.ChildCount(); ++i) {
      packs.push_back(table.GetChild(i)->gameObject().GetComponent<DiamondShopItem>());
    }
    return packs;
  }
  static engine::GameObject* Below(DiamondShopItem* pack, const char* name) {
    engine::Transform* found = pack->transform().FindDeep(name);
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  void Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    host.Tap(ScreenOf(*object));
  }
  // Claims every reward window that comes, as the player does.
  void ClaimRewards(double seconds = 12.0) {
    // Counts the half-second steps and not the 1.2 seconds before a claim, so more game time can
    // pass than asked for. The default of 12 makes 24 rounds, and 2.0 makes 4.
    for (double waited = 0.0; waited < seconds; waited += 0.5) {
      if (GameUIUtils::IsShowWindow(WindowID::WindowID_ObtainTipViw)) {
        host.RunFor(1.2);
        engine::GameObject* window = GameUIUtils::GetWindowObject(WindowID::WindowID_ObtainTipViw);
        if (engine::Transform* claim = window->transform().FindDeep("ClaimBtn")) host.Tap(ScreenOf(claim->gameObject()));
      }
      host.RunFor(0.5);
    }
  }
  // SKYPORT_SHOP_SHOTS=<dir> keeps a picture of the screen.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("SKYPORT_SHOP_SHOTS");
    // Unset and empty both mean no pictures, so an ordinary run does not set up a renderer.
    if (dir == nullptr || *dir == '\0') return;
    engine::OffscreenRenderer renderer;
    if (renderer.IsReady()) renderer.SaveScreenshot(host.runtime(), std::string(dir) + "/" + name + ".png");
  }
  static int Diamonds() { return CurrencyManager::Instance().DiamondCount(); }
  static NativeDataManager& Saved() { return NativeDataManager::Instance(); }

  // Members are built before the constructor's body runs, so the path is ready when SetRoot takes
  // it.
  testing_support::TempDir data;
};

TEST_F(DiamondShopViewTest, TheCounterOpensSixPacksWithTheHotThirdAndTheMiddleOfferCountingDown) {
  StartShopGame();
  // The entrance is a static value, so the test sets it itself rather than rely on what ran
  // before.
  EntranceHelper::DiamondEntrance = GemsEntrance::unkonwn;
  OpenFromCounter();
  const auto packs = Packs();
  ASSERT_EQ(packs.size(), 6u);
  const char* names[] = {"30", "200", "480", "1000", "2500", "5400"};
  for (std::size_t i = 0; i < packs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(Below(packs[i], "_Name")), names[i]);
    EXPECT_EQ(Below(packs[i], "_HotLabel")->ActiveSelf(), i == 2);
    EXPECT_EQ(Below(packs[i], "_OffGo")->ActiveSelf(), i > 0) << "the first pack has no bonus";
    EXPECT_EQ(Below(packs[i], "_Icon")->GetComponent<engine::Sprite>()->SpriteName(), "diamond_" + std::to_string(i + 1));
    // The particle list holds one child for each pack size, and the child with the pack's own
    // number has to be the active one.
    EXPECT_TRUE(Below(packs[i], "_DiamondParticleList")->transform().GetChild(i)->gameObject().ActiveSelf());
  }
  EXPECT_EQ(Text(Below(packs[1], "_OffLabel")), "+20%");
  EXPECT_EQ(Text(Below(packs[0], "_Price")), "$0.99");

  // The offer: the third of five rows, its labels and the time left.
  host.Step(2);
  ASSERT_TRUE(Shown("_SpecialOfferItem"));
  // With no row saved yet the ladder starts in the middle, at index 2 of the five offers, which
  // leaves room for steps both ways.
  EXPECT_EQ(Saved().NextShowLimitedOfferId(), Id("limitedoffer7.99"));
  EXPECT_TRUE(Saved().IsShowLimitOffer());
  EXPECT_EQ(Text(InShop("_rewardCount")), "x600");
  EXPECT_EQ(Text(InShop("_newPrice")), "$7.99");
  EXPECT_EQ(Text(InShop("_oldPrice")), "$15.99");
  EXPECT_EQ(Text(InShop("_percentOff")), "50% OFF");
  EXPECT_EQ(Text(InShop("_timeWarp")), "2 Day");
  EXPECT_EQ(Text(InShop("_FrequencyLabel")), "x1");
  const std::string left = Text(InShop("_endsInText"));
  // The shop opens within seconds of the show's start, so nearly the whole day is left. The exact
  // second depends on the frames run so far, hence the two accepted forms.
  EXPECT_TRUE(left.rfind("23:59:", 0) == 0 || left == "24:00:00") << left;
  EXPECT_FLOAT_EQ(LocalY("_Banner"), DiamondShopView::BANNER_Y_WITH_OFFER);
  EXPECT_FLOAT_EQ(LocalY("_UITable"), DiamondShopView::TABLE_Y_WITH_OFFER);
  EXPECT_FALSE(Shown("_BottomCloseBtn"));
  EXPECT_FALSE(Shown("_WarnView"));
  // The free diamonds of the day.
  EXPECT_EQ(Text(InShop("_RewardTimes")), "(3/3)");
  EXPECT_EQ(Text(InShop("_FreeDimaondlabel")), "x5");

  // A diamond change refills: the same rows stay.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_DIAMOND_CHANGED);
  host.Step();
  // Compares the addresses of the components, so it fails if the refill builds new rows, even ones
  // with the same contents.
  EXPECT_EQ(Packs(), packs);

  // Closing forgets where the shop was opened from.
  EntranceHelper::DiamondEntrance = GemsEntrance::spin;
  Tap(InShop("_Backwards"));
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  EXPECT_EQ(EntranceHelper::DiamondEntrance, GemsEntrance::unkonwn);
}

TEST_F(DiamondShopViewTest, AShowEndingWhileTheShopIsOpenHidesTheOfferInThatFrameKeepsThePacksAndStepsTheLadderDown) {
  StartShopGame();
  // Two seconds before the show's end, so the shop still opens with the offer up. The clock takes
  // milliseconds, hence the factor 1000.
  clock->SetUtcMillis((kStart + 86400 - 2) * 1000);
  host.Step(2);
  OpenFromCounter();
  host.Step(2);
  ASSERT_TRUE(Shown("_SpecialOfferItem"));
  // Taken while the offer is still up, to compare with the place of the same pack after the offer
  // has gone.
  const engine::Vec2 aimedAt = ScreenOf(Packs()[1]->gameObject());
  // Second 86400 still belongs to the show, so 86401 is the first moment at which the offer has
  // run out.
  clock->SetUtcMillis((kStart + 86401) * 1000);
  host.Step(2);  // the corrected clock follows the device's a frame later
  EXPECT_FALSE(Shown("_SpecialOfferItem"));
  EXPECT_TRUE(Shown("_BottomCloseBtn"));
  EXPECT_EQ(ScreenOf(Packs()[1]->gameObject()), aimedAt) << "a tap aimed at a pack still lands on it";
  // The table keeps the layout made for the offer although the offer is hidden; moving it now
  // would slide another pack under the player's finger.
  EXPECT_FLOAT_EQ(LocalY("_UITable"), DiamondShopView::TABLE_Y_WITH_OFFER);
  // Running out counts as not bought, so the ladder goes from the 7.99 row down to the 3.99 one
  // while the shop is still open.
  EXPECT_EQ(Saved().NextShowLimitedOfferId(), Id("limitedoffer.3.99"));
  EXPECT_FALSE(Saved().IsShowLimitOffer());
  // A diamond change refills the open shop: the packs stay put.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_DIAMOND_CHANGED);
  host.Step(2);
  EXPECT_EQ(ScreenOf(Packs()[1]->gameObject()), aimedAt);

  // The next showing lays the packs out without the offer.
  Tap(InShop("_Backwards"));
  host.RunFor(0.5);
  OpenFromCounter();
  host.Step(2);
  // The new layout comes with the next opening, when no tap can be under way on the packs.
  EXPECT_FLOAT_EQ(LocalY("_Banner"), DiamondShopView::BANNER_Y_WITHOUT_OFFER);
  EXPECT_FLOAT_EQ(LocalY("_UITable"), DiamondShopView::TABLE_Y_WITHOUT_OFFER);
}

TEST_F(DiamondShopViewTest, APackBoughtOnTheStoreSheetAddsItsDiamondsAndTheLoadingWindowCloses) {
  StartShopGame();
  OpenFromCounter();
  const int before = Diamonds();
  Shot("shop");
  // The answer is scripted before the tap, so the purchase sheet finds it waiting.
  SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {SimulatedStore::kBuy, 2.0});
  Tap(Below(Packs()[1], "_ConfirmBtn"));
  host.Step();
  // Checked one frame after the tap, while the purchase is still pending; three seconds later the
  // window has to be gone again.
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView));
  host.RunFor(3.0);
  // The balance rises by the 200 in the pack's name; the 20% on its badge does not come on top.
  EXPECT_EQ(Diamonds(), before + 200);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView));
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
}

TEST_F(DiamondShopViewTest, TheOfferBoughtPaysItsDiamondsAndCoinsHidesForADayAndTheNextIsTheRowAbove) {
  StartShopGame();
  OpenFromCounter();
  host.Step(2);
  const int before = Diamonds();
  SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {SimulatedStore::kBuy, 2.0});
  Tap(InShop("_buyButton"));
  host.RunFor(2.0);
  EXPECT_FALSE(Shown("_SpecialOfferItem"));
  // The ladder has moved from 7.99 up to 19.99 before any reward window is claimed here, so the
  // step does not depend on the claims.
  EXPECT_EQ(Saved().NextShowLimitedOfferId(), Id("limitedoffer19.99"));
  // The balance is compared after the reward windows have been claimed, as the player would see
  // it.
  ClaimRewards();
  EXPECT_EQ(Diamonds(), before + 600);
  // Opened again a minute later: no offer until a day after the purchase.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) {
    Tap(InShop("_Backwards"));
    host.RunFor(0.5);
  }
  // One minute into the show the cycle alone would put the offer up, so the hiding can come from
  // the purchase alone.
  clock->SetUtcMillis((kStart + 60) * 1000);
  host.Step(2);
  OpenFromCounter();
  host.Step(2);
  EXPECT_FALSE(Shown("_SpecialOfferItem"));
  EXPECT_TRUE(Shown("_BottomCloseBtn"));
}

TEST_F(DiamondShopViewTest, AKillRightAfterTheOfferRanOutKeepsTheLadderStepDown) {
  StartShopGame();
  clock->SetUtcMillis((kStart + 86400 - 2) * 1000);
  host.Step(2);
  OpenFromCounter();
  host.Step(2);
  ASSERT_TRUE(Shown("_SpecialOfferItem"));
  clock->SetUtcMillis((kStart + 86401) * 1000);
  host.Step(2);
  ASSERT_FALSE(Shown("_SpecialOfferItem"));

  // Comes with the shop still open, so the step must have been stored when the offer ran out and
  // not when the window closes.
  engine::Prefs::SimulateKillAndRestart();
  EXPECT_EQ(Saved().NextShowLimitedOfferId(), Id("limitedoffer.3.99"));
  EXPECT_FALSE(Saved().IsShowLimitOffer());
}

TEST_F(DiamondShopViewTest, AKillInTheOffersRewardWindowsKeepsTheLadderStepOfThePurchase) {
  StartShopGame();
  OpenFromCounter();
  host.Step(2);
  ASSERT_EQ(Saved().NextShowLimitedOfferId(), Id("limitedoffer7.99"));
  SimulatedStore::Script(SimulatedStore::kPurchaseSheet, {SimulatedStore::kBuy, 2.0});
  Tap(InShop("_buyButton"));
  host.RunFor(2.0);
  ASSERT_EQ(Saved().NextShowLimitedOfferId(), Id("limitedoffer19.99"));
  // The diamonds claimed, killed while the coin window is up.
  for (int frame = 0; frame < 600 && !GameUIUtils::IsShowWindow(WindowID::WindowID_ObtainTipViw); ++frame) host.Step();
  ClaimRewards(2.0);

  engine::Prefs::SimulateKillAndRestart();
  EXPECT_EQ(Saved().NextShowLimitedOfferId(), Id("limitedoffer19.99")) << "the next start offers the row above";
  EXPECT_FALSE(Saved().IsShowLimitOffer());
  // The purchase time must survive along with the row, or the offer could come back within the day
  // after the restart.
  EXPECT_FALSE(Saved().LastBuyLimitedOfferTime().empty());
}

TEST_F(DiamondShopViewTest, TheFreeDiamondVideoPaysOnSuccessOnlyAndWaitsForOneWhenNoneIsReady) {
  PlainWindows({WindowID::WindowID_AdLoadingView});
  StartShopGame();
  testing_support::ScriptedVideoAds videos;
  OpenFromCounter();
  const int before = Diamonds();

  // No video ready: the ad loading window waits for one.
  Tap(InShop("_FreeButton"));
  host.RunFor(0.5);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView));
  EXPECT_EQ(videos.Plays(), 0);
  // Closes the waiting window by hand, so that the next tap reaches the shop's button again.
  GameUIUtils::OnCloseWindow(WindowID::WindowID_AdLoadingView);
  host.RunFor(0.5);

  // A video closed before its end pays nothing.
  videos.Fill();
  videos.AnswerPlays(false);
  host.Step(2);
  Tap(InShop("_FreeButton"));
  host.RunFor(1.0);
  EXPECT_EQ(videos.Plays(), 1);
  // A video broken off costs no attempt either: the count stays at three.
  EXPECT_EQ(Text(InShop("_RewardTimes")), "(3/3)");

  // Each play is given its own video first, so the second attempt does not depend on what the
  // first one left.
  videos.Fill();
  videos.AnswerPlays(true);
  host.Step(2);
  Tap(InShop("_FreeButton"));
  host.RunFor(4.0);
  EXPECT_EQ(videos.Plays(), 2);
  EXPECT_EQ(Text(InShop("_RewardTimes")), "(2/3)");
  // Pays the 5 reward_diamonds of the configuration once, for the second of the two plays.
  EXPECT_EQ(Diamonds(), before + 5);
}

// With no limited offer the packs come first, right below the title, and the
// banner follows them: no empty panel where the offer would stand.
TEST_F(DiamondShopViewTest, WithoutTheOfferThePacksStartUnderTheTitleAndTheBannerFollowsThem) {
  // Closes the offers before the game starts, so the shop is laid out without one from its first
  // opening.
  GameStateManager::Instance().IsLimitedOfferClose = true;
  StartShopGame();
  OpenFromCounter();
  host.RunFor(1.0);
  ASSERT_FALSE(Shown("_SpecialOfferItem"));
  Shot("shop_without_offer");
  const std::vector<DiamondShopItem*> packs = Packs();
  ASSERT_FALSE(packs.empty());
  const engine::Rect title = testing_support::WorldRect(*InShop("Title"));
  const engine::Rect banner = testing_support::WorldRect(*InShop("_Banner"));
  const engine::Rect free = testing_support::WorldRect(*InShop("_FreeDiamondView"));
  // The packs' price buttons, from the first row's to the last row's.
  engine::Rect rows = testing_support::WorldRect(*Below(packs.front(), "_ConfirmBtn"));
  for (DiamondShopItem* pack : packs) {
    const engine::Rect button = testing_support::WorldRect(*Below(pack, "_ConfirmBtn"));
    // Taking in two opposite corners of each button grows the rectangle until it spans them all,
    // whatever order the packs come in.
    rows = rows.Encapsulate({button.xMin, button.yMin}).Encapsulate({button.xMax, button.yMax});
  }
  // Heights grow upwards here, so this is the gap between the title's lower edge and the top of
  // the buttons. It is measured against the rows' own height, so the check holds at any screen
  // size.
  EXPECT_LT(title.yMin - rows.yMax, rows.Height()) << "the empty space above the packs";
  testing_support::ExpectApart(title, rows, "the title and the packs");
  EXPECT_LE(banner.yMax, rows.yMin) << "the banner stands below the packs";
  testing_support::ExpectApart(banner, free, "the banner and the free diamonds");
}

TEST_F(DiamondShopViewTest, WithoutPacksTheShopShowsItsWarningAndNoOffer) {
  auto config = engine::JsonText::Parse(testing_support::PurchaseTesting::StubIapConfig());
  // Empties the packs alone and leaves the limited offers in the configuration, so a missing offer
  // is due to the missing packs.
  config["consumable_product"] = engine::Json::array();
  StartShopGame(engine::JsonText::Write(config));
  OpenFromCounter();
  host.Step(2);
  EXPECT_TRUE(Shown("_WarnView"));
  EXPECT_FALSE(Shown("_ContentView"));
  EXPECT_FALSE(Shown("_SpecialOfferItem"));
  // The offer must not be marked as on show either, or a later run-out would move the ladder for
  // an offer the player did not see.
  EXPECT_FALSE(Saved().IsShowLimitOffer());
}

}  // namespace

/*
 * Tests the shop's rows and purchases, the tab bar, and what happens when the shop closes. Most
 * tests start the game, set levels and currency, open the shop, and then either tap inside a row
 * or point a row at another level with InitView. Results are read from labels, sprites and tap
 * handlers, from the managers, and from recorders for analytics events, daily tasks and
 * interstitials. The closing tests need their ad configuration and player flags in place before
 * the shop is closed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <tuple>

#include "PlaneShopFixture.h"
#include "ads/PlayableAdManager.h"
#include "support/ScriptedInterstitialAds.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WrapList.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "online/EventLogger.h"
#include "support/BehaviorRecords.h"
#include "progression/PlanePage.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace progression_testing {
namespace {

using Varkel::WindowID;

class PlaneShopTest : public PlaneShopFixture {
 protected:
  static PlanePage* Page() {
    PlaneShopView* shop = Shop();
    return shop ? shop->gameObject().GetComponentsInChildren<PlanePage>(true).front() : nullptr;
  }
  // A row that cannot be bought has no handler on its button, so an empty click event means the
  // button is disabled. A missing button reports false as well, with the failure recorded by
  // InRow.
  static bool HasTap(int level) {
    engine::GameObject* button = InRow(level, "_BuyButton");
    return button != nullptr && button->GetComponent<engine::Button>()->OnClicked().Empty() == false;
  }
  int Sent(const std::string& event) const { return behaviour.Count(event); }
  testing_support::BehaviorRecords behaviour;
  // Recording starts in the constructor, before a test boots the game, so reports made from the
  // boot on are kept too.
  PlaneShopTest() { MSTaskManager::Instance().RecordReportsForTesting(); }
  // Shop purchases and video planes reported to the daily tasks.
  static int ShopTasks() {
    // Two kinds of report are added up, so a count of 1 shows that a purchase was reported once
    // and not under both names.
    const auto reports = MSTaskManager::Instance().RecordedReports();
    return static_cast<int>(std::count_if(reports.begin(), reports.end(), [](const std::string& report) {
      return report == "MSDoDailyBuyPlaneInShopTask()" || report == "MSDoGetVideoPlaneTask()";
    }));
  }
  // Every close of the shop has an interstitial slot, from the first plane
  // level on, and the network has one ready.
  void InterstitialAtEveryClose() {
    // The configuration is stored before Init is called, so the manager starts from it. The start
    // levels of 0 keep the board's level from blocking the slot.
    CommonDataManager::Instance().SetPlayableConfig(
        PlayableAdManager::SHOP, R"({"display_order": "interstitial", "playLimit": 10, "start_level": "0,0,0,0"})");
    PlayableAdManager::Instance().Init();
    interstitials.emplace();
    interstitials->Fill();
  }
  // Empty until InterstitialAtEveryClose has run, so call that before reading the number of shows.
  std::optional<testing_support::ScriptedInterstitialAds> interstitials;
  int closeNotes = 0;
  // Register before the shop is closed, as closes that happened earlier are not counted.
  void CountCloses() {
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_CLOSE_SHOP_VIEW, Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++closeNotes; }));
  }
};

TEST_F(PlaneShopTest, ANewInstallShowsThePlanesOnlyAndScrollsToTheBestAffordablePlane) {
  StartGame();
  ReachLevel(12);
  const int best = Planes().MaxCanBuyPlaneLevel();
  // The best level must be above 3, otherwise the list could show it without scrolling and level 1
  // would stay in view.
  ASSERT_GT(best, 3);
  // The coins match the price exactly, which makes this level the highest affordable one.
  SetCoins(Value(Planes().GetPlanePrice(best)));
  OpenShop();

  EXPECT_FALSE(IsActive(Shop()->GetObject("swicherBar")));
  EXPECT_TRUE(IsActive(Shop()->GetObject("_PlaneShopPagging")));
  EXPECT_FALSE(IsActive(Shop()->GetObject("_EquipShopPagging")));
  // Both pages have a "_ScrollView"; the plane list's is the one placed.
  engine::ScrollView* view =
      Shop()->GetObject("_PlaneShopPagging")->transform().FindDeep("_ScrollView")->gameObject().GetComponent<engine::ScrollView>();
  // The page without the tab bar uses its own clip height and scroll position, so both are
  // compared with the constants for the new version.
  EXPECT_EQ(view->GetPanel()->BaseClipRegion().Height(), PlaneShopView::NEW_VERSION_CLIP_HEIGHT);
  // Scrolling moves the view and shifts its clip back by as much.
  EXPECT_FLOAT_EQ(view->transform().LocalPosition().y + view->GetPanel()->ClipOffset().y, PlaneShopView::NEW_VERSION_SCROLL_Y);

  // The best affordable level shows second, under the one before it.
  ASSERT_NE(Row(best), nullptr);
  ASSERT_NE(Row(best - 1), nullptr);
  // Index 0 is level 1, so level 8 would be at index -7.
  EXPECT_EQ(Page()->WrapList()->RealIndexOf(Row(best)->gameObject()), -(best - 1));
  EXPECT_EQ(Row(1), nullptr) << "the top of the list scrolled away";
  EXPECT_TRUE(HasTap(best));
  // Levels above the coin levels cost diamonds, and this game has none, so the next row has no
  // tap.
  EXPECT_FALSE(HasTap(best + 1)) << "no diamonds";
}

TEST_F(PlaneShopTest, WithNothingAffordableTheListStartsAtLevelOneAndALaterOpeningScrollsAgain) {
  StartGame();
  ReachLevel(12);
  SetCoins(0);
  OpenShop();
  ASSERT_NE(Row(1), nullptr);
  // With no coins there is no affordable level to scroll to, and the list stays at index 0.
  EXPECT_EQ(Page()->WrapList()->RealIndexOf(Row(1)->gameObject()), 0);
  TapObject(Shop()->GetObject("_Backwards"));
  host.RunFor(0.5);

  const int best = Planes().MaxCanBuyPlaneLevel();
  SetCoins(1e30);
  // The shop was hidden and not destroyed, so this opening reuses the same list. It must scroll
  // anew for the new balance instead of keeping the old position.
  OpenShop();
  ASSERT_NE(Row(best), nullptr);
  EXPECT_EQ(Page()->WrapList()->RealIndexOf(Row(best)->gameObject()), -(best - 1));
}

TEST_F(PlaneShopTest, RowStatesFollowTheLevelAndARecycledRowKeepsNoOldTap) {
  StartGame();
  ReachLevel(12);
  const int coinLevel = Planes().MaxCanBuyPlaneLevel();
  // Coins and diamonds are plentiful here, so the differences between the rows come from their
  // levels and not from the balance.
  SetCoins(1e30);
  CurrencyManager::Instance().AddUserDiamond("test", 100000, "test");
  OpenShop();
  // Row() returns the first row that shows a level, so this front row is found ahead of later rows
  // that show the same one.
  ShopPlaneItem* row = Shop()->gameObject().GetComponentsInChildren<ShopPlaneItem>().front();
  struct Case {
    int level;
    const char* button;
    const char* icon;
    bool tap;
  };
  // Coin levels are green, the next two are sold for diamonds, and the level after those is
  // locked. The coin level and level 13 come twice, so the row changes from tappable to locked and
  // back, which shows that a handler from an earlier level does not remain.
  const Case cases[] = {
      {coinLevel, "GreenBtn2", "btncoins", true},  {coinLevel + 1, "BlueBtn", "Diamond", true},
      {coinLevel + 2, "BlueBtn", "Diamond", true}, {coinLevel + 3, "GrayBtn", "lock", false},
      {13, "GrayBtn", "lock", false},             {coinLevel, "GreenBtn2", "btncoins", true},
      {13, "GrayBtn", "lock", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // InitView takes an index that starts at 0, so level 13 is passed as 12.
    row->InitView(c.level - 1);
    EXPECT_EQ(SpriteOf(InRow(c.level, "_BuyButton")), c.button);
    EXPECT_EQ(SpriteOf(InRow(c.level, "_CoinAdIcon")), c.icon);
    EXPECT_EQ(HasTap(c.level), c.tap);
  }
  row->InitView(12);
  EXPECT_EQ(LabelOf(InRow(13, "_NameLabel")), "??????");
  EXPECT_EQ(LabelOf(InRow(13, "_UnlockPlaneLevel")), "?");
  EXPECT_EQ(SpriteOf(InRow(13, "_PlanePic")), "plane13_h");
  EXPECT_TRUE(IsActive(InRow(13, "_LockPlaneLabel")));
  // This index shows level coinLevel + 3, the first locked one. It is already known to the player,
  // so the row names the board level that unlocks it instead of a question mark.
  row->InitView(coinLevel + 2);
  EXPECT_EQ(LabelOf(InRow(coinLevel + 3, "_UnlockPlaneLevel")),
            std::to_string(*Planes().CanBuyPlaneLevelDic().Find(coinLevel + 3)));
}

TEST_F(PlaneShopTest, TheDiscountBadgeReadsTheDiscountAsAPercentage) {
  // 0.05f and 0.15f have no exact binary form, so the text must not reveal the rounding error.
  // 0.125f is exact and must keep its half percent.
  EXPECT_EQ(ShopPlaneItem::DiscountText(0.05f), "5%");
  EXPECT_EQ(ShopPlaneItem::DiscountText(0.15f), "15%");
  EXPECT_EQ(ShopPlaneItem::DiscountText(0.125f), "12.5%");
}

TEST_F(PlaneShopTest, CoinsExactlyAtThePriceBuyThePlane) {
  StartGame();
  const double price = Value(Planes().GetPlanePrice(1));
  // The balance equals the price, so the comparison has to accept equality. A strict "greater
  // than" would leave the button without a tap.
  SetCoins(price);
  OpenShop();
  // The row is refreshed by hand, so the check of the tap does not depend on when the row last
  // updated itself.
  Row(1)->UpdateItemState();
  ASSERT_TRUE(HasTap(1));
  const int before = Planes().GetCurPlaneNumByLevel(1);

  TapInRow(1, "_BuyButton");
  host.Step(2);

  EXPECT_EQ(Planes().GetCurPlaneNumByLevel(1), before + 1);
  // Subtracting the exact price must leave exactly zero, which is also why the button is disabled
  // at the end of the test.
  EXPECT_EQ(Coins(), 0.0);
  EXPECT_EQ(ShopTasks(), 1);
  EXPECT_EQ(Sent("buy_plane_money"), 1);
  EXPECT_FALSE(HasTap(1)) << "the coins are gone";
}

TEST_F(PlaneShopTest, DiamondsBuyALevelAboveTheCoinLevelsWhenThereAreEnough) {
  StartGame();
  ReachLevel(12);
  const int level = Planes().MaxCanBuyPlaneLevel() + 1;
  SetCoins(0);
  OpenShop();
  // Without coins the list opens at level 1, so that row is sure to exist. It is then pointed at
  // the diamond level, and from here on Row(level) finds it.
  Row(1)->InitView(level - 1);
  EXPECT_FALSE(HasTap(level)) << "no diamonds yet";

  // The price is taken from the label, which must therefore begin with plain digits. Adding just
  // that amount makes the final diamond count 0.
  const int price = std::stoi(LabelOf(InRow(level, "_MoneyLabel")));
  CurrencyManager::Instance().AddUserDiamond("test", price, "test");
  // The row is not refreshed by hand here: the change of the diamond count alone has to bring the
  // tap back.
  host.Step(2);
  ASSERT_TRUE(HasTap(level)) << "the diamond change re-enables the button";
  const int before = Planes().GetCurPlaneNumByLevel(level);
  TapInRow(level, "_BuyButton");
  host.Step(2);

  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), 0);
  EXPECT_EQ(Planes().GetCurPlaneNumByLevel(level), before + 1);
  EXPECT_EQ(Sent("buy_plane_gems"), 1);
  EXPECT_EQ(ShopTasks(), 1);
}

TEST_F(PlaneShopTest, AFullApronRefusesTheBuyWithAToast) {
  // The toast becomes a plain window, declared before the game starts, so that the request for it
  // can be seen.
  PlainWindows({WindowID::WindowID_ToastView});
  StartGame();
  // With this many coins the price cannot be the reason for the refusal, which leaves the full
  // apron.
  SetCoins(1e30);
  FillApron();
  OpenShop();
  Row(1)->UpdateItemState();
  const int before = Planes().GetCurPlaneNumByLevel(1);
  TapInRow(1, "_BuyButton");
  host.Step(2);
  EXPECT_EQ(Planes().GetCurPlaneNumByLevel(1), before);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView));
  // A refused purchase must not count towards the daily tasks.
  EXPECT_EQ(ShopTasks(), 0);
}

// One close must lead to one notification and one interstitial, and the same view object has to
// remain for the next opening.
TEST_F(PlaneShopTest, ClosingHidesTheShopAsksForTheInterstitialAndTellsOnce) {
  StartGame();
  InterstitialAtEveryClose();
  CountCloses();
  OpenShop();
  PlaneShopView* shop = Shop();
  TapObject(shop->GetObject("_Backwards"));
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_PlaneShopView));
  EXPECT_EQ(Shop(), shop) << "hidden, not destroyed";
  EXPECT_EQ(closeNotes, 1);
  EXPECT_EQ(interstitials->Shows(), 1);
}

// Each case boots its own game: a process boots the game once.
class PlaneShopCloseTest : public PlaneShopTest, public testing::WithParamInterface<bool> {};

// True tests a VIP player, false one who has removed the ads. An interstitial is configured and
// filled in both cases, so the absence of a show comes from the player's status. The close
// notification still has to be sent.
TEST_P(PlaneShopCloseTest, VipAndNoAdsPlayersCloseWithoutAnInterstitial) {
  StartGame();
  CountCloses();
  if (GetParam()) {
    CommonDataManager::Instance().SetIsVip(true);
  } else {
    CommonDataManager::Instance().SetNOAds(true);
  }
  InterstitialAtEveryClose();
  OpenShop();
  TapObject(Shop()->GetObject("_Backwards"));
  host.RunFor(0.5);
  EXPECT_EQ(interstitials->Shows(), 0);
  EXPECT_EQ(PlayableAdManager::Instance().AdPlayableIndex(PlayableAdManager::SHOP), 0) << "the placement is not asked";
  EXPECT_EQ(closeNotes, 1);
}

INSTANTIATE_TEST_SUITE_P(VipOrNoAds, PlaneShopCloseTest, testing::Bool());

// (random-plane ads saved, shop interstitials today with this one, offered)
// with the count 3 listed.
using RemoveAdsCase = std::tuple<const char*, int, bool>;
// Each case gives the saved record as text, the number of shop interstitials today and whether the
// offer is expected.
class PlaneShopRemoveAdsTest : public PlaneShopTest, public testing::WithParamInterface<RemoveAdsCase> {};

// The offer appears when random-plane ads and shop interstitials add up to the listed 3. A saved 2
// plus 1 gives 3 and is offered, while 2 plus 2 gives 4 and is not. An empty or unreadable record
// counts as 0, so 3 shop ads are enough alone.
TEST_P(PlaneShopRemoveAdsTest, ASuccessfulInterstitialOffersTheRemovalOfAdsAtTheListedCounts) {
  const auto& [saved, plays, offered] = GetParam();
  PlainWindows({WindowID::WindowID_RemoveAdsView});
  StartGame();
  // Without this entry the count 3 would not be listed, and the expected offers would depend on
  // other data.
  GameStateManager::Instance().AddNoAdTimeItem(3);
  CustomPlayerPrefs::Instance().Save("random_plane_ads", saved, true, true);
  InterstitialAtEveryClose();
  // Set to one less than the case says, because the interstitial shown at this close adds the last
  // one.
  CommonDataManager::Instance().SetPlayableDailyCount(PlayableAdManager::SHOP, plays - 1);
  OpenShop();
  TapObject(Shop()->GetObject("_Backwards"));
  host.RunFor(0.5);
  EXPECT_EQ(GameUIUtils::IsShowWindow(WindowID::WindowID_RemoveAdsView), offered);
}

INSTANTIATE_TEST_SUITE_P(Counts, PlaneShopRemoveAdsTest,
                         testing::Values(RemoveAdsCase{"", 3, true}, RemoveAdsCase{R"({"daily_play_times":2})", 1, true},
                                         RemoveAdsCase{R"({"daily_play_times":2})", 2, false},
                                         RemoveAdsCase{"not json", 3, true}),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

}  // namespace
}  // namespace progression_testing

namespace progression_testing {
namespace {

// The tab bar exists for older installs, so the game is started as one. The shop is opened on the
// equipment tab, closed, and opened again without context data, which must keep that tab. Tapping
// the plane tab must then show one page and hide the other.
TEST_F(PlaneShopTest, OnTheOlderGenerationTheTabBarSwitchesPagesAndAReopeningKeepsTheLastTab) {
  StartOlderGame();
  // The guide is marked as already shown, so that it does not interfere with the taps.
  GuideManager_S::Instance().SetHadShowGuideViewForTesting(true);
  GameUIUtils::OnShowWindow(WindowID::WindowID_PlaneShopView,
                            std::make_shared<ShopWindowContextData>(CurrentChoosenBar::Equipment));
  host.RunFor(0.5);
  ASSERT_TRUE(IsActive(Shop()->GetObject("swicherBar")));
  EXPECT_TRUE(IsActive(Shop()->GetObject("_EquipShopPagging")));
  EXPECT_FALSE(IsActive(Shop()->GetObject("_PlaneShopPagging")));

  TapObject(Shop()->GetObject("_Backwards"));
  host.RunFor(0.5);
  GameUIUtils::OnShowWindow(WindowID::WindowID_PlaneShopView);
  host.RunFor(0.5);
  EXPECT_TRUE(IsActive(Shop()->GetObject("_EquipShopPagging"))) << "no tab asked for: the last one";

  TapObject(Shop()->GetObject("_PlaneBarBtn"));
  host.RunFor(0.3);
  EXPECT_TRUE(IsActive(Shop()->GetObject("_PlaneShopPagging")));
  EXPECT_FALSE(IsActive(Shop()->GetObject("_EquipShopPagging")));
}

}  // namespace
}  // namespace progression_testing

namespace progression_testing {
namespace {

TEST_F(PlaneShopTest, AtTheTopLevelTheLastLevelsUnlockWithEnoughTopPlanes) {
  StartGame();
  ReachLevel(60);
  // Four top planes are one fewer than level 57 needs, so this is the last count at which coins
  // stop at level 56.
  Planes().SetOwnedMaxLevelPlaneNum(4);
  OpenShop();
  ShopPlaneItem* row = Shop()->gameObject().GetComponentsInChildren<ShopPlaneItem>().front();
  const int coinTop = Planes().MaxCanBuyPlaneLevel();
  ASSERT_EQ(coinTop, 56);
  // (level, the count its locked row asks for)
  for (const auto& [level, needed] : {std::pair{59, "x5"}, std::pair{60, "x9"}}) {
    // The index is one below the level: 58 shows level 59, whose row asks for five top planes, and
    // 59 shows level 60, which asks for nine.
    row->InitView(level - 1);
    EXPECT_EQ(LabelOf(InRow(level, "_NeededPlaneNum")), needed) << level;
  }
  // Index 56 is level 57, the first level above the coin levels.
  row->InitView(56);
  EXPECT_FALSE(row->CurrentPlaneModel()->IsUnlock) << "four top planes are not enough";

  Planes().SetOwnedMaxLevelPlaneNum(5);
  // The row is set up again after the count changes, as the check reads the model the row holds.
  // With five planes level 57 unlocks and the highest coin level moves from 56 to 57.
  row->InitView(56);
  EXPECT_TRUE(row->CurrentPlaneModel()->IsUnlock);
  EXPECT_EQ(Planes().MaxCanBuyPlaneLevel(), 57);
  EXPECT_EQ(SpriteOf(InRow(57, "_BuyButton")), "GreenBtn2");
}

TEST_F(PlaneShopTest, TheFirstPurchaseTipOfLevelFourHidesTheFreeButtonUntilTheLevelIsBought) {
  StartGame();
  ReachLevel(8);
  // The tip needs its own flag on and the guide not yet shown. Level 4 is also made the free
  // plane, so both offers compete for the same row.
  CommonDataManager::Instance().SetIsNewPlaneTipShow(true);
  GuideManager_S::Instance().SetHadShowGuideViewForTesting(false);
  GameStateManager::Instance().SetFreePlaneLevel(4);
  SetCoins(1e30);
  OpenShop();
  ShopPlaneItem* row = Shop()->gameObject().GetComponentsInChildren<ShopPlaneItem>().front();
  // Index 3 is level 4, the level that both the tip and the free offer are for.
  row->InitView(3);
  EXPECT_TRUE(IsActive(InRow(4, "_NewPlaneLogo")));
  EXPECT_FALSE(IsActive(InRow(4, "_FreeContent"))) << "the tip wins over the free offer";
  ASSERT_TRUE(HasTap(4));

  TapInRow(4, "_BuyButton");
  host.Step(2);
  // The purchase has to clear the saved flag as well as the logo; otherwise the tip would return
  // when the row is next set up.
  EXPECT_FALSE(CommonDataManager::Instance().IsNewPlaneTipShow());
  EXPECT_FALSE(IsActive(InRow(4, "_NewPlaneLogo")));
}

}  // namespace
}  // namespace progression_testing

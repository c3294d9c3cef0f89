/*
 * Runs the time-warp shop in the real game, from opening its entries through buying one with
 * diamonds to claiming the coins. A purchase spends the diamonds, records the warp in the pending
 * reward ledger and queues a reward window whose ObtainModel carries a ClockRewardModel with the
 * amount. The tests follow that chain through the balances, the windows queue, the analytics
 * counts and the ledger. Open must run first, as the entries are looked up in the live shop
 * window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OfflineEarningsFixture.h"
#include "RewardBalances.h"
#include "foundation/BigNumber.h"
#include "board/CalculateMoneyUtil.h"
#include "board/CurrencyManager.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "quests/GuideManager_S.h"
#include "rewards/BoostShopItem.h"
#include "rewards/BoostsView.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/ObtainModel.h"
#include "rewards/ObtainTipView.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"
#include "ui/UICenterMasterManager.h"

#include "engine/ui/Localization.h"
#include "support/KeptShot.h"
#include "support/WidgetRects.h"
#include "ui/LanguageConst.h"

namespace {

using offline_testing::OfflineEarningsFixture;
using reward_testing::Diamonds;
using Varkel::WindowID;

constexpr WindowID kShop = WindowID::WindowID_BoostsView;
constexpr WindowID kReward = WindowID::WindowID_ObtainTipViw;

// The real game on a board with planes, the time-warp shop open over it.
class BoostsViewTest : public OfflineEarningsFixture {
 protected:
  void Open() {
    PlainWindows({WindowID::WindowID_DiamondShopView});
    StartOnBoard();
    GameUIUtils::OnShowWindow(kShop);
    host.RunFor(0.5);
    ASSERT_TRUE(GameUIUtils::IsShowWindow(kShop));
  }
  // Finds the entry by its row's boost_id and not by its place in the list, so reordering the shop
  // does not change which warp a test buys.
  static BoostShopItem& Entry(int boostId) {
    engine::GameObject* shop = GameUIUtils::GetWindowObject(kShop);
    std::vector<BoostShopItem*> items = shop->GetComponentsInChildren<BoostShopItem>();
    auto found = std::find_if(items.begin(), items.end(),
                              [boostId](BoostShopItem* item) { return item->Row()->boost_id == boostId; });
    EXPECT_NE(found, items.end());
    return **found;
  }
  static ObtainTipView* RewardWindow() {
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<ObtainTipView>(kReward);
  }
  // Reads the clock from the queued request and not from the window's labels. The first reward
  // request holding an ObtainModel decides: the result is null if that model has another payload,
  // or if there is no such request. The pointer leads into the queued model, so use it while the
  // request is still queued.
  static const ClockRewardModel* ShownClock() {
    const auto& queue = GameUIUtils::WindowsQueue();
    for (const auto& request : queue) {
      if (request.windowID != kReward) continue;
      if (auto model = std::dynamic_pointer_cast<ObtainModel>(request.contextData)) return model->Payload<ClockRewardModel>();
    }
    return nullptr;
  }
};

TEST_F(BoostsViewTest, OpensOneEntryPerRowAndEntersItsLesson) {
  Open();
  // Opening alone logs the event once for each of the three rows, before anything is bought.
  EXPECT_EQ(LoggedCount("click_skiptime_buff"), 3);
  const auto& enters = GuideManager_S::Instance().EnterRequests();
  EXPECT_NE(std::find(enters.begin(), enters.end(), "CheckGuideEnter(36,true)"), enters.end());
  // A two-day warp reads 2 in both texts and pays 48 hours of boosted income.
  BoostShopItem& twoDays = Entry(3);
  EXPECT_EQ(Plain(twoDays.SuccessGetModel()->CurrentAddNumber), Plain(CalculateMoneyUtil::GetBoostMoney(48)));
  EXPECT_EQ(twoDays.SuccessGetModel()->State, ClockRewardState::ClockThree);
}

// The subtitle stands above the list's background, whose entries it holds,
// in every language.
TEST_F(BoostsViewTest, TheSubtitleStandsClearOfTheListInEveryLanguage) {
  using testing_support::WorldRect;
  for (const char* language : {LanguageConst::English, LanguageConst::Chinese, LanguageConst::French,
                               LanguageConst::German, LanguageConst::Japanese}) {
    engine::Localization::SetLanguage(language);
    // The first language finds no shop and starts the game through Open. Later ones close and
    // reopen the window, so that it is laid out again with the new language's texts.
    if (GameUIUtils::IsShowWindow(kShop)) {
      GameUIUtils::OnCloseWindow(kShop);
      host.RunFor(0.5);
      GameUIUtils::OnShowWindow(kShop);
      host.RunFor(0.5);
    } else {
      Open();
    }
    engine::GameObject* shop = GameUIUtils::GetWindowObject(kShop);
    ASSERT_NE(shop, nullptr);
    testing_support::KeepShot(host.runtime(), "SKYPORT_OFFER_SHOTS", std::string("time-warp-") + language);
    const engine::Rect subtitle = WorldRect(shop->transform().FindDeep("DescLabel")->gameObject());
    const engine::Rect list = WorldRect(shop->transform().FindDeep("_Bg")->gameObject());
    testing_support::ExpectApart(subtitle, list, std::string(language) + ": the subtitle and the list");
    // Being apart would also hold for rectangles side by side; this adds the direction. World y
    // grows upwards, so the subtitle's bottom edge has to lie over the list's top edge.
    EXPECT_GT(subtitle.yMin, list.yMax) << language << ": the subtitle is above the list";
    for (BoostShopItem* entry : shop->GetComponentsInChildren<BoostShopItem>()) {
      engine::Transform* row = entry->transform().FindDeep("Bg");
      ASSERT_NE(row, nullptr);
      testing_support::ExpectInside(WorldRect(row->gameObject()), list, std::string(language) + ": an entry");
      testing_support::ExpectApart(WorldRect(entry->transform().FindDeep("_DiscripLabel")->gameObject()),
                                   WorldRect(entry->transform().FindDeep("_BuyButton")->gameObject()),
                                   std::string(language) + ": an entry's text and its button");
    }
  }
  // The language is set for the whole process, so it is put back for the tests that run after this
  // one.
  engine::Localization::SetLanguage(LanguageConst::English);
}

TEST_F(BoostsViewTest, ExactlyEnoughDiamondsBuyTheWarpAndOpenItsRewardWindow) {
  Open();
  // Boost 1 costs 50 and the board starts with no diamonds, so the purchase has to succeed with
  // nothing to spare: 50 - 50 = 0.
  CurrencyManager::Instance().AddUserDiamond("test", 50, "");
  Entry(1).BuyBoost();
  EXPECT_EQ(Diamonds(), 0);
  const ClockRewardModel* clock = ShownClock();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->State, ClockRewardState::ClockOne);
  EXPECT_EQ(Plain(clock->CurrentAddNumber), Plain(CalculateMoneyUtil::GetBoostMoney(4)));
  EXPECT_EQ(LoggedCount("use_gems_for"), 1);
  EXPECT_EQ(LoggedCount("show_skiptime_page"), 1);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kShop)) << "the shop stays open under the reward";
}

TEST_F(BoostsViewTest, TooFewDiamondsOpenTheDiamondShopAndStillLogTheAttempt) {
  Open();
  // One short of the price of 50, the nearest balance that has to be refused.
  CurrencyManager::Instance().AddUserDiamond("test", 49, "");
  Entry(1).BuyBoost();
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  EXPECT_EQ(Diamonds(), 49);
  EXPECT_EQ(ShownClock(), nullptr);
  // The spending and buying events are logged whether or not the diamonds suffice; the page event
  // below comes only with a purchase that went through.
  EXPECT_EQ(LoggedCount("use_gems_for"), 1);
  EXPECT_EQ(LoggedCount("buy_skiptime_buff"), 1);
  EXPECT_EQ(LoggedCount("show_skiptime_page"), 0);
}

TEST_F(BoostsViewTest, TheAmountsAreThoseOfTheOpening) {
  Open();
  const double atOpening = Plain(Entry(1).SuccessGetModel()->CurrentAddNumber);
  // More income after the opening changes nothing the entry sells.
  GameUIUtils::OnCloseWindow(WindowID::WindowID_BoostsView);
  host.RunFor(0.3);
  GameUIUtils::OnShowWindow(kShop);
  host.RunFor(0.5);
  // Pays for exactly two warps at 50 each. Each purchase queues its own reward request, hence the
  // two clocks counted at the end.
  CurrencyManager::Instance().AddUserDiamond("test", 100, "");
  Entry(1).BuyBoost();
  Entry(1).BuyBoost();
  int clocks = 0;
  for (const auto& request : GameUIUtils::WindowsQueue()) {
    auto model = std::dynamic_pointer_cast<ObtainModel>(request.contextData);
    // The queue also holds windows that are no rewards, such as the shop; these are passed over.
    if (!model) continue;
    ASSERT_NE(model->Payload<ClockRewardModel>(), nullptr);
    EXPECT_EQ(Plain(model->Payload<ClockRewardModel>()->CurrentAddNumber), atOpening);
    ++clocks;
  }
  EXPECT_EQ(clocks, 2);
}

TEST_F(BoostsViewTest, TheClaimPaysTheCoins) {
  Open();
  CurrencyManager::Instance().AddUserDiamond("test", 50, "");
  const double coins = Plain(Entry(1).SuccessGetModel()->CurrentAddNumber);
  Entry(1).BuyBoost();
  // Steps until the reward window exists and is ready to take a claim, for at most 200 frames. The
  // null test stands first because the window is not there right after the purchase.
  for (int frame = 0; frame < 200 && (RewardWindow() == nullptr || !RewardWindow()->ClaimAccepted()); ++frame) host.Step();
  ASSERT_NE(RewardWindow(), nullptr);
  const double before = CoinsNow();
  host.Tap(ScreenOf(*RewardWindow()->GetObject("ClaimBtn")));
  host.RunFor(4.0);
  // The board's planes keep earning during these four seconds, so the balance may rise by more
  // than the reward; it must not rise by less.
  EXPECT_GE(CoinsNow() - before, coins);
  // The claim settles the purchase's ledger entry. Were it left there, the reward would still
  // count as owed.
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(BoostsViewTest, AKillBetweenTheSpendAndTheClaimKeepsBoth) {
  Open();
  CurrencyManager::Instance().AddUserDiamond("test", 250, "");
  Entry(2).BuyBoost();
  // Nothing has been claimed yet, so what survives here is what the purchase itself had written
  // out.
  engine::Prefs::SimulateKillAndRestart();
  // Boost 2 costs 200, which leaves 250 - 200 = 50.
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), 50) << "the spend is on disk";
  const std::string ledger = CommonDataManager::Instance().PendingRewardRecords();
  EXPECT_NE(ledger.find("obtain_clock"), std::string::npos) << "and so is the warp it bought: " << ledger;
}

}  // namespace

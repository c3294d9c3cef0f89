/*
 * Checks when the limited offer is on show and which row of the configuration comes next. Each
 * test parses a catalogue built by Offers, sets the game's clock field by hand and asks a
 * DiamondShopController, with no window or running game. The controller's answers rest on
 * singletons: the catalogue, the clock and the saved offer values. That is why a test can throw a
 * controller away and ask a new one, and why the catalogue and the time must be set before the
 * question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/json/JsonText.h"
#include "foundation/save/NativeDataManager.h"
#include "store/DiamondShopController.h"
#include "store/PurchaseDataManager.h"
#include "store/PurchaseReleaseManager.h"
#include "support/SaveStoreFixture.h"

namespace {

constexpr std::int64_t kStart = 1767225600;  // the offers' start time
constexpr std::int64_t kShow = 86400;
// One cycle is a day on show and half a day of waiting, 129600 seconds.
constexpr std::int64_t kPeriod = 86400 + 43200;

// The limited offers "offer0" .. "offerN-1" of one start time, each enabled
// unless listed in `disabled`.
std::string Offers(int count, const std::string& start = std::to_string(kStart), std::vector<int> disabled = {}) {
  engine::Json rows = engine::Json::array();
  for (int i = 0; i < count; ++i) {
    // A listed index switches off that row alone; the row stays in the list, so the others keep
    // their places and ids.
    const bool off = std::find(disabled.begin(), disabled.end(), i) != disabled.end();
    rows.push_back({{"enable", !off}, {"title", "offer"}, {"product_id", "offer" + std::to_string(i)},
                    {"price", "$1.99"}, {"product_type", "LimitedOffer"}, {"off", 50}, {"diamond", 100},
                    {"startTime", start}, {"show_price", "$3.99"}});
  }
  return engine::JsonText::Write(engine::Json{{"limited_offer_list", rows}});
}

class DiamondShopControllerTest : public testing_support::SaveStoreFixture {
 protected:
  DiamondShopControllerTest() { EnterScene("MainScene"); }

  // Goes through the real parser and replaces the catalogue in use, so a test can call it again to
  // change the configuration midway.
  static void Catalogue(const std::string& config) {
    auto catalogue = std::make_unique<PurchaseReleaseManager>();
    catalogue->ParseIapConfig(config);
    PurchaseDataManager::Instance().UsePurchaseManager(std::move(catalogue));
  }
  static void Now(std::int64_t seconds) { GameStateManager::Instance().currentUTCTimeSeconds = seconds; }
  static NativeDataManager& Saved() { return NativeDataManager::Instance(); }
  // The ladder puts that row on show, as the offer panel does.
  static void PutOnShow(const std::string& productId) {
    // The ladder needs both values: the id says which row is up, the flag says that its show has
    // not been settled yet.
    Saved().SetNextShowLimitedOfferId(productId);
    Saved().SetIsShowLimitOffer(true);
  }
};

// The place in the cycle is the time since the start modulo 129600, and the offer is up from 0 to
// 86400, both ends included. At kStart + 86401 the wait begins, and at kStart + 129600 the
// remainder is 0 again. The 243 cycles of the last two cases make 364.5 days, so a drift in the
// cycle would show there.
TEST_F(DiamondShopControllerTest, TheOfferShowsADayThenHidesHalfADayCountedFromTheFirstRowsStart) {
  Catalogue(Offers(5));
  const struct {
    const char* name;
    std::int64_t now;
    bool shown;
  } cases[] = {
      {"before the start", kStart - 1, false},
      {"at the start", kStart, true},
      {"the show's last second", kStart + kShow, true},
      {"the first second of the wait", kStart + kShow + 1, false},
      {"the wait's last second", kStart + kPeriod - 1, false},
      {"the next show", kStart + kPeriod, true},
      {"a year later, in a show", kStart + 243 * kPeriod + 100, true},
      {"a year later, in a wait", kStart + 243 * kPeriod + kShow + 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Now(c.now);
    EXPECT_EQ(DiamondShopController().ShouldShowSpecialOfferItem(), c.shown);
  }
}

TEST_F(DiamondShopControllerTest, NoOfferWithoutEnabledRowsForAClosedGroupOrAStartThatIsNoNumber) {
  // Ten seconds into a show, so the time is no reason to hide the offer that starts at kStart.
  Now(kStart + 10);
  const struct {
    const char* name;
    std::string config;
    bool closed;
    bool shown;
  } cases[] = {
      {"no rows", Offers(0), false, false},
      {"every row disabled", Offers(3, std::to_string(kStart), {0, 1, 2}), false, false},
      {"the first row disabled, another on", Offers(3, std::to_string(kStart), {0}), false, true},
      {"offers closed for the group", Offers(3), true, false},
      {"a start time that is no number", Offers(3, "soon"), false, false},
      {"a start beyond 2038", Offers(3, "4102444800"), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Catalogue(c.config);
    GameStateManager::Instance().IsLimitedOfferClose = c.closed;
    EXPECT_EQ(DiamondShopController().ShouldShowSpecialOfferItem(), c.shown);
  }
  GameStateManager::Instance().IsLimitedOfferClose = false;
  // After 2038 such a start is just another time.
  Catalogue(Offers(3, "4102444800"));
  // The start is larger than 2147483647, the top of a signed 32-bit number, yet five seconds after
  // it the offer has to be up like any other.
  Now(4102444800 + 5);
  EXPECT_TRUE(DiamondShopController().ShouldShowSpecialOfferItem());
}

TEST_F(DiamondShopControllerTest, APurchaseHidesTheOfferForAShowsLengthThenTheTimeIsCleared) {
  Catalogue(Offers(5));
  // The purchase falls 1000 seconds into a show. At that moment the cycle alone would show the
  // offer, so the saved purchase time is what hides it.
  const std::int64_t bought = kStart + 1000;
  Saved().SetLastBuyLimitedOfferTime(std::to_string(bought));
  // Within the same show and into the next cycle: hidden for 24 h whatever the cycle says.
  for (std::int64_t now : {bought, bought + kShow - 1}) {
    Now(now);
    EXPECT_FALSE(DiamondShopController().ShouldShowSpecialOfferItem()) << now - bought;
    EXPECT_EQ(Saved().LastBuyLimitedOfferTime(), std::to_string(bought));
  }
  // A day after the purchase the cycle is in its wait: still hidden, the time cleared.
  Now(bought + kShow);
  // The question itself clears the purchase time once a day has passed, so it has to come before
  // the check of the saved value. Here the cycle stands at 87400 seconds, past the 86400 of the
  // show, which keeps the offer hidden.
  EXPECT_FALSE(DiamondShopController().ShouldShowSpecialOfferItem());
  EXPECT_EQ(Saved().LastBuyLimitedOfferTime(), "");
  Now(kStart + kPeriod);
  EXPECT_TRUE(DiamondShopController().ShouldShowSpecialOfferItem());
}

TEST_F(DiamondShopControllerTest, TheLadderStepsOnceAShowUpAfterAPurchaseDownAfterARunOutAndStaysAtTheEnds) {
  Catalogue(Offers(5));
  const struct {
    const char* name;
    int from;
    bool bought;
    int to;
  } cases[] = {
      {"bought in the middle", 2, true, 3},
      {"ran out in the middle", 2, false, 1},
      {"ran out at the bottom", 0, false, 0},
      {"bought at the top", 4, true, 4},
      {"bought at the bottom", 0, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Raises the show flag again, which the case before has lowered; without it HideSpecialItem
    // would leave the row where it is.
    PutOnShow("offer" + std::to_string(c.from));
    DiamondShopController controller;
    // A purchase moves one row up and a run-out one row down, held within 0 and 4: from offer2 to
    // offer3 or offer1, while offer4 bought and offer0 run out stay put.
    controller.HideSpecialItem(c.bought);
    EXPECT_EQ(Saved().NextShowLimitedOfferId(), "offer" + std::to_string(c.to));
    EXPECT_FALSE(Saved().IsShowLimitOffer());
    // The same show never steps twice.
    controller.HideSpecialItem(c.bought);
    EXPECT_EQ(Saved().NextShowLimitedOfferId(), "offer" + std::to_string(c.to));
  }
  // A saved row the configuration no longer has stays as it is.
  PutOnShow("gone");
  // An id that is not in the catalogue has no neighbour to step to, even after a purchase.
  DiamondShopController().HideSpecialItem(true);
  EXPECT_EQ(Saved().NextShowLimitedOfferId(), "gone");
}

TEST_F(DiamondShopControllerTest, OpeningADayAfterTheLastOpeningWithAnOfferStepsDownOnce) {
  Catalogue(Offers(5));
  PutOnShow("offer2");
  Now(kStart + 100);
  DiamondShopController().HideSpecialInReShow();
  EXPECT_EQ(Saved().LastShowLimitedOfferTime(), std::to_string(kStart + 100)) << "the first opening is stamped";
  Now(kStart + 100 + kShow);
  DiamondShopController().HideSpecialInReShow();
  EXPECT_EQ(Saved().NextShowLimitedOfferId(), "offer2") << "exactly a show's length: no step";
  // This is one second more than a show after the second opening, so the step is due whether or
  // not that opening renewed the stamp. It is a single step, from offer2 to offer1.
  Now(kStart + 100 + 2 * kShow + 1);
  DiamondShopController().HideSpecialInReShow();
  EXPECT_EQ(Saved().NextShowLimitedOfferId(), "offer1");
  EXPECT_EQ(Saved().LastShowLimitedOfferTime(), std::to_string(kStart + 100 + 2 * kShow + 1));
}

TEST_F(DiamondShopControllerTest, TheLimitedOfferTestSwitchRunsShowsOf30SecondsAndWaitsOf15) {
  Catalogue(Offers(5));
  DebugManager& debug = DebugManager::Instance();
  debug.SetConfig(static_cast<int>(DebugName::isLimitOfferTest_Debug_13), true);
  const auto shown = [](std::int64_t now) {
    Now(now);
    DiamondShopController controller;
    // The controller must take up the debug setting before it is asked, and it has to be the same
    // controller, since the cycle's lengths are not passed in.
    controller.DebugSetting();
    return controller.ShouldShowSpecialOfferItem();
  };
  // Second 31 tells the cycles apart: the long one is still in its show, the short one has just
  // begun its wait.
  EXPECT_TRUE(shown(kStart + 31)) << "without the master switch the day-long cycle holds";
  debug.SetIsDebug(true);
#ifdef GAME_DEV_TOOLS
  EXPECT_TRUE(shown(kStart + 30));
  EXPECT_FALSE(shown(kStart + 31));
  // 30 seconds of show and 15 of waiting make 45, so the next short show begins here.
  EXPECT_TRUE(shown(kStart + 45));
#else
  EXPECT_TRUE(shown(kStart + 31)) << "release builds ignore the switches";
#endif
}

}  // namespace

/*
 * Drives the star exchange window in the running game and checks what a player sees and pays. Each
 * test boots an older store through the base fixture, opens the window by its id, acts by tap,
 * hold or typing, then reads labels by object name and amounts from the managers. Coins and the
 * chosen count live in managers outside the window, so they outlast a close and can be set before
 * opening. Waits are counted in simulated seconds because the gift, the badge flight and the hold
 * all play out over frames.
 */
#include "progression/StarView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UpgradeWindowFixture.h"
#include "board/MoneyManager.h"
#include "board/SceneSwitch.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/ExchangeStarManager.h"
#include "progression/StarEffect.h"
#include "quests/GuideManager_S.h"
#include "ui/GameUIUtils.h"

namespace progression_testing {
namespace {

using Varkel::WindowID;

class StarViewTest : public UpgradeWindowFixture {
 protected:
  static ExchangeStarManager& Stars() { return *InstanceManager::Instance().ExchangeStarManager(); }
  static BigNumber& Coins() { return InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney(); }
  // A big number is a mantissa and a power of a thousand: 16 with units 1 gives 16 * 1000 =
  // 16,000. Comparing the product keeps the tests independent of how an amount is split.
  static double Value(BigNumber number) { return number.number * std::pow(1000.0, number.units); }
  static double Count() { return Value(Stars().CurrentExchangeNum()); }
  // Gives the screen point without tapping, for a press that has to be held between PointerDown
  // and PointerUp. World (0, 0) lands on (540, 960), the middle of the screen.
  engine::Vec2 ScreenOf(const std::string& name) {
    const engine::Vec2 world = Named(name)->transform().WorldPosition();
    return {world.x * 960.0f + 540.0f, world.y * 960.0f + 960.0f};
  }
};

TEST_F(StarViewTest, OpeningShortOfTheFirstStarGivesElevenThousandCoinsEveryTime) {
  StartGame();
  Coins().SetNumber(5000.0);

  Open(WindowID::WindowID_StarView);
  // The first star costs 10,000, so 5,000 coins are too few and the gift makes 5,000 + 11,000 =
  // 16,000. That covers the price, which is why the second opening adds nothing.
  EXPECT_EQ(Value(Coins()), 16000.0);
  EXPECT_EQ(LabelText("_RateLabel"), "( 10,000");
  EXPECT_EQ(LabelText("_ExchangeLabel"), "1");
  EXPECT_EQ(LabelText("_PriceLabel"), "10,000");
  EXPECT_EQ(GuideManager_S::Instance().StepEndRequests().back(), "CheckGuideStepsEnd(28,false,false)");
  EXPECT_EQ(SentCount("open_medal"), 1);
  Close(WindowID::WindowID_StarView);

  Open(WindowID::WindowID_StarView);
  EXPECT_EQ(Value(Coins()), 16000.0) << "enough coins: no gift";
  Close(WindowID::WindowID_StarView);

  // Dropping below the price again shows that the gift is tied to the balance and not to a first
  // visit: 100 + 11,000 = 11,100.
  Coins().SetNumber(100.0);
  Open(WindowID::WindowID_StarView);
  EXPECT_EQ(Value(Coins()), 11100.0) << "as specified, the gift comes again whenever the coins fall short";
}

TEST_F(StarViewTest, AnExchangeTapBuysTheStarsAndSendsTheBadgeAlongTheScenesPath) {
  StartGame();
  Open(WindowID::WindowID_StarView);
  // Read before the tap, since the purchase sets the badge moving and its resting place could not
  // be read afterwards.
  const engine::Vec2 home = Named("_BageAnimator")->transform().LocalPosition();

  TapOn("_ExchangeBtn");
  EXPECT_EQ(Value(Stars().UserOwnedEventStarNum()), 1.0);
  EXPECT_EQ(Value(Coins()), 10000.0);
  // The saved text has to change along with the manager's number, or the star would be lost at the
  // next start.
  EXPECT_EQ(NativeDataManager::Instance().UserOwnedEventStar(), R"({"number":1.0,"units":0})");

  // 0.8 s falls inside the flight and the further 0.5 s, 1.3 s in all, falls after its end. A
  // change to the path's duration means moving both waits.
  host.RunFor(0.8);
  const engine::Vec2 flying = Named("_BageAnimator")->transform().LocalPosition();
  EXPECT_GT(std::abs(flying.y - home.y), 1.0f) << "half way along the path";
  host.RunFor(0.5);
  EXPECT_EQ(Named("_BageAnimator")->transform().LocalPosition().y, 0.0f) << "back home after the flight";
  EXPECT_TRUE(Named("_StarBlow")->GetComponent<engine::ParticleSystem>()->IsAlive());
}

TEST_F(StarViewTest, HoldingPlusStepsOnGameTimeWhileTheCoinsLast) {
  StartGame();
  // At 10,000 coins a star this pays for 100,000 stars, so the balance does not limit the hold.
  Coins().SetNumber(1e9);
  Open(WindowID::WindowID_StarView);
  const engine::Vec2 plus = ScreenOf("_PlusButton");

  host.PointerDown(plus);
  // The scale is global. EXPECT does not leave the test on a failure, so the line that sets it
  // back to 1 is still reached.
  engine::Time::SetTimeScale(0.0f);
  host.RunFor(1.0);
  EXPECT_EQ(Count(), 1.0) << "frozen game time takes no steps";

  engine::Time::SetTimeScale(1.0f);
  host.RunFor(1.0);
  const double afterASecond = Count();
  // The count starts at 1, and one second at 0.1 s a step allows ten more, hence the upper bound
  // of 11. The lower bound leaves room for a delay before the steps begin.
  EXPECT_GE(afterASecond, 6.0);
  EXPECT_LE(afterASecond, 11.0) << "one step per 0.1 s at most";
  host.RunFor(2.5);
  EXPECT_GT(Count(), 30.0) << "from the 20th step on, ten stars a step";
  host.PointerUp(plus);
  // Two frames let the release take effect before the count is sampled; otherwise a last step
  // could fall between the two readings.
  host.Step(2);
  const double released = Count();
  host.RunFor(0.5);
  EXPECT_EQ(Count(), released);
  EXPECT_EQ(Value(Stars().CurrentExchangePrice()), released * 10000.0);
}

TEST_F(StarViewTest, TheCountFieldTakesDigitsOnly) {
  StartGame();
  Open(WindowID::WindowID_StarView);
  TapOn("_InputField");

  host.TypeText("-5x3");
  host.Step();
  // The minus and the x are dropped while the digits around them join up, so "-5x3" reads as 53,
  // at a price of 53 * 10,000 = 530,000.
  EXPECT_EQ(Count(), 53.0);
  EXPECT_EQ(Value(Stars().CurrentExchangePrice()), 530000.0);

  EXPECT_EQ(StarView::ParseCount(""), 0.0);
  EXPECT_EQ(StarView::ParseCount("12"), 12.0);
  EXPECT_EQ(StarView::ParseCount("ab"), 0.0) << "pasted text that is no number";
  EXPECT_EQ(StarView::ParseCount("-5"), 0.0);
}

TEST_F(StarViewTest, TheDiscountOfAnOwnedExchangeBoosterShowsInTheMainScene) {
  // Set before the start so that the exchange manager comes up with the discount. The price then
  // shows as 10,000 less 20%, which is 8,000.
  NativeDataManager::Instance().SetCurCanBuyExchangeBoosterLevel(5);
  StartGame();
  Open(WindowID::WindowID_StarView);

  EXPECT_TRUE(IsActive("_DiscountSprite"));
  EXPECT_EQ(LabelText("_DiscountLabel"), "20%");
  EXPECT_EQ(LabelText("_RateLabel"), "( 8,000");
}

TEST_F(StarViewTest, AnEventSceneShowsNoDiscountAndTheRevolutionSizesItsStars) {
  StartGame();
  SceneSwitch::SwitchSences(LevelManager::LevelId::level_4);
  host.RunFor(4.0);
  ASSERT_TRUE(LevelManager::Instance().IsRevolutionEvent());
  NativeDataManager::Instance().SetCurCanBuyExchangeBoosterLevel(5);
  // Here the level changes after the start, so the manager has to be told to work out its discount
  // again.
  Stars().UpdateBoosterDiscount();
  Open(WindowID::WindowID_StarView);

  EXPECT_EQ(LabelText("_RateLabel"), "( 8,000");
  EXPECT_FALSE(IsActive("_DiscountSprite")) << "the discount shows in the main scene only";
  EXPECT_EQ(Named("_Star_Little")->GetComponent<engine::Sprite>()->Size(), (engine::Vec2{80.0f, 80.0f}));
  EXPECT_EQ(Named("_Star_Big")->GetComponent<engine::Sprite>()->Size(), (engine::Vec2{236.0f, 248.0f}));
}

TEST_F(StarViewTest, TheStarFieldReusesItsPooledStars) {
  // A fixed seed makes the star placement, and with it the counts below, the same on each run.
  engine::Random::Seed(7);
  StartGame();
  Open(WindowID::WindowID_StarView);
  const StarEffect& field = *Named("StarField")->GetComponent<StarEffect>();

  host.RunFor(1.0);
  EXPECT_GT(field.StarCount(), 0u);

  host.RunFor(30.0);
  // About a hundred stars were placed; each came back after its twinkle.
  EXPECT_LE(field.StarCount(), 20u);
  EXPECT_GT(field.PooledCount() + field.StarCount(), 0u);
}

}  // namespace
}  // namespace progression_testing

/*
 * Watches the coin and diamond counters on the running main screen frame by frame. Balances are
 * changed through the managers, then the helpers step frames and collect each new label text, so a
 * test can judge the order, size and timing of a count and not just its end. Other tests cover the
 * coin icon, which grows when a coin particle hits it and can move when a plane is unlocked, and
 * the tap that leads from the diamond counter to the shop.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "MainScreenFixture.h"
#include "foundation/BigNumber.h"
#include "board/CurrencyManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenScale.h"
#include "progression/DiamondBtn.h"
#include "progression/EntranceHelper.h"
#include "progression/MoneyLabel.h"
#include "progression/MoneyScale.h"
#include "foundation/save/NativeDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

// One text the coin label showed: its number and its unit suffix.
struct Shown {
  double value;
  std::string suffix;
};

// Thousands separators are dropped and what follows the digits becomes the suffix. A text without
// leading digits gives -1 instead of letting std::stod throw.
Shown Parse(const std::string& text) {
  std::string digits;
  std::size_t i = 0;
  for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ','); ++i) {
    if (text[i] != ',') digits += text[i];
  }
  return {digits.empty() ? -1.0 : std::stod(digits), text.substr(i)};
}

class CurrencyCountersTest : public MainScreenFixture {
 protected:
  // Steps frames until the label has not changed for ten frames; every new
  // text, in order, and the frames it took.
  std::vector<Shown> CoinTexts(int* frames = nullptr) {
    std::vector<Shown> texts;
    std::string last = LabelText("MoneyLabel");
    int still = 0;
    int stepped = 0;
    // The cap of 600 frames ends the loop even if the label never settles.
    while (still < 10 && stepped < 600) {
      host.Step();
      ++stepped;
      const std::string now = LabelText("MoneyLabel");
      if (now == last) {
        ++still;
        continue;
      }
      still = 0;
      last = now;
      texts.push_back(Parse(now));
    }
    // The last ten frames only proved that the label stood still, so they are taken off: 40 steps
    // in all mean a count of 30 frames.
    if (frames) *frames = stepped - 10;
    return texts;
  }

  // (seconds since the first change, count) for every change of the diamond
  // label within `seconds`.
  std::vector<std::pair<double, int>> DiamondSteps(double seconds) {
    std::vector<std::pair<double, int>> steps;
    std::string last = LabelText("DiamondNum");
    // The clock starts at the call, before any frame is stepped, so the first entry includes the
    // wait before the label moved.
    const double start = engine::Time::ScaledTime();
    while (engine::Time::ScaledTime() - start < seconds) {
      host.Step();
      const std::string now = LabelText("DiamondNum");
      if (now == last) continue;
      last = now;
      steps.emplace_back(engine::Time::ScaledTime() - start, std::stoi(now));
    }
    return steps;
  }

  // The suffix is taken from BigNumber itself, so the expected texts follow its unit names.
  static std::string Unit(int units) { return BigNumber(1.0, units).GetDanWei(); }

  // The coin icon's height after it was moved down and a new plane unlocked.
  static float IconHeightAfterANewPlane() {
    engine::GameObject& icon = Hud("MoneyIcon");
    // Both coordinates are set to known values first. The notification may change the height
    // alone, which is why x is checked here for both callers.
    icon.transform().SetLocalPosition({-200.0f, 500.0f});
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_UNLOCK_NEW_PLANE);
    EXPECT_EQ(icon.transform().LocalPosition().x, -200.0f);
    return icon.transform().LocalPosition().y;
  }
};

struct CoinCase {
  const char* name;
  double fromMantissa;
  int fromUnits;
  double toMantissa;
  int toUnits;
  // Expected phases: the suffix of each and where it starts and ends (the
  // first text of a count is written in the frame of the change).
  std::vector<std::pair<int, std::pair<double, double>>> phases;
};

TEST_F(CurrencyCountersTest, CoinLabelCountsFrameByFrameWithinAndAcrossUnits) {
  // One unit is worth 1000 of the unit below it. A count from 950,000 to 1200 of the next unit
  // therefore runs up to 999,999, changes suffix and goes on from 1000; on the way down it passes
  // the same border in reverse.
  const std::vector<CoinCase> cases = {
      {"up within a unit", 20000, 0, 23000, 0, {{0, {20000, 23000}}}},
      {"down within a unit", 23000, 0, 17000, 0, {{0, {23000, 17000}}}},
      {"up across a unit", 950000, 0, 1200, 1, {{0, {950000, 999999}}, {1, {1000, 1200}}}},
      {"down across a unit", 1500, 1, 900000, 0, {{1, {1500, 1000}}, {0, {999999, 900000}}}},
  };
  StartGame();
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetCoins(c.fromMantissa, c.fromUnits);
    BigNumber target(c.toMantissa, c.toUnits);
    BigNumber from(c.fromMantissa, c.fromUnits);
    if (target.IsBiggerAndNotEquals(from)) {
      BigNumber gain = target;
      Money().AddUserMoney(gain.Minus(BigNumber(c.fromMantissa, c.fromUnits)), true);
    } else {
      BigNumber loss = from;
      Money().MinusUserMoney(loss.Minus(target), "test", true);
    }
    int frames = 0;
    const std::vector<Shown> texts = CoinTexts(&frames);
    ASSERT_FALSE(texts.empty());
    // Split the texts into runs of one suffix; each run moves one way only.
    std::vector<std::vector<Shown>> runs;
    // A change of suffix starts a new run, so the number of runs tells how many units the count
    // went through.
    for (const Shown& shown : texts) {
      if (runs.empty() || runs.back().back().suffix != shown.suffix) runs.emplace_back();
      runs.back().push_back(shown);
    }
    ASSERT_EQ(runs.size(), c.phases.size());
    for (std::size_t p = 0; p < runs.size(); ++p) {
      const auto& [units, range] = c.phases[p];
      EXPECT_EQ(runs[p].front().suffix, Unit(units));
      // A count within one unit takes 30 frames, one across a border 20 on each side. From 20,000
      // to 23,000 a step is 100, so the first text may lie up to 201 away from the start.
      const double step = std::abs(range.second - range.first) / (runs.size() == 1 ? 30.0 : 20.0);
      EXPECT_NEAR(runs[p].front().value, range.first, 2.0 * step + 1.0);
      EXPECT_NEAR(runs[p].back().value, range.second, 1.0);
      const bool up = range.second > range.first;
      for (std::size_t i = 1; i < runs[p].size(); ++i) {
        // Each text has to move strictly in the direction of its run; a step back or an overshoot
        // that is corrected later fails here.
        EXPECT_EQ(runs[p][i].value > runs[p][i - 1].value, up) << i;
      }
      EXPECT_NEAR(static_cast<double>(runs[p].size()), runs.size() == 1 ? 30.0 : 20.0, 1.5);
    }
    // Two runs of 20 make 40 frames, so there is no pause at the unit border beyond the tolerance
    // of 2.
    EXPECT_NEAR(frames, runs.size() == 1 ? 30 : 40, 2);
    BigNumber balance = Money().CurrentUserMoney();
    EXPECT_EQ(LabelText("MoneyLabel"), balance.ToString());
    // The amount the label keeps as its start must have taken on the target's unit as well, not
    // just the text.
    EXPECT_EQ(Hud("MoneyLabel").GetComponent<MoneyLabel>()->BeginUserMoney().units, c.toUnits);
  }
}

TEST_F(CurrencyCountersTest, AnUnchangedAmountShowsNothingNew) {
  StartGame();
  const std::string before = LabelText("MoneyLabel");
  // The animated path is asked for, yet adding zero must not produce a single new text.
  Money().AddUserMoney(BigNumber(), true);
  EXPECT_TRUE(CoinTexts().empty());
  EXPECT_EQ(LabelText("MoneyLabel"), before);
}

TEST_F(CurrencyCountersTest, AnInactiveCoinLabelIsRewrittenAtOnce) {
  StartGame();
  SetCoins(20000, 0);
  Hud("MoneyBar").SetActive(false);
  Money().AddUserMoney(BigNumber(5000, 0), true);
  // No frame is stepped between the change and this check, so the full sum of 20,000 + 5,000 must
  // be written within the call.
  EXPECT_EQ(LabelText("MoneyLabel"), "25,000");
}

TEST_F(CurrencyCountersTest, CountingDoesNotChangeTheBalanceItReads) {
  StartGame();
  SetCoins(950000, 0);
  // The sum of 1,200,000 crosses a unit border, so the label has to convert units while it counts.
  // Were that done on the manager's own number, the balance compared below would change with it.
  Money().AddUserMoney(BigNumber(250000, 0), true);
  const BigNumber balance = Money().CurrentUserMoney();
  CoinTexts();
  EXPECT_EQ(Money().CurrentUserMoney().number, balance.number);
  EXPECT_EQ(Money().CurrentUserMoney().units, balance.units);
}

TEST_F(CurrencyCountersTest, EachCoinThatHitsTheIconBumpsItOnce) {
  StartGame();
  engine::GameObject& icon = Hud("MoneyIcon");
  const engine::Vec2 at = icon.transform().WorldPosition();
  engine::GameObject* shooter = engine::GameObject::Create("Shooter");
  // The coin starts 0.3 to the left of the icon and moves at a speed of 1, so it should arrive
  // within about 0.3 seconds, well inside the first watch of 0.6.
  shooter->transform().SetLocalPosition({at.x - 0.3f, at.y});
  auto* coins = shooter->AddComponent<engine::ParticleSystem>();
  // The emitter is stopped, and its rate set to zero below, so that the coins come from the Emit
  // calls alone and each bump can be matched to one of them.
  coins->Stop(true);
  engine::ParticleSettings& settings = coins->Settings();
  settings.looping = false;
  settings.simulationSpace = engine::SimulationSpace::World;
  settings.startLifetime = 1.0f;
  settings.startSpeed = 1.0f;
  settings.startSize = 0.01f;
  settings.emitAngle = 0.0f;
  settings.rateOverTime = 0.0f;
  settings.collides = true;
  settings.collisionLayers = 1 << icon.Layer();
  // A hit costs the coin none of its lifetime, so it can stay in contact with the icon; that must
  // still count as one bump.
  settings.collisionLifetimeLoss = 0.0f;

  int bumps = 0;
  bool up = false;
  auto watch = [&](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
      host.Step();
      const bool bigger = icon.transform().LocalScale().x > 1.001f;
      // Only the change from normal to bigger is counted, so a bump that lasts several frames adds
      // one. The margin of 0.001 keeps rounding in the scale from counting.
      if (bigger && !up) ++bumps;
      up = bigger;
    }
  };
  coins->Emit(1);
  watch(0.6);
  EXPECT_EQ(bumps, 1);
  coins->Emit(1);
  // The longer watch also gives the icon time to shrink back to exactly its normal size, checked
  // last.
  watch(0.8);
  EXPECT_EQ(bumps, 2);
  EXPECT_FLOAT_EQ(icon.transform().LocalScale().x, 1.0f);
}

TEST_F(CurrencyCountersTest, TheCoinIconStaysWhereItIsUntilTheTopPlaneWasSeen) {
  StartGame();
  EXPECT_EQ(IconHeightAfterANewPlane(), 500.0f);
}

TEST_F(CurrencyCountersTest, TheCoinIconSitsAtTheCounterHeightOnceTheTopPlaneWasSeen) {
  // The seen level is saved before the game starts, so the main screen is built with it.
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(60);
  StartGame();
  EXPECT_EQ(IconHeightAfterANewPlane(), MoneyScale::COUNTER_HEIGHT);
}

TEST_F(CurrencyCountersTest, DiamondGainsCountUpInStepsOfTheirSize) {
  StartGame();
  struct Case {
    int gain;
    int step;
  };
  // The step grows with the gain: 5 diamonds come one by one in 5 changes, 100 come by fives in 20
  // changes.
  for (const Case c : {Case{5, 1}, Case{100, 5}}) {
    SCOPED_TRACE(c.gain);
    const int before = CurrencyManager::Instance().DiamondCount();
    CurrencyManager::Instance().AddUserDiamond("test", c.gain, "test");
    const auto steps = DiamondSteps(2.0);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().second, before + c.gain);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
      EXPECT_EQ(steps[i].second, before + c.step * static_cast<int>(i + 1));
    }
    EXPECT_EQ(static_cast<int>(steps.size()), c.gain / c.step);
    if (steps.size() > 2) {
      // The gap is measured between the second and third change, because the first also holds the
      // wait before the count. The tolerance is a little more than one frame at 60 per second.
      EXPECT_NEAR(steps[2].first - steps[1].first, DiamondBtn::COUNT_STEP_SECONDS, 0.02);
    }
  }
}

TEST_F(CurrencyCountersTest, ADiamondPurchaseAnimatesLateWithTheCountOfTheNotification) {
  StartGame();
  const int before = CurrencyManager::Instance().DiamondCount();
  // The notification goes out before the diamonds are added, so the button already knows of the
  // purchase when the count changes.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_PURCHASE_DIAMOND_ITEM);
  const double bought = engine::Time::ScaledTime();
  CurrencyManager::Instance().AddUserDiamond("buy", 60, "buy");
  // A second, plain change before the delay ends is written at once.
  host.RunFor(0.5);
  // Half a second in, the old count still stands, as the animation waits for BUY_DIAMOND_DELAY.
  EXPECT_EQ(LabelText("DiamondNum"), std::to_string(before));
  const auto steps = DiamondSteps(2.5);
  ASSERT_FALSE(steps.empty());
  // DiamondSteps began 0.5 seconds after the purchase, so that half second is added back before
  // the comparison with the delay. A gain of 60 then counts in steps of 3.
  EXPECT_NEAR(bought + 0.5 + steps.front().first, bought + DiamondBtn::BUY_DIAMOND_DELAY, 0.1);
  EXPECT_EQ(steps.front().second, before + 3);
  EXPECT_EQ(steps.back().second, before + 60);
}

TEST_F(CurrencyCountersTest, ThePlaneShopCopyShowsTheNewCountAtOnce) {
  StartGame();
  Hud("DiamondBtn").GetComponent<DiamondBtn>()->isInPlaneShop = true;
  const int before = CurrencyManager::Instance().DiamondCount();
  CurrencyManager::Instance().AddUserDiamond("test", 50, "test");
  EXPECT_EQ(LabelText("DiamondNum"), std::to_string(before + 50));
  host.RunFor(1.5);
  // The second look, after 1.5 seconds, makes sure that no count starts later and overwrites the
  // text.
  EXPECT_EQ(LabelText("DiamondNum"), std::to_string(before + 50));
}

TEST_F(CurrencyCountersTest, TappingTheDiamondCounterOpensTheShopOnceAndClosesTheStarWindow) {
  PlainWindows({WindowID::WindowID_DiamondShopView, WindowID::WindowID_StarView});
  StartGame();
  const engine::Vec2 counter = ScreenOf(Hud("DiamondBtn"));
  host.Tap(counter);
  host.Step();
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  EXPECT_EQ(EntranceHelper::DiamondEntrance, GemsEntrance::icon);

  // Open already: not asked again (every request would add an entry).
  EntranceHelper::DiamondEntrance = GemsEntrance::unkonwn;
  GameUIUtils::OnShowWindow(WindowID::WindowID_StarView);
  host.Step();
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_StarView));
  const auto entries = GameUIUtils::CurShowWindow().size();
  // The bare stand-in of the shop does not cover the counter; the tap goes
  // through the button's handler all the same.
  Hud("DiamondBtn").GetComponent<DiamondBtn>()->OnClickDiamond();
  host.Step();
  // The entrance was reset before the second click. It would read icon again if the handler had
  // asked for the shop once more.
  EXPECT_EQ(EntranceHelper::DiamondEntrance, GemsEntrance::unkonwn);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_StarView));
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  // The only entry that goes is the star window's; a repeated request for the shop would have kept
  // the number level.
  EXPECT_EQ(GameUIUtils::CurShowWindow().size(), entries - 1);
}

}  // namespace

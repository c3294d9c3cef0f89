/*
 * Checks the texts a counter writes on its way from one amount to another. Shown steps the host
 * frame by frame and lists the amounts in the order they appeared, so a test can compare the path
 * and not just its end. Three ways of counting are covered: single steps, ten equal steps, and two
 * runs of ten when the amounts lie in different units. ResetAnim must come before Shown.
 */
#include "rewards/InfoAnimCtr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Label.h"

namespace {

using testing::ElementsAre;

// The info panel's counter on its own: the amount label (with its bump), the
// card count label and the arrow, stepped at 0.01 s a frame.
class InfoAnimCtrTest : public testing::Test {
 protected:
  InfoAnimCtrTest() {
    host.runtime().Scenes().Register("Panel", [] {});
    host.Boot("Panel");
    engine::GameObject* panel = engine::GameObject::Create("InfoAnima");
    amount = engine::GameObject::Create("CurrencyLabel", panel)->AddComponent<engine::Label>();
    amount->gameObject().AddComponent<engine::TweenScale>()->SetEnabled(false);
    cards = engine::GameObject::Create("CardNumLabel", panel)->AddComponent<engine::Label>();
    counter = panel->AddComponent<InfoAnimCtr>();
  }

  // Steps until the counter rests, noting every text the amount showed.
  std::vector<std::string> Shown(double seconds) {
    // The text ResetAnim has already written is taken before the first frame, so the starting
    // amount heads the list.
    std::vector<std::string> texts{amount->Text()};
    // The length is fixed: at 0.01 seconds a frame, 0.5 seconds is 50 steps, and the count must
    // end within it.
    for (int frame = 0; frame < static_cast<int>(seconds * 100); ++frame) {
      host.Step();
      if (texts.back() != amount->Text()) texts.push_back(amount->Text());
    }
    return texts;
  }

  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.01f}};
  engine::Label* amount = nullptr;
  engine::Label* cards = nullptr;
  InfoAnimCtr* counter = nullptr;
};

TEST_F(InfoAnimCtrTest, SmallDifferencesCountOneByOneBothLabels) {
  counter->ResetAnim(5, 8);

  EXPECT_THAT(Shown(0.5), ElementsAre("5", "6", "7", "8"));
  EXPECT_EQ(cards->Text(), "8");
}

TEST_F(InfoAnimCtrTest, ADifferenceAboveTenTakesTenStepsAndEndsExactly) {
  counter->ResetAnim(3, 40);

  const std::vector<std::string> texts = Shown(1.0);
  EXPECT_EQ(texts.front(), "3");
  EXPECT_EQ(texts[1], "6") << "a step of 3.7 cut to 3";
  EXPECT_EQ(texts.back(), "40");
}

TEST_F(InfoAnimCtrTest, CoinsInOneUnitMoveInTenSteps) {
  // A tenth of the 2,000 between them is 200 a step, which gives ten steps and, with the start,
  // eleven texts.
  counter->ResetAnim(BigNumber(1000, 0), BigNumber(3000, 0));

  EXPECT_THAT(Shown(1.5), ElementsAre("1,000", "1,200", "1,400", "1,600", "1,800", "2,000", "2,200", "2,400",
                                      "2,600", "2,800", "3,000"));
  EXPECT_EQ(counter->CurrentNumber().number, 3000);
}

TEST_F(InfoAnimCtrTest, CoinsClimbingAcrossAUnitGoTo999999ThenOnFrom1000OfTheNext) {
  counter->ResetAnim(BigNumber(900000, 0), BigNumber(1200, 1));

  const std::vector<std::string> texts = Shown(3.0);
  EXPECT_EQ(texts.front(), "900,000");
  EXPECT_EQ(texts[1], "910,000") << "909,999.9 shown whole";
  EXPECT_EQ(texts[10], "999,999");
  EXPECT_EQ(texts[11], "1,020K") << "on from 1,000 of the next unit";
  EXPECT_EQ(texts.back(), "1,200K");
  // The start, ten steps of 9,999.9 to 999,999 and ten steps of 20 from 1,000 to 1,200 make 21
  // texts.
  EXPECT_EQ(texts.size(), 21u);
  EXPECT_EQ(counter->CurrentNumber().units, 1);
}

TEST_F(InfoAnimCtrTest, CoinsFallingBelowAUnitGoTo1000ThenOnFrom999999OfTheUnitBelow) {
  counter->ResetAnim(BigNumber(2000, 1), BigNumber(500000, 0));

  const std::vector<std::string> texts = Shown(3.0);
  EXPECT_EQ(texts.front(), "2,000K");
  EXPECT_EQ(texts[1], "1,900K");
  EXPECT_EQ(texts[10], "1,000K");
  // The second run drops by a tenth of 999,999 - 500,000, or 49,999.9, and 949,999.1 is shown
  // whole.
  EXPECT_EQ(texts[11], "949,999") << "on from 999,999 of the unit below";
  EXPECT_EQ(texts.back(), "500,000");
}

}  // namespace

/*
 * Opens reward boxes over a real main board and checks when each reward is shown, granted and
 * cleared from the ledger. The first card deals by itself after one second, each further card
 * needs a tap, and one more tap with no card left lays the small cards out; the next tap closes
 * the window. Rewards are credited during that layout, a tenth of a second apart, and not while
 * dealing. The last tests interrupt the layout by a kill or by closing all windows, where no
 * reward may be lost or granted twice.
 */
#include "rewards/OpenBoxView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "progression/EntranceHelper.h"
#include "progression/PropManager.h"
#include "quests/GuideManager_S.h"
#include "rewards/OpenBoxCardPosListModel.h"
#include "rewards/OpenBoxModels.h"
#include "rewards/PendingRewardLedger.h"
#include "support/BehaviorRecords.h"
#include "ui/GameUIUtils.h"
#include "ui/UICenterMasterManager.h"

namespace {

using main_screen_testing::MainScreenFixture;
using reward_testing::Board;
using reward_testing::Coins;
using reward_testing::Diamonds;
using testing::ElementsAre;
using Varkel::WindowID;

constexpr WindowID kBox = WindowID::WindowID_OpenBoxView;

// The fields are id, rewardType, rewardChildType and rewardNum, in the order of the ledger's JSON:
// MedalReward(7) is saved as 8, 1, 3, 7.
MSRewardInfoModel DiamondReward(int count) { return {7, 1, 2, count}; }
MSRewardInfoModel MedalReward(int count) { return {8, 1, 3, count}; }
// The type picks the card: 1 raises TrackProfitUp and 2 raises PlaneDiscount.
MSRewardInfoModel CardReward(int type, int count) { return {9, 2, type, count}; }
// The real game on a new main board with a reward box opened over it; taps
// land on the background through the screen.
class OpenBoxViewTest : public MainScreenFixture {
 protected:
  static OpenBoxView* View() { return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<OpenBoxView>(kBox); }
  std::shared_ptr<OpenBoxModels> Open(std::vector<MSRewardInfoModel> rewards) {
    // Set before the window opens: the number comes back in the sprite name Box_Opened_2 and in
    // the error for an empty box.
    GameStateManager::Instance().CurrentOpenAirdropID = 2;
    auto box = std::make_shared<OpenBoxModels>(std::move(rewards));
    GameUIUtils::OnShowWindow(kBox, box);
    host.Step();
    // Taken after the first frame, so times in the tests count from there.
    opened = engine::Time::ScaledTime();
    return box;
  }
  double SinceOpen() const { return engine::Time::ScaledTime() - opened; }
  // The small allowance keeps rounding in the summed frame times from costing one frame more.
  void RunUntil(double secondsAfterOpen) {
    while (SinceOpen() < secondsAfterOpen - 1e-6) host.Step();
  }
  void TapBackground() { host.Tap({540.0f, 1500.0f}); }
  // Deals the cards after the first by taps, each once the one before has
  // settled, and waits until the last has.
  void DealAll(int cards) {
    // By 1.85 s the first card, dealt at 1 s without a tap, has settled; the loop therefore starts
    // at the second.
    RunUntil(1.85);
    for (int card = 1; card < cards; ++card) {
      TapBackground();
      host.RunFor(0.85);
    }
  }
  static int Medals() { return Board().PropManager()->GetCurrentMedalCount(); }
  static int Cards(PropType type) { return Board().PropManager()->GetCardNum(type); }
  // The small cards laid out so far, by local position.
  static std::vector<engine::Vec2> LaidOut() {
    std::vector<engine::Vec2> at;
    engine::GameObject* room = View() != nullptr ? View()->GetObject("CardShowRoom") : nullptr;
    if (room == nullptr) return at;
    for (std::size_t i = 0; i < room->transform().ChildCount(); ++i) at.push_back(room->transform().GetChild(i)->LocalPosition());
    return at;
  }
  // SKYPORT_REWARD_SHOTS=<dir> keeps a picture of the window.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("SKYPORT_REWARD_SHOTS");
    // Pictures are optional: without the variable or a ready renderer the test simply goes on.
    if (dir == nullptr || *dir == '\0') return;
    engine::OffscreenRenderer renderer;
    if (!renderer.IsReady()) return;
    std::filesystem::create_directories(dir);
    renderer.SaveScreenshot(host.runtime(), (std::filesystem::path(dir) / (name + ".png")).string());
  }

  double opened = 0.0;
  testing_support::BehaviorRecords behaviour;
};

TEST_F(OpenBoxViewTest, ThreeRewardsDealByTapsAndAreGrantedOnlyWhenLaidOutInOrder) {
  StartGame();
  // The entrance a box was opened by decides how its rewards are tracked. It is expected to be
  // unknown again after the layout.
  EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::free_per_12h;
  Open({DiamondReward(5), MedalReward(7), CardReward(2, 3)});

  RunUntil(0.95);
  EXPECT_EQ(View()->CurRewardCardNum(), 3) << "the box is still opening";
  RunUntil(1.05);
  EXPECT_EQ(View()->CurRewardCardNum(), 2) << "the first card deals by itself after 1 s";
  Shot("box_first_card");
  RunUntil(1.4);
  // 0.4 s into the deal, before the card has settled.
  TapBackground();
  EXPECT_EQ(View()->CurRewardCardNum(), 2) << "a tap inside a deal is ignored";
  RunUntil(1.85);
  EXPECT_FALSE(View()->IsShowCardAnim());
  EXPECT_EQ(View()->GetObject("BoxSprite")->GetComponent<engine::Sprite>()->SpriteName(), "Box_Opened_2");
  EXPECT_TRUE(View()->GetObject("OpenedEffect")->ActiveSelf());
  Shot("box_card_info");
  TapBackground();
  // Counts cards not yet dealt, and falls as a deal starts, not as it settles.
  EXPECT_EQ(View()->CurRewardCardNum(), 1);
  RunUntil(2.7);
  TapBackground();
  EXPECT_EQ(View()->CurRewardCardNum(), 0);
  RunUntil(3.55);
  EXPECT_EQ(Diamonds(), 0) << "dealing shows amounts and grants nothing";
  EXPECT_EQ(Medals(), 0);

  // No card is left to deal, so this tap starts the layout.
  TapBackground();
  const double layoutStart = SinceOpen();
  std::vector<std::string> grants;
  int diamonds = 0, medals = 0, cards = 0;
  while (!View()->IsShowdCardDisplayAnim() && SinceOpen() < layoutStart + 2.0) {
    host.Step();
    const double at = SinceOpen() - layoutStart;
    // Compared with the frame before, so each grant is noted once; adding 0.5 rounds to the
    // nearest tenth, 0.5 s giving 5.
    if (Diamonds() != diamonds) grants.push_back("diamonds at " + std::to_string(static_cast<int>(at * 10 + 0.5)));
    if (Medals() != medals) grants.push_back("medals at " + std::to_string(static_cast<int>(at * 10 + 0.5)));
    if (Cards(PropType::PlaneDiscount) != cards) grants.push_back("cards at " + std::to_string(static_cast<int>(at * 10 + 0.5)));
    diamonds = Diamonds();
    medals = Medals();
    cards = Cards(PropType::PlaneDiscount);
  }
  EXPECT_THAT(grants, ElementsAre("diamonds at 5", "medals at 6", "cards at 7")) << "tenths of a second after the tap";
  EXPECT_EQ(diamonds, 5);
  EXPECT_EQ(medals, 7);
  EXPECT_EQ(cards, 3);
  // Exact positions and order are expected, taken from the layout for three cards.
  const auto layout = OpenBoxCardPosListModel::Load(3);
  ASSERT_NE(layout, nullptr);
  std::vector<engine::Vec2> expected;
  for (const auto& at : layout->OpenBoxCardPosInfoList) {
    expected.push_back({static_cast<float>(at.PositonX), static_cast<float>(at.PositonY)});
  }
  EXPECT_EQ(LaidOut(), expected);
  EXPECT_EQ(EntranceHelper::OpenAirdropEntrance, OpenAirdropEntrance::unknown);
  EXPECT_TRUE(View()->GetObject("CloseBtn")->ActiveSelf());
  EXPECT_EQ(behaviour.Count("get_reward_airdrop"), 1);
  std::string airdropInfo;
  for (const auto& record : behaviour.All()) {
    if (record.event_name == "get_reward_airdrop") airdropInfo = record.airdrop_info;
  }
  // The medals appear as material.
  EXPECT_EQ(airdropInfo,
            R"({"offline_earnings":0,"plane_discount":3,"plane_earnings":0,"material":7,"diamonds":5,)"
            R"("coins":{"number":0.0,"units":0}})");
  Shot("box_laid_out");
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty()) << "every reward paid from its record";

  TapBackground();
  host.RunFor(0.05);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kBox)) << "closes 0.1 s after the tap";
  host.RunFor(0.1);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kBox));
  EXPECT_THAT(GuideManager_S::Instance().EnterRequests(), ElementsAre("GuideNext(49)", "GuideNext(57)"));
}

TEST_F(OpenBoxViewTest, AOneRewardBoxLaysOutOnTheFirstTapAndClosesOnTheSecond) {
  StartGame();
  Open({MedalReward(4)});
  // The only card deals itself, so nothing is left for the first tap but to lay it out.
  RunUntil(1.9);
  EXPECT_EQ(View()->CurRewardCardNum(), 0);

  TapBackground();
  host.RunFor(0.6);
  EXPECT_EQ(Medals(), 4) << "granted as it is laid out";
  EXPECT_TRUE(View()->IsShowdCardDisplayAnim());
  TapBackground();
  host.RunFor(0.2);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kBox));
}

TEST_F(OpenBoxViewTest, TwoDiamondCardsOfAnAchievementBoxAreTrackedByTheTaskThenAsAirdrop) {
  StartGame();
  EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::complete_achievement;
  Open({DiamondReward(2), DiamondReward(3)});
  DealAll(2);
  TapBackground();
  host.RunFor(0.8);

  EXPECT_EQ(Diamonds(), 5);
  std::vector<std::string> tags;
  for (const auto& record : behaviour.All()) {
    if (record.event_name == "obtain_gems") tags.push_back(record.change_reason);
  }
  // Only the first diamond card is tracked under the task; the next one falls back to the airdrop
  // reason although both came from the same box.
  EXPECT_THAT(tags, ElementsAre("complete_achievement", "airdrop_reward"));
  EXPECT_EQ(behaviour.Count("get_reward_airdrop") + behaviour.Count("buy_rare_airdrop"), 0)
      << "a task's box is not an airdrop";
}

TEST_F(OpenBoxViewTest, WithoutRewardsTheWindowClosesAfterATenthAndGrantsNothing) {
  StartGame();
  // No model at all here; further down a model with an empty list. Both must close the window.
  GameUIUtils::OnShowWindow(kBox);
  host.Step();
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kBox));
  host.RunFor(0.15);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kBox));

  Open({});
  host.RunFor(0.15);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kBox));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "The reward box 2 was opened without rewards"));
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(OpenBoxViewTest, AKillMidLayoutLeavesOnlyTheRewardsNotYetGranted) {
  StartGame();
  Open({DiamondReward(5), MedalReward(7), CardReward(1, 2)});
  DealAll(3);
  TapBackground();
  // Falls between the first grant at 0.5 s and the second at 0.6 s.
  host.RunFor(0.55);
  ASSERT_EQ(Diamonds(), 5);
  ASSERT_EQ(Medals(), 0);

  engine::Prefs::SimulateKillAndRestart();

  // Balance and ledger must be saved in step. If the diamonds were saved but their reward stayed
  // in the record, the next start would pay them twice; the other way round they would be lost.
  EXPECT_EQ(CommonDataManager::Instance().DiamondCurrentCount(), 5);
  const auto left = PendingRewardLedger::Instance().Records();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(engine::JsonText::Write(left[0].payload),
            R"({"rewards":[{"id":8,"rewardType":1,"rewardChildType":3,"rewardNum":7},)"
            R"({"id":9,"rewardType":2,"rewardChildType":1,"rewardNum":2}]})");
}

TEST_F(OpenBoxViewTest, AllWindowsClosedMidLayoutPayTheRestAtOnceAndOnlyOnce) {
  StartGame();
  Open({DiamondReward(5), MedalReward(7), CardReward(1, 2)});
  DealAll(3);
  TapBackground();
  host.RunFor(0.55);

  GameUIUtils::OnCloseAllWindows();
  host.RunFor(1.0);

  // 5 rather than 10: the reward granted before the interruption has left the record.
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(Medals(), 7);
  EXPECT_EQ(Cards(PropType::TrackProfitUp), 2);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

}  // namespace

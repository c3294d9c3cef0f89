/*
 * Checks the supplies window with its airdrop and card pages, the box window it leads to and the
 * medal button that opens it, all in the booted game. Start prepares the save and boots, Open
 * shows the window with a context that chooses its first page, and taps then claim, watch or buy a
 * box. A claimed box is written to PendingRewardLedger at once and paid later by the box window,
 * so the tests read balances, ledger, save and analytics to follow it. Most cases need plane level
 * 8 and a synced clock, which Start supplies unless told otherwise.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "quests/MedalSystemRewardInfoController.h"
#include "progression/EntranceHelper.h"
#include "progression/PropManager.h"
#include "quests/GuideManager_S.h"
#include "rewards/AirdropManager.h"
#include "rewards/FreeAirdropItem.h"
#include "rewards/OpenBoxView.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/SuppliesSwitcherTabItem.h"
#include "rewards/SuppliesView.h"
#include "rewards/SuppliesViewModel.h"
#include "support/AnalyticsRecords.h"
#include "support/ScriptedVideoAds.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/ToastModel.h"
#include "ui/UICenterMasterManager.h"
#include "support/KeptShot.h"

namespace {

using main_screen_testing::MainScreenFixture;
using reward_testing::Diamonds;
using Varkel::WindowID;

constexpr WindowID kSupplies = WindowID::WindowID_SuppliesView;
constexpr WindowID kBox = WindowID::WindowID_OpenBoxView;

// The real game on a new install whose main board has reached plane level
// 8, where the supplies open; the clock synced with the server unless the
// test says otherwise.
class SuppliesWindowTest : public MainScreenFixture {
 protected:
  // The handler holds a pointer to this fixture, so the destructor has to take it out before the
  // next test shows a toast.
  SuppliesWindowTest() {
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, [this](const GameUIUtils::ContextData& data) {
      if (auto toast = std::dynamic_pointer_cast<ToastModel>(data)) toasts.push_back(toast->ToastStr);
    });
  }
  ~SuppliesWindowTest() override { GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, nullptr); }

  // Both levels go into the save before the boot, so that the game starts with them. The sync flag
  // is set after it, which puts the test's value in place of whatever the boot left there.
  void Start(bool synced = true, int level = 8) {
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(level);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(level);
    PlainWindows({WindowID::WindowID_DiamondShopView});
    StartGame();
    GameStateManager::Instance().HasSyncTimeSuccess = synced;
  }
  void Open(std::shared_ptr<SuppliesViewModel> model) {
    GameUIUtils::OnShowWindow(kSupplies, std::move(model));
    // The window may take some frames to appear, so this waits up to 60 and then gives it half a
    // second to finish opening. If it never appears, the last check reports it.
    for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(kSupplies); ++frame) host.Step();
    host.RunFor(0.5);
    ASSERT_TRUE(GameUIUtils::IsShowWindow(kSupplies));
  }
  static SuppliesView* View() { return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<SuppliesView>(kSupplies); }
  static engine::GameObject& Part(const std::string& name) {
    engine::Transform* part = GameUIUtils::GetWindowObject(kSupplies)->transform().FindDeep(name);
    // Puts the missing name into the test's output before the pointer is followed.
    EXPECT_NE(part, nullptr) << name;
    return part->gameObject();
  }
  // Takes the parents into account: a part that is active on a hidden page does not count as
  // shown.
  static bool Shown(const std::string& name) { return Part(name).ActiveInHierarchy(); }
  // The box cards use the same part names, such as _DiamonBtn, so the search has to start at the
  // card and not at the window.
  static engine::GameObject& CardPart(const std::string& card, const std::string& name) {
    return Part(card).transform().FindDeep(name)->gameObject();
  }
  void Tap(engine::GameObject& object) {
    host.Tap(ScreenOf(object));
    host.Step(2);
  }
  // Event and value both have to match, so the same event logged with another value is not
  // counted.
  static int Logged(const std::string& event, const std::string& value) {
    const auto events = testing_support::StatisticsEvents();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const LoggedEvent& logged) {
      return logged.event == event && logged.parameterValue == value;
    }));
  }
  static bool StepEnded(const std::string& request) {
    const auto& ended = GuideManager_S::Instance().StepEndRequests();
    return std::find(ended.begin(), ended.end(), request) != ended.end();
  }
  static AirdropManager& Airdrops() { return *InstanceManager::Instance().AirdropManager(); }
  static PropManager& Cards() { return *InstanceManager::Instance().PropManager(); }
  // SKYPORT_SUPPLIES_SHOTS=<dir> keeps a picture of the frame.
  void KeepShot(const std::string& name) {
    testing_support::KeepShot(host.runtime(), "SKYPORT_SUPPLIES_SHOTS", name);
  }
  std::vector<std::string> toasts;
};

struct TabCase {
  const char* name;
  // False opens the window with no context at all; isUpgrade and the model's inType are then not
  // used.
  bool withModel;
  bool isUpgrade;
  // Given to the window as the place it was opened from, and expected back as the value of the
  // opening log.
  const char* inType;
  bool airdropFirst;
  const char* openingLog;  // "" when nothing is logged at opening
};

class SuppliesTabs : public SuppliesWindowTest, public testing::WithParamInterface<TabCase> {};

TEST_P(SuppliesTabs, TheContextChoosesTheFirstPageAndTheOpeningLog) {
  const TabCase& c = GetParam();
  Start();
  // The first page follows isUpgrade, and a missing context falls back to the airdrops.
  Open(c.withModel ? std::make_shared<SuppliesViewModel>(c.isUpgrade, c.inType) : nullptr);

  EXPECT_EQ(View()->Switcher()->IsSelectAirdropView(), c.airdropFirst);
  EXPECT_EQ(Shown("_AirdropViewItem"), c.airdropFirst);
  EXPECT_EQ(Shown("_UpgradeViewItem"), !c.airdropFirst);
  EXPECT_EQ(Part("_AirdropBtnSprite").GetComponent<engine::Sprite>()->SpriteName(),
            c.airdropFirst ? "Select_Btn" : "UnSelect_Btn");
  EXPECT_EQ(SentCount(c.airdropFirst ? "open_airdrop" : "open_upgrade"), 1);
  // An empty openingLog expects a sum of 0, so neither page's event may appear. Otherwise the sum
  // of 1 rules out the other page's event, and the next check names the right one.
  EXPECT_EQ(Logged("open_airdrop_page", c.inType) + Logged("open_card_page", c.inType), *c.openingLog ? 1 : 0);
  if (*c.openingLog) {
    EXPECT_EQ(Logged(c.openingLog, c.inType), 1);
  }
  EXPECT_TRUE(StepEnded("CheckGuideStepsEnd(48,false,false)")) << "the supplies button's step";
}

INSTANTIATE_TEST_SUITE_P(
    Contexts, SuppliesTabs,
    testing::Values(TabCase{"FromTheMedals", true, false, "add", true, "open_airdrop_page"},
                    TabCase{"FromTheSettingsCards", true, true, "setting", false, "open_card_page"},
                    TabCase{"WithoutAContext", false, false, "", true, ""}),
    [](const testing::TestParamInfo<TabCase>& param) { return std::string(param.param.name); });

TEST_F(SuppliesWindowTest, TheFirstTabTapOfAnOpeningLogsItsPageOnceAndEveryTapReportsItsTab) {
  Start();
  // Opening without a context logs no page, which leaves the first tab tap to do it.
  Open(nullptr);

  Tap(Part("UpgradeBtn"));
  EXPECT_TRUE(Shown("_UpgradeViewItem"));
  EXPECT_TRUE(Shown("UpgradeCardItem_1")) << "the card rows";
  EXPECT_EQ(Logged("open_card_page", ""), 1) << "logged with an empty value";
  EXPECT_TRUE(StepEnded("CheckGuideStepsEnd(47,false,false)"));

  Tap(Part("_AirdropBtn"));
  Tap(Part("_AirdropBtn"));
  // The upgrade tab has already used up this opening's log, so tapping the airdrop tab twice adds
  // none.
  EXPECT_EQ(Logged("open_airdrop_page", ""), 0) << "one first-tap log per opening";
  // Unlike the page log, this event is sent on each showing of the tab, even when the tab is
  // already selected.
  EXPECT_EQ(SentCount("open_airdrop"), 3) << "the opening and both taps";
  EXPECT_EQ(SentCount("open_upgrade"), 1);
}

TEST_F(SuppliesWindowTest, TheDailyBoxOpensIntoTheBoxWindowWhichPaysAtItsLayout) {
  Start();
  Open(std::make_shared<SuppliesViewModel>(false, "add"));
  ASSERT_TRUE(Shown("BuyBtn_Dialy"));
  EXPECT_FALSE(Shown("_VideoButton"));
  EXPECT_FALSE(Shown("_LockObj"));
  KeepShot("airdrops");
  // Read before the claim, so that the comparison at the end covers the pay-out.
  const std::int32_t medals = Cards().GetCurrentMedalCount();

  Tap(Part("BuyBtn_Dialy"));

  EXPECT_TRUE(GameUIUtils::IsShowWindow(kBox));
  EXPECT_EQ(GameStateManager::Instance().CurrentOpenAirdropID, 1);
  EXPECT_EQ(EntranceHelper::OpenAirdropEntrance, OpenAirdropEntrance::free_per_12h);
  EXPECT_EQ(Logged("open_different_airdrop", "101"), 1);
  EXPECT_EQ(Logged("get_airdrop_from", "free"), 1);
  EXPECT_TRUE(StepEnded("CheckGuideStepsEnd(47,true,false)"));
  EXPECT_EQ(SentCount("click_free_airdrop"), 1);
  ASSERT_EQ(PendingRewardLedger::Instance().Records().size(), 1u) << "the box is recorded with the claim";
  EXPECT_TRUE(Shown("_VideoButton")) << "the video box is offered next";

  // Steps through the box's opening and taps its background every 90 frames to move it along until
  // it closes. The limit of 2400 frames ends the loop if it never does, and the check after it
  // then fails.
  for (int frame = 0; frame < 2400 && GameUIUtils::IsShowWindow(kBox); ++frame) {
    host.Step();
    if (frame % 90 == 0) {
      // The window can close during the step just made, so it is looked up again before each tap.
      if (engine::GameObject* box = GameUIUtils::GetWindowObject(kBox)) {
        host.Tap(ScreenOf(box->transform().FindDeep("BgTexture")->gameObject()));
      }
    }
  }
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kBox));
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty()) << "paid at the layout";
  EXPECT_GT(Cards().GetCurrentMedalCount(), medals) << "the free box always holds medals";
}

// The most a box can hold of one reward: the sum, over its reward ids, of
// the largest amount of that kind each id can roll (a range's maximum is
// one below its end).
int MostOf(const std::string& rewardIds, int type, int childType) {
  CSVModelManager& tables = *InstanceManager::Instance().CSVModelManager();
  int total = 0;
  std::size_t from = 0;
  while (from <= rewardIds.size()) {
    // At the last id find returns npos, which min turns into the length of the text. For "3;7" the
    // pieces are 0 to 1 and 2 to 3; from then becomes 4, past the length of 3, and the loop ends.
    // An empty text would make stoi throw.
    const std::size_t to = std::min(rewardIds.find(';', from), rewardIds.size());
    const int id = std::stoi(rewardIds.substr(from, to - from));
    int most = 0;
    for (const auto& row : tables.MedalRewardInfoList()) {
      if (row->rewardId != id) continue;
      const std::string& text = row->rewardInfoStr;
      // The text has the form type:childType:amount, and a and b are its two colons.
      const auto a = text.find(':');
      const auto b = text.find(':', a + 1);
      if (std::stoi(text.substr(0, a)) != type) continue;
      // The child type matters for currencies only; a card row counts whatever its child type is.
      if (type == MSRewardInfoModel::TYPE_CURRENCY && std::stoi(text.substr(a + 1, b - a - 1)) != childType) continue;
      const std::string amount = text.substr(b + 1);
      const auto bar = amount.find('|');
      // An amount of "5|9" rolls 5 to 8, so it counts as 8, and a plain "5" counts as 5. The
      // largest row of an id wins, since the id gives one of its rows.
      most = std::max(most, bar == std::string::npos ? std::stoi(amount) : std::stoi(amount.substr(bar + 1)) - 1);
    }
    // Added once for each place in the list, so an id that is listed twice counts twice.
    total += most;
    from = to + 1;
  }
  return total;
}

// The numbers a box card promises are what its box can give at most, and the
// card says "up to": free, rare and epic boxes alike.
TEST_F(SuppliesWindowTest, EachBoxCardPromisesUpToTheMostItsBoxCanGive) {
  Start();
  Open(std::make_shared<SuppliesViewModel>(false, "add"));
  const auto& boxes = InstanceManager::Instance().CSVModelManager()->AirdropModelList();
  ASSERT_EQ(boxes.size(), 3u);
  // In the order of the table's rows, so cards[box] and boxes[box] are the same box. The size
  // check above keeps both in range.
  const char* cards[] = {"FreeAirdropCard", "RareAirdropCard", "EpicAirdropCard"};
  for (std::size_t box = 0; box < 3; ++box) {
    SCOPED_TRACE(cards[box]);
    const std::string& ids = boxes[box]->airdropReward;
    // The child type passed here has no effect, as MostOf ignores it for cards.
    const int mostCards = MostOf(ids, MSRewardInfoModel::TYPE_CARD, 0);
    const int mostMedals = MostOf(ids, MSRewardInfoModel::TYPE_CURRENCY, MSRewardInfoModel::CURRENCY_MEDALS);
    EXPECT_EQ(CardPart(cards[box], "_EarningFirstLabel").GetComponent<engine::Label>()->Text(), "x" + std::to_string(mostCards));
    EXPECT_EQ(CardPart(cards[box], "_EarningSecondLabel").GetComponent<engine::Label>()->Text(),
              "x" + std::to_string(mostMedals));
    engine::GameObject& upTo = CardPart(cards[box], "UpToLabel");
    EXPECT_TRUE(upTo.ActiveInHierarchy());
    EXPECT_EQ(upTo.GetComponent<engine::Label>()->Text(), "Up to");
  }
}

// A new board earns nothing yet: its free box leaves out the coins its
// seconds of income are worth (nothing), instead of showing "Coins +0".
TEST_F(SuppliesWindowTest, AtAnIncomeOfNothingTheFreeBoxHoldsNoCoins) {
  Start();
  Open(std::make_shared<SuppliesViewModel>(false, "add"));
  Tap(Part("BuyBtn_Dialy"));
  ASSERT_TRUE(GameUIUtils::IsShowWindow(kBox));
  // Reads the rewards from the record written at the claim, before the box window pays and removes
  // it.
  const auto records = PendingRewardLedger::Instance().Records();
  ASSERT_EQ(records.size(), 1u);
  const engine::Json& rewards = records.front().payload.at("rewards");
  // Without this check an empty list would let the loop below pass without looking at anything.
  ASSERT_FALSE(rewards.empty());
  for (const auto& reward : rewards) {
    EXPECT_FALSE(reward.at("rewardType") == MSRewardInfoModel::TYPE_CURRENCY &&
                 reward.at("rewardChildType") == MSRewardInfoModel::CURRENCY_COINS)
        << reward.dump();
  }
}

TEST_F(SuppliesWindowTest, AWatchedVideoOpensTheVideoBoxAndLeavesTheCountdown) {
  Start();
  // Has to outlive the taps, since it answers the video that _VideoButton plays.
  testing_support::ScriptedVideoAds videos;
  videos.Fill();
  Open(std::make_shared<SuppliesViewModel>(false, "add"));
  // The video box is offered once the daily one is claimed, so that comes first and its window is
  // closed to uncover the button.
  Tap(Part("BuyBtn_Dialy"));
  GameUIUtils::OnCloseWindow(kBox);
  host.Step(2);

  Tap(Part("_VideoButton"));
  host.Step(3);

  EXPECT_EQ(EntranceHelper::OpenAirdropEntrance, OpenAirdropEntrance::ad);
  EXPECT_EQ(SentCount("complete_video_airdrop"), 1);
  // One for the daily box and one for the video box, as both log the same value.
  EXPECT_EQ(Logged("open_different_airdrop", "101"), 2);
  EXPECT_TRUE(Shown("_LockObj"));
  EXPECT_FALSE(Shown("_VideoButton"));
  // More than a second, so that the countdown label has been written at least once. The pattern
  // covers a full 24 hours as well as the first seconds below it.
  host.RunFor(1.2);
  EXPECT_THAT(Part("_CountDownLabel").GetComponent<engine::Label>()->Text(), testing::MatchesRegex("2[34]:[0-9]{2}:[0-9]{2}"));
  EXPECT_FALSE(Part("_LockObj").GetComponent<engine::Collider>()->Enabled()) << "no toast while it counts down";
}

TEST_F(SuppliesWindowTest, WithoutAReadyVideoTheAdLoadingWindowWaitsForOne) {
  Start();
  Open(std::make_shared<SuppliesViewModel>(false, "add"));
  Tap(Part("BuyBtn_Dialy"));
  GameUIUtils::OnCloseWindow(kBox);
  host.Step(2);

  // No scripted videos are set up in this test, so none is ready when the button is tapped.
  Tap(Part("_VideoButton"));

  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_AdLoadingView));
  EXPECT_TRUE(Shown("_VideoButton")) << "nothing is claimed before a video ends";
}

TEST_F(SuppliesWindowTest, WithoutASyncedClockTheLockShowsNoTimeAndSaysTheNetworkIsNotWell) {
  Start(false);
  Open(std::make_shared<SuppliesViewModel>(false, "add"));

  // With the clock not synced, neither free box is offered, so a changed device time cannot be
  // used to claim one.
  EXPECT_FALSE(Shown("BuyBtn_Dialy"));
  EXPECT_FALSE(Shown("_VideoButton"));
  EXPECT_TRUE(Shown("_LockObj"));
  EXPECT_EQ(Part("_CountDownLabel").GetComponent<engine::Label>()->Text(), "");
  // Here the lock reacts to a tap, unlike during a countdown, where its collider is off.
  // ElementsAre also proves that there was exactly one toast.
  Tap(Part("_LockObj"));
  EXPECT_THAT(toasts, testing::ElementsAre(FreeAirdropItem::NETWORK_TOAST));
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(SuppliesWindowTest, ABoughtBoxSpendsItsPriceAndOpensItsRewards) {
  Start();
  CurrencyManager::Instance().AddUserDiamond("test", 200, "");
  Open(std::make_shared<SuppliesViewModel>(false, "add"));
  // The price comes from the game's own table, so a new price there does not break the test. Id 3
  // is the epic box.
  const int price = Airdrops().AirdropModelOf(3)->airdropPrice;
  EXPECT_EQ(CardPart("EpicAirdropCard", "_DiamonLabel").GetComponent<engine::Label>()->Text(), std::to_string(price));

  Tap(CardPart("EpicAirdropCard", "_DiamonBtn"));

  EXPECT_EQ(Diamonds(), 200 - price);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(kBox));
  EXPECT_EQ(GameStateManager::Instance().CurrentOpenAirdropID, 3);
  EXPECT_EQ(EntranceHelper::OpenAirdropEntrance, OpenAirdropEntrance::buy_epic_airdrop);
  EXPECT_EQ(Logged("open_different_airdrop", "310"), 1);
  // The paid box is on record as soon as the diamonds are gone, so a restart before the box window
  // pays cannot lose it.
  EXPECT_EQ(PendingRewardLedger::Instance().Records().size(), 1u);
}

TEST_F(SuppliesWindowTest, TooFewDiamondsOpenTheShopAndBuyNothing) {
  Start();
  Open(std::make_shared<SuppliesViewModel>(false, "add"));

  // The new install has no diamonds, so the tap leads to the shop, and DiamondEntrance notes that
  // the airdrops sent the player there.
  Tap(CardPart("RareAirdropCard", "_DiamonBtn"));

  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
  EXPECT_EQ(EntranceHelper::DiamondEntrance, GemsEntrance::airdrop);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kBox));
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

TEST_F(SuppliesWindowTest, AKillAfterAClaimKeepsTheClaimAndItsBoxTogether) {
  Start();
  CurrencyManager::Instance().AddUserDiamond("test", 100, "");
  Open(std::make_shared<SuppliesViewModel>(false, "add"));
  Tap(Part("BuyBtn_Dialy"));
  GameUIUtils::OnCloseWindow(kBox);
  host.Step();
  Tap(CardPart("RareAirdropCard", "_DiamonBtn"));

  // Two claims are made by now, one free and one paid for. What was not saved is lost here, so the
  // checks below see what a restarted game would read.
  engine::Prefs::SimulateKillAndRestart();

  EXPECT_NE(NativeDataManager::Instance().AirdropSaveModelListStr().find(R"("enabled":false)"), std::string::npos)
      << "the daily claim reached the disk";
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), 100 - Airdrops().AirdropModelOf(2)->airdropPrice);
  // The spend and the box have to reach the save together: the spend alone would take diamonds for
  // nothing, and the box alone would be a free one.
  EXPECT_NE(CommonDataManager::Instance().PendingRewardRecords().find(R"("kind":"box")"), std::string::npos)
      << "and so did the box it bought";
}

struct MedalCase {
  const char* name;
  int level;
  // False puts an older version code into the save before the boot.
  bool newVersion;
  bool tutorialDone;
  bool shown;
};

class MedalButtonVisibility : public SuppliesWindowTest, public testing::WithParamInterface<MedalCase> {};

// The button needs the newer generation and, besides that, either plane level 8 or a finished
// tutorial. Level 7 in the tutorial hides it, level 1 after the tutorial shows it, and an older
// save hides it even at level 20.
TEST_P(MedalButtonVisibility, FollowsTheGenerationThePlaneLevelAndTheTutorial) {
  const MedalCase& c = GetParam();
  // Version and levels have to be in the save before StartGame, because the boot reads them. For
  // that reason this test does not use Start, which sets levels of its own and leaves the tutorial
  // alone.
  if (!c.newVersion) CommonDataManager::Instance().SetVersionCode("1.11.0");
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(c.level);
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(c.level);
  StartGame([&c] { GuideManager_S::Instance().SetHadShowGuideViewForTesting(c.tutorialDone); });
  EXPECT_EQ(Hud("_MedalBG").ActiveInHierarchy(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Progress, MedalButtonVisibility,
                         testing::Values(MedalCase{"SevenInTheTutorial", 7, true, false, false},
                                         MedalCase{"EightInTheTutorial", 8, true, false, true},
                                         MedalCase{"OneAfterTheTutorial", 1, true, true, true},
                                         MedalCase{"OlderStoreNever", 20, false, true, false}),
                         [](const testing::TestParamInfo<MedalCase>& param) { return std::string(param.param.name); });

TEST_F(SuppliesWindowTest, TheMedalCounterCountsAndOpensTheAirdrops) {
  Start();
  Cards().AddMedals(12);
  // One frame lets the counter's label take over the new number.
  host.Step();
  EXPECT_EQ(LabelText("_MedalNum"), std::to_string(Cards().GetCurrentMedalCount()));
  // Opened first, so that the last check can show that a tap on the medals closes the shop on its
  // way to the supplies.
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondShopView);
  host.Step(2);

  host.Tap(ScreenOf(Hud("_MedalBG")));
  for (int frame = 0; frame < 60 && !GameUIUtils::IsShowWindow(kSupplies); ++frame) host.Step();

  EXPECT_TRUE(GameUIUtils::IsShowWindow(kSupplies));
  // The tap passes a context of its own: airdrops first, with "add" as the place it came from, the
  // same as the FromTheMedals case above.
  EXPECT_TRUE(View()->Model().IsAirdrop());
  EXPECT_EQ(View()->Model().InType(), "add");
  EXPECT_EQ(EntranceHelper::AirdropEntrance, AirdropEntrance::material);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView));
}

}  // namespace

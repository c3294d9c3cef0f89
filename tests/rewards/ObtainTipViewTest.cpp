/*
 * Opens the reward window in the running game with different kinds of reward and checks what it
 * shows, when Claim takes a tap and what the claim pays. A test hands Open a kind key and a reward
 * held in std::any, waits until Claim is ready, taps it and then reads balances, logs and save.
 * One table drives the kinds paid in a single claim, and a further test compares it with the
 * game's own table. Equipment runs through its items one claim at a time. The fixture publishes
 * its behaviour records through a global pointer for checks outside the class.
 */
#include "rewards/ObtainTipView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "RewardBalances.h"
#include "board/CurrencyManager.h"
#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "board/RewardPlaneModel.h"
#include "board/RewardStarModel.h"
#include "board/UserDataManager.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/EquipmentModel.h"
#include "progression/ExchangeStarManager.h"
#include "progression/PropManager.h"
#include "quests/GuideManager_S.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/MSRewardCardObtainModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainKindTable.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/RewardDiamondModel.h"
#include "rewards/RewardGrant.h"
#include "rewards/SpinRewardModel.h"
#include "support/AnalyticsRecords.h"
#include "support/BehaviorRecords.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotificationDelegate.h"
#include "ui/NotifyConst.h"
#include "ui/UICenterMasterManager.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

constexpr WindowID kObtain = WindowID::WindowID_ObtainTipViw;

using reward_testing::Board;
using reward_testing::Coins;
using reward_testing::Diamonds;
bool Logged(const std::string& event, const std::string& value) {
  for (const LoggedEvent& logged : testing_support::StatisticsEvents()) {
    if (logged.event == event && logged.parameterValue == value) return true;
  }
  return false;
}
// Whether a diamond gain was reported with that reason tag.
// The behaviour records of the running case.
testing_support::BehaviorRecords* behaviourOfCase = nullptr;

bool GemsTrackedAs(const std::string& tag) {
  // The pointer is set just while a fixture object lives, so this may be called from within a
  // running case only.
  for (const auto& record : behaviourOfCase->All()) {
    if (record.event_name == "obtain_gems" && record.change_reason == tag) return true;
  }
  return false;
}

// The real game on a new main board: the reward window opened as a feature
// opens it, Claim tapped through the screen once it takes taps.
class ObtainTipViewTest : public MainScreenFixture {
 protected:
  // The table's lambdas aren't members and can't reach behaviour, so the fixture lends them its
  // address; the destructor takes it back before the member is destroyed.
  ObtainTipViewTest() { behaviourOfCase = &behaviour; }
  ~ObtainTipViewTest() override { behaviourOfCase = nullptr; }

  static ObtainTipView* View() {
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<ObtainTipView>(kObtain);
  }
  static engine::GameObject* InView(const std::string& name) {
    ObtainTipView* view = View();
    return view != nullptr ? view->GetObject(name) : nullptr;
  }
  // A missing label, a hidden one and one without text all read as an empty string, which is how
  // the table below says that no amount is shown.
  static std::string ShownLabel(const std::string& name) {
    engine::GameObject* object = InView(name);
    if (object == nullptr || !object->ActiveInHierarchy()) return "";
    return object->GetComponent<engine::Label>()->Text();
  }
  static std::string IconName() { return InView("ObtainSprite")->GetComponent<engine::Sprite>()->SpriteName(); }
  static engine::Vec2 IconSize() { return InView("ObtainSprite")->GetComponent<engine::Sprite>()->Size(); }

  // std::any is read back by its exact type, so callers must pass the type the kind expects, such
  // as std::int32_t for medals or a shared_ptr to the model for money.
  std::shared_ptr<ObtainModel> Open(const std::string& kind, std::any reward) {
    auto model = std::make_shared<ObtainModel>(kind, std::move(reward));
    GameUIUtils::OnShowWindow(kObtain, model);
    for (int frame = 0; frame < 60 && View() == nullptr; ++frame) host.Step();
    EXPECT_NE(View(), nullptr);
    return model;
  }
  // Steps until Claim takes taps; the seconds that took.
  double WaitUntilClaimable() {
    // Time is added up in sixtieths of a second, one a frame, and the wait gives up after 3.0 so
    // that a window which never opens for taps can't hang the run. The result is 0 when Claim is
    // ready or the window is closed already.
    double waited = 0.0;
    while (View() != nullptr && !View()->ClaimAccepted() && waited < 3.0) {
      host.Step();
      waited += 1.0 / 60.0;
    }
    return waited;
  }
  void TapClaim() {
    engine::GameObject* claim = InView("ClaimBtn");
    ASSERT_NE(claim, nullptr);
    host.Tap(ScreenOf(*claim));
  }
  void Claim() {
    WaitUntilClaimable();
    TapClaim();
  }
  // Runs until no reward window shows or waits, noting which showed.
  void RunUntilQuiet() {
    // 600 frames are the limit. An early return needs both an empty queue and a closed reward
    // window, since the follow-up window may still be waiting after the claim.
    for (int frame = 0; frame < 600; ++frame) {
      host.Step();
      for (WindowID id : {WindowID::WindowID_CoinsTopParticleView, WindowID::WindowID_DiamondAnimaView}) {
        // Comparing with the last entry notes a window once for as long as it stays up, not once a
        // frame.
        if (GameUIUtils::IsShowWindow(id) && (followUps.empty() || followUps.back() != id)) followUps.push_back(id);
      }
      if (GameUIUtils::WindowsQueue().empty() && !GameUIUtils::IsShowWindow(kObtain)) return;
    }
  }

  // SKYPORT_REWARD_SHOTS=<dir> keeps a picture of the window.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("SKYPORT_REWARD_SHOTS");
    // Pictures are optional: with the variable unset or empty, or no renderer ready, the test goes
    // on without one.
    if (dir == nullptr || *dir == '\0') return;
    engine::OffscreenRenderer renderer;
    if (!renderer.IsReady()) return;
    std::filesystem::create_directories(dir);
    renderer.SaveScreenshot(host.runtime(), (std::filesystem::path(dir) / (name + ".png")).string());
  }

  std::vector<WindowID> followUps;
  testing_support::BehaviorRecords behaviour;
};


// Declared ahead of the tests so that GoogleTest prints a failed case by its name and not as raw
// bytes.
struct KindCase;
void PrintTo(const KindCase& kindCase, std::ostream* out);

// One row of the table: what to open, what the window must show and what the claim must leave. The
// reward is a function, so its model is built inside the test after the game has started, and not
// when the table is made. An empty expectClaimed means that the claim must change neither coins
// nor diamonds.
struct KindCase {
  const char* name;
  std::string kind;
  std::function<std::any()> reward;
  std::string icon;
  engine::Vec2 size;
  std::string moneyLabel;
  std::string diamondLabel;
  std::vector<WindowID> followUps;
  std::function<void()> expectClaimed;
};

void PrintTo(const KindCase& kindCase, std::ostream* out) { *out << kindCase.name; }

class ObtainKinds : public ObtainTipViewTest, public testing::WithParamInterface<KindCase> {};

TEST_P(ObtainKinds, ShowsTheRewardAndClaimPaysItThroughItsWindows) {
  const KindCase& c = GetParam();
  StartGame();
  const double coins = Coins();
  const int diamonds = Diamonds();
  Open(c.kind, c.reward());

  EXPECT_EQ(IconName(), c.icon);
  EXPECT_EQ(IconSize(), c.size);
  EXPECT_EQ(ShownLabel("RewardMoneyLabel"), c.moneyLabel);
  EXPECT_EQ(ShownLabel("RewardDiamondLabel"), c.diamondLabel);
  WaitUntilClaimable();
  // The wait ends as soon as Claim takes taps; the extra half second lets the window settle for
  // the picture. The second wait inside Claim then returns at once.
  host.RunFor(0.5);
  Shot(c.name);
  Claim();
  RunUntilQuiet();

  EXPECT_FALSE(GameUIUtils::IsShowWindow(kObtain)) << "the claim closes the window";
  EXPECT_EQ(followUps, c.followUps);
  if (c.expectClaimed) {
    c.expectClaimed();
  } else {
    EXPECT_DOUBLE_EQ(Coins(), coins) << "nothing granted";
    EXPECT_EQ(Diamonds(), diamonds);
  }
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty()) << "nothing left to pay";
  // The restart drops what was held in memory, so the empty value below is read from the save.
  engine::Prefs::SimulateKillAndRestart();
  EXPECT_EQ(CommonDataManager::Instance().PendingRewardRecords(), "") << "on disk too";
}

const std::vector<WindowID> kNone;
const std::vector<WindowID> kCoins{WindowID::WindowID_CoinsTopParticleView};
const std::vector<WindowID> kDiamonds{WindowID::WindowID_DiamondAnimaView};
const std::function<void()> kUnchanged = [] {};

const std::vector<KindCase>& KindCases() {
  // The coin rows give the full balance: 21,500 is the 1,500 of the reward on top of the 20,000 a
  // new board starts with, and 22,500 the same with 2,500. The spin row shows x3, yet its claim
  // leaves coins and diamonds alone. The last rows cover keys and types that don't fit, such as
  // money handed over as a plain number: they show the coin picture with no amount and pay
  // nothing.
  static const std::vector<KindCase> cases = {
      KindCase{"money", ObtainConst::OBTAIN_MONEY,
               [] { return std::make_shared<RewardMoneyModel>("reward_ms_task", BigNumber(1500, 0)); }, "Coins",
               {350, 312}, "+1,500", "", kCoins,
               [] { EXPECT_DOUBLE_EQ(Coins(), 21500); }},
      KindCase{"clock", ObtainConst::OBTAIN_CLOCK,
               [] { return std::make_shared<ClockRewardModel>(ClockRewardState::ClockTwo, BigNumber(2500, 0)); },
               "Clock/2", {338, 292}, "+2,500", "", kCoins,
               [] { EXPECT_DOUBLE_EQ(Coins(), 22500); }},
      KindCase{"diamond", ObtainConst::OBTAIN_DIAMOND,
               [] { return std::make_shared<RewardDiamondModel>("vip_check_in", 10, AddDiamondReason::vip_reward); },
               "diamond_1", {350, 290}, "", "X10", kDiamonds,
               [] {
                 EXPECT_EQ(Diamonds(), 10);
                 EXPECT_TRUE(GemsTrackedAs("vip_reward"));
               }},
      KindCase{"star", ObtainConst::OBTAIN_STAR,
               [] { return std::make_shared<RewardStarModel>("Open Help Box", BigNumber(30, 0)); }, "star_1",
               {290, 290}, "X30", "", kNone,
               [] {
                 BigNumber stars = Board().ExchangeStarManager()->UserOwnedEventStarNum();
                 EXPECT_DOUBLE_EQ(stars.FixNumber(), 30);
               }},
      KindCase{"plane", ObtainConst::OBTAIN_PLANE, [] { return std::make_shared<RewardPlaneModel>("Open Help Box", 5); },
               "Spin/2", {288, 260}, "", "", kNone,
               [] { EXPECT_EQ(NativeDataManager::Instance().WaitToPresentPlane(), "[5]"); }},
      KindCase{"badge", ObtainConst::OBTAIN_BADGE, [] { return RewardBadgeModel("reward_source_achievement", 3); },
               "badge3", {343, 313}, "", "", kNone,
               [] {
                 EXPECT_EQ(CommonDataManager::Instance().MaxBadgeLevel(), 3);
                 EXPECT_TRUE(Board().UserDataManager()->UserOwnedBadgeDic().Find("badge3")->isCollected);
                 EXPECT_TRUE(Logged("show_achievement_page", "show"));
                 EXPECT_TRUE(Logged("show_achievement_page", "click"));
               }},
      KindCase{"card", ObtainConst::OBTAIN_CARD, [] { return std::make_shared<MSRewardCardObtainModel>(3, 2); },
               "Offline Earnings/0", {218, 285}, "x2", "", kNone,
               [] {
                 // The model's second argument is the count: it is shown as x2 and arrives as two
                 // cards.
                 EXPECT_EQ(Board().PropManager()->GetCardNum(PropType::OfflineTimeUp), 2);
                 EXPECT_TRUE(Logged("get_card_from", "quest"));
               }},
      KindCase{"medals", ObtainConst::OBTAIN_MEDAL, [] { return std::int32_t{12}; }, "medal", {250, 270}, "+12", "",
               kNone,
               [] {
                 EXPECT_EQ(Board().PropManager()->GetCurrentMedalCount(), 12);
                 EXPECT_TRUE(Logged("get_material_from", "quest"));
               }},
      KindCase{"spin", ObtainConst::OBTAIN_SPIN,
               [] { return std::make_shared<SpinRewardModel>(SpinRewardType::GoldenBox, 3); }, "Spin/2", {288, 260},
               "x3", "", kNone, nullptr},
      KindCase{"unknown", "obtain_gift", [] { return std::make_shared<RewardMoneyModel>("x", BigNumber(9, 0)); },
               "Coins", {350, 312}, "", "", kNone, nullptr},
      KindCase{"badge_spelled_obtain", "obtain_badge", [] { return RewardBadgeModel("reward_source_achievement", 3); },
               "Coins", {350, 312}, "", "", kNone,
               [] { EXPECT_EQ(CommonDataManager::Instance().MaxBadgeLevel(), 0); }},
      KindCase{"money_of_the_wrong_type", ObtainConst::OBTAIN_MONEY, [] { return std::int32_t{500}; }, "Coins",
               {350, 312}, "", "", kNone, nullptr}};
  return cases;
}

// The row's name becomes the end of the test name, so names must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, ObtainKinds, testing::ValuesIn(KindCases()),
                         [](const auto& kind) { return std::string(kind.param.name); });

// Equipment, shown item by item, has its own case below.
TEST(ObtainTipViewKinds, EveryKindOfTheTableHasACase) {
  for (const ObtainKind& kind : ObtainKindTable::All()) {
    if (kind.key == std::string(ObtainConst::OBTAIN_EQUIP)) continue;
    const bool covered = std::any_of(KindCases().begin(), KindCases().end(),
                                     [&kind](const KindCase& c) { return c.kind == kind.key; });
    EXPECT_TRUE(covered) << "no reward-window case for the kind " << kind.key;
  }
}

TEST(ObtainTipViewTracking, TheDiamondTagFollowsTheSource) {
  struct Case {
    const char* source;
    AddDiamondReason reason;
    const char* tracked;
  };
  // comx is tagged as an offer purchase, while com alone gets the tag of its reason, guide. The
  // rows from there on have the reason's own name as their tag, those before it a different one.
  const Case cases[] = {
      {"reward_source_achievement", AddDiamondReason::complete_achievement, "get_reward_quest"},
      {"spin_slots_reward", AddDiamondReason::spin_reward, "get_reward_spin"},
      {"com.skyport.gems_offer_1", AddDiamondReason::buy_limitoffer, "success_buy_limitedoffer"},
      {"comx", AddDiamondReason::buy_limitoffer, "success_buy_limitedoffer"},
      {"com", AddDiamondReason::guide, "guide"},
      {"GuideSpeedUp", AddDiamondReason::guide, "guide"},
      {"MS reward", AddDiamondReason::airdrop_reward, "airdrop_reward"},
      {"vip_check_in", AddDiamondReason::vip_reward, "vip_reward"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RewardGrant::DiamondTrackReason(RewardDiamondModel(c.source, 1, c.reason)), c.tracked) << c.source;
  }
}

TEST_F(ObtainTipViewTest, ClaimTakesTapsOnlyOnceTheOpeningChainHasEnded) {
  StartGame();
  Open(ObtainConst::OBTAIN_MEDAL, std::int32_t{4});
  // 0.6 seconds stops short of the chain's 0.75, while the Claim button is still coming in.
  host.RunFor(0.6);
  EXPECT_FALSE(View()->ClaimAccepted());
  TapClaim();
  host.Step();
  ASSERT_TRUE(GameUIUtils::IsShowWindow(kObtain)) << "a tap before the chain's end does nothing";
  EXPECT_EQ(Board().PropManager()->GetCurrentMedalCount(), 0);

  const double more = WaitUntilClaimable();
  EXPECT_NEAR(0.6 + more, 0.75, 0.06) << "mask 0.15 s, then title, icon and Claim 0.2 s each";
  EXPECT_TRUE(InView("DiamondEffect")->ActiveInHierarchy()) << "the sparkle shows 0.45 s after the open";
  TapClaim();
  host.Step();
  EXPECT_EQ(Board().PropManager()->GetCurrentMedalCount(), 4);
}

TEST_F(ObtainTipViewTest, WithoutTheOpeningAnimationClaimTakesTapsAtOnce) {
  ResourcePool::Loaders loaders = ResourcePool::EngineLoaders();
  auto engineLoader = loaders.prefab;
  // Wraps the engine's loader: a failed load and the other prefabs pass through untouched.
  loaders.prefab = [engineLoader](std::string_view path) -> std::shared_ptr<const engine::ObjectTemplate> {
    auto loaded = engineLoader(path);
    if (loaded == nullptr || path.find("ObtainTipView") == std::string_view::npos) return loaded;
    // The loaded template is const and may be shared, so the switch is set on a copy.
    auto still = std::make_shared<engine::ObjectTemplate>(*loaded);
    still->root["components"][0]["IsNeedWindowAnima"] = false;
    return still;
  };
  // Replaced before the game starts, so the window's first load already goes through the changed
  // loader.
  ResourcePool::SetLoaders(std::move(loaders));
  StartGame();
  Open(ObtainConst::OBTAIN_MEDAL, std::int32_t{4});

  EXPECT_TRUE(View()->ClaimAccepted());
  TapClaim();
  host.Step();
  EXPECT_EQ(Board().PropManager()->GetCurrentMedalCount(), 4);
}

TEST_F(ObtainTipViewTest, EquipmentShowsOneItemPerClaimThenFliesAwayPostsTheEndAndCloses) {
  StartGame();
  // The pointer is returned as one to const because the vector inside std::any must have exactly
  // that element type to be read back.
  auto item = [](int type, int level, float value) {
    auto model = std::make_shared<EquipmentModel>();
    model->EquipType = type;
    model->EquipLevel = level;
    model->EquipValue = value;
    return std::shared_ptr<const EquipmentModel>(model);
  };
  // What stood when the end was posted: the window and the tutorial.
  std::vector<std::string> atEnd;
  // Registered before the window opens. The handler notes the state at the moment of the post,
  // which is how the test proves the order: window still up, no guide step requested yet.
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_SHOW_OBTAIN_END_EFFECT, Varkel::NotificationDelegate([&atEnd](const Varkel::Notification&) {
        atEnd.push_back(GameUIUtils::IsShowWindow(kObtain) ? "shown" : "closed");
        atEnd.push_back(std::to_string(GuideManager_S::Instance().EnterRequests().size()) + " guide steps");
      }));
  const double coins = Coins();
  Open(ObtainConst::OBTAIN_EQUIP, std::vector<std::shared_ptr<const EquipmentModel>>{
                                      item(1, 3, 0.07f), item(2, 4, 0.15f), item(1, 5, 0.2f)});

  // The icon name joins a word for the type and the level: type 1 at level 3 is track_3, type 2 at
  // level 4 is card_4. The value is shown as a percentage, so 0.07 reads 7%.
  EXPECT_EQ(IconName(), "track_3");
  EXPECT_EQ(ShownLabel("EquipLabel"), "Every lap earns 7% more");
  EXPECT_EQ(ShownLabel("PlaneDiscountLabel"), "");
  Claim();
  // A claim that isn't the last keeps the window and moves the index on by one, so the second item
  // is at 1.
  host.Step();
  EXPECT_EQ(View()->EquipsIndex(), 1);
  EXPECT_FALSE(View()->ClaimAccepted()) << "the opening replays for the next item";
  EXPECT_EQ(IconName(), "card_4");
  EXPECT_EQ(ShownLabel("EquipLabel"), "Planes cost 15% less");
  EXPECT_EQ(ShownLabel("PlaneDiscountLabel"), "Discount card: -15%");
  WaitUntilClaimable();
  Shot("equip_plane");
  Claim();
  host.Step();
  EXPECT_EQ(IconName(), "track_5");
  Claim();
  host.Step();

  ASSERT_TRUE(GameUIUtils::IsShowWindow(kObtain)) << "the icon flies first";
  // Claim is hidden during the flight, so the last item can't be claimed twice.
  EXPECT_FALSE(InView("ClaimBtn")->ActiveSelf());
  EXPECT_TRUE(InView("ObtainSprite")->GetComponent<engine::TweenPosition>()->IsPlaying());
  for (int frame = 0; frame < 120 && GameUIUtils::IsShowWindow(kObtain); ++frame) host.Step();
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kObtain));
  EXPECT_THAT(atEnd, testing::ElementsAre("shown", "0 guide steps")) << "the end first, then the tutorial, then the close";
  // The shop lesson's close step, and the medal lesson's claim step (a quest
  // claim paid here resumes it as the box window's close does).
  EXPECT_EQ(GuideManager_S::Instance().EnterRequests(), (std::vector<std::string>{"GuideNext(34)", "GuideNext(57)"}));
  EXPECT_DOUBLE_EQ(Coins(), coins) << "the shop granted the equipment";
}

}  // namespace

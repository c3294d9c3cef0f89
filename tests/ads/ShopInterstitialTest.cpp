/*
 * Closes the shop repeatedly with an interstitial ready and checks which closes show one. A
 * configuration gives an order of slots, a daily limit and start levels by player group; a close
 * that gets as far as the order uses up the next slot, going round at the end. The caller hears
 * either a refusal at once or a result some frames later. Two saved counters carry the state
 * between closes, the position in the order and the shows of the day. A remote configuration
 * clears both when it differs from the one in force.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdDisplayConfig.h"
#include "ads/InterstitialAdManager.h"
#include "ads/PlayableAdManager.h"
#include "board/GameStateManager.h"
#include "engine/json/JsonText.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameEnvironment.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "support/ScriptedInterstitialAds.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"

namespace ads_testing {
namespace {

using testing_support::ScriptedInterstitialAds;

// Three slots with an ad in the first, two shows a day, and a start level of 0 for groups 0 to 3.
constexpr const char* kOneInThree =
    R"({"display_order": "interstitial,none,none", "playLimit": 2, "start_level": "0,0,0,0"})";

// The shop placement over the real interstitial mediation and one scripted
// network; the player is in group 0 at plane level 5 of the main scene.
class ShopInterstitialTest : public AdsFixture {
 protected:
  ShopInterstitialTest() {
    CommonDataManager::Instance().SetUserGroup(0);
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(5);
    (void)LevelManager::Instance().GetCurrentLevel();
  }
  // The editor flag is global, so it is put back here even when a test ends early; left on, later
  // tests would succeed without any network.
  ~ShopInterstitialTest() override { GameEnvironment::SetEditorRun(false); }

  static PlayableAdManager& Shop() { return PlayableAdManager::Instance(); }
  static void UseConfig(const std::string& json) {
    // Init reads the saved text, so the text has to be stored before it runs.
    CommonDataManager::Instance().SetPlayableConfig(PlayableAdManager::SHOP, json);
    Shop().Init();
  }
  void Network(const std::string& name = "ironsource") {
    network.emplace(name);
    network->Fill();
  }
  // One close of the shop with an interstitial ready: "A" when one showed
  // (answered AD_SUCCESS), "-" when the close answered "noad" at once.
  std::string Close() {
    // A shown interstitial is used up and needs a new fill, while a close without an ad leaves the
    // last one ready.
    if (network && !InterstitialAdManager::Instance().CanShowInterstitialAd()) network->Fill();
    std::vector<std::string> heard;
    Shop().PlayShopPlayableItem([&heard](AdResult result, const std::string& name) {
      heard.push_back(std::to_string(static_cast<int>(result)) + " " + name);
    });
    // A refusal comes inside the call, before any frame has run. Any other answer that early is
    // spelled out in the result, so that it appears in the failed comparison.
    if (heard == std::vector<std::string>{"2 noad"}) return "-";
    if (!heard.empty()) return "at once: " + heard.front();
    // The frames let the show end while the list is still alive, as the callback holds a reference
    // to it.
    host.Step(3);
    return heard == std::vector<std::string>{std::string("1 ") + ScriptedInterstitialAds::kPlacementId}
               ? "A"
               : "heard " + std::to_string(heard.size());
  }
  std::string Closes(int count) {
    std::string results;
    for (int i = 0; i < count; ++i) results += Close();
    return results;
  }
  static int Index() { return Shop().AdPlayableIndex(PlayableAdManager::SHOP); }
  static int Daily() { return Shop().AdPlayableDailyCount(PlayableAdManager::SHOP); }

  std::optional<ScriptedInterstitialAds> network;
};

TEST_F(ShopInterstitialTest, TheOrderRepeatsUntilTheDailyLimitThenClosesLeaveTheCountersAlone) {
  UseConfig(kOneInThree);
  Network();
  // Closes 1 to 3 use the slots ad, none, none. Close 4 has position 3, which is slot 0 again, and
  // shows the second ad of the day. That reaches the limit of 2, so closes 5 to 7 stop before the
  // order and the position stays at 4.
  EXPECT_EQ(Closes(7), "A--A---");
  EXPECT_EQ(Index(), 4) << "from the second interstitial on, today's limit, closes use up no slot";
  EXPECT_EQ(Daily(), 2);
  EXPECT_EQ(network->Shows(), 2);

  // The position must be cleared together with the daily count: left at 4 it would point to slot
  // 1, which has no ad.
  Shop().ResetDailyPlayableCount();  // a new day
  EXPECT_EQ(Close(), "A") << "the order starts over";
}

TEST_F(ShopInterstitialTest, DailyResetClearsBothShopCountersOnly) {
  CommonDataManager& data = CommonDataManager::Instance();
  data.SetPlayableCount(PlayableAdManager::SHOP, 4);
  data.SetPlayableDailyCount(PlayableAdManager::SHOP, 2);
  // A counter under another place's key shows that the reset does not reach beyond the shop.
  data.SetPlayableCount("spin", 9);

  Shop().ResetDailyPlayableCount();

  EXPECT_EQ(data.GetPlayableCount(PlayableAdManager::SHOP), 0);
  EXPECT_EQ(data.GetPlayableDailyCount(PlayableAdManager::SHOP), 0);
  EXPECT_EQ(data.GetPlayableCount("spin"), 9);
}

// A shipped or saved configuration, the player's group and board, and the
// first three closes with an interstitial always ready.
struct CloseCase {
  const char* name;
  const char* config;
  // The group is the index of its entry in start_level, counted from zero; -1 is a player without
  // a group.
  int group;
  int mainLevel;
  bool eventScene;
  const char* closes;
};

class ShopCloseSequence : public ShopInterstitialTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(ShopCloseSequence, FollowsTheConfiguration) {
  const CloseCase& c = GetParam();
  // These replace the group and level set by the fixture's constructor, and come before the
  // configuration is read because the start level is picked for the group at that time.
  CommonDataManager::Instance().SetUserGroup(c.group);
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(c.mainLevel);
  if (c.eventScene) {
    // The scene is registered with nothing to build, which is enough to make it the current one.
    host.runtime().Scenes().Register(LevelManager::SPACE_EVENT_SCENE_NAME, [] {});
    ASSERT_TRUE(host.runtime().Scenes().LoadSceneNow(LevelManager::SPACE_EVENT_SCENE_NAME));
    (void)LevelManager::Instance().GetCurrentLevel();
    // GetCurrentLevel was called for its effect, its result being dropped. This makes sure that
    // the level manager has noticed the event scene, since otherwise the case would test the main
    // scene's gate.
    ASSERT_TRUE(LevelManager::Instance().IsEventScene());
  }
  UseConfig(c.config);
  Network();
  EXPECT_EQ(Closes(3), c.closes);
}

// For group 1 the list 3,9 gives a start level of 9, which keeps a player at level 5 out, while
// 3,5 gives 5 and lets the same player in: the start level itself is enough. A missing limit
// counts as no shows at all, not as unlimited shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopCloseSequence,
    testing::Values(
        // Entries are not trimmed: " interstitial" is a slot without an ad.
        CloseCase{"BlanksAfterTheCommas", R"({"display_order": "none, interstitial,interstitial", "playLimit": 5})", 0,
                  5, false, "--A"},
        CloseCase{"BelowTheGroupsStartLevel", R"({"display_order": "interstitial", "playLimit": 5, "start_level": "3,9"})",
                  1, 5, false, "---"},
        CloseCase{"AtTheGroupsStartLevel", R"({"display_order": "interstitial", "playLimit": 5, "start_level": "3,5"})",
                  1, 5, false, "AAA"},
        CloseCase{"AnUngroupedPlayerHasNoGate", R"({"display_order": "interstitial", "playLimit": 5, "start_level": "9"})",
                  -1, 1, false, "AAA"},
        CloseCase{"AnEventSceneHasNoGate", R"({"display_order": "interstitial", "playLimit": 5, "start_level": "9,9,9,9"})",
                  0, 1, true, "AAA"},
        CloseCase{"NoLimitMeansNone", R"({"display_order": "interstitial"})", 0, 5, false, "---"},
        CloseCase{"AnEmptyOrderHasOneSlotWithoutAnAd", R"({"display_order": "", "playLimit": 5})", 0, 5, false, "---"},
        CloseCase{"AnUnreadableConfigurationShowsNone", "not json", 0, 5, false, "---"},
        // The limit of the wrong type stops the reading there: no limit.
        CloseCase{"AWronglyTypedMemberEndsTheReading", R"({"display_order": "interstitial", "playLimit": "5"})", 0, 5,
                  false, "---"}),
    [](const testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

TEST_F(ShopInterstitialTest, TheDisplayConfigurationKeepsWhatItReadBeforeAFailure) {
  CommonDataManager::Instance().SetUserGroup(2);
  // The order and the limit are read before the start level, so they are kept when group 2 looks
  // for a third entry in a list of two. The gap between the commas remains a slot of its own,
  // which keeps the later slots in place.
  const auto config = AdDisplayConfig::FromJsonData(
      engine::JsonText::Parse(R"({"display_order": "a,,b", "playLimit": 4, "start_level": "1,2"})"));
  EXPECT_EQ(config.display_order, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(config.playLimit, 4);
  EXPECT_EQ(config.startShowLevel, 0) << "group 2 has no entry";
}

TEST_F(ShopInterstitialTest, WithoutASavedConfigurationTheShippedOneIsUsed) {
  Shop().Init();
  ASSERT_TRUE(Shop().ShopDisplayConfig().has_value());
  // These checks do not name the shipped values, so the order and the limit can be edited without
  // breaking the test.
  EXPECT_FALSE(Shop().ShopDisplayConfig()->display_order.empty());
  EXPECT_GT(Shop().ShopDisplayConfig()->playLimit, 0);
}

TEST_F(ShopInterstitialTest, OnlyAChangedRemoteConfigurationIsSavedAndStartsTheCountersOver) {
  UseConfig(kOneInThree);
  Network();
  const std::string remote =
      R"({"shop": {"display_order": "interstitial,none,none", "playLimit": 2, "start_level": "0,0,0,0"}})";
  // The counters are still 0 here, so it makes no difference whether this first refresh counts as
  // a change. The same text after two closes has a position of 2 and a daily count of 1 to lose,
  // and must leave both.
  Shop().RefreshConfig(remote);
  Closes(2);
  Shop().RefreshConfig(remote);  // the same at the next sign-in
  EXPECT_EQ(Index(), 2);
  EXPECT_EQ(Daily(), 1);

  Shop().RefreshConfig(R"({"shop": {"display_order": "none,interstitial", "playLimit": 3}})");
  EXPECT_EQ(Index(), 0);
  EXPECT_EQ(Daily(), 0);
  EXPECT_EQ(Shop().ShopDisplayConfig()->playLimit, 3);
  // What is saved is the shop member alone, written anew without blanks, and not the whole remote
  // text.
  EXPECT_EQ(CommonDataManager::Instance().GetPlayableConfig(PlayableAdManager::SHOP),
            R"({"display_order":"none,interstitial","playLimit":3})");

  Shop().RefreshConfig("not json");
  Shop().RefreshConfig(R"({"other": {}})");
  EXPECT_EQ(Shop().ShopDisplayConfig()->playLimit, 3) << "neither changes the one in force";
}

TEST_F(ShopInterstitialTest, AnInterstitialMutesTheMusicAndMarksTheAdUntilItIsGone) {
  UseConfig(R"({"display_order": "interstitial", "playLimit": 5})");
  Network();
  std::vector<AdResult> heard;
  Shop().PlayShopPlayableItem([&heard](AdResult result, const std::string&) { heard.push_back(result); });
  // The mute and the ad mark are set within the call, before a frame has run, so no music is heard
  // as the ad opens.
  EXPECT_FALSE(SoundManager::Instance().tmpMusic);
  EXPECT_TRUE(GameStateManager::Instance().IsInAd);
  host.Step(3);
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::AD_SUCCESS});
  EXPECT_TRUE(SoundManager::Instance().tmpMusic);
}

// A start the network fails, and a show the mediation refuses, reach the shop
// as failures with the music back.
TEST_F(ShopInterstitialTest, AFailedInterstitialReachesTheShopAsAFailure) {
  UseConfig(R"({"display_order": "interstitial", "playLimit": 5})");
  Network();
  network->FailNextStart();
  std::vector<std::string> heard;
  const auto listen = [&heard](AdResult result, const std::string& id) {
    heard.push_back(std::to_string(static_cast<int>(result)) + " " + id);
  };
  Shop().PlayShopPlayableItem(listen);
  host.Step(3);
  ASSERT_EQ(heard.size(), 1u);
  // Only the beginning of the id is compared; the part after it is left open.
  EXPECT_TRUE(heard[0].starts_with("2 unknown-error-")) << heard[0];
  EXPECT_TRUE(SoundManager::Instance().tmpMusic);
  // A failed show therefore still costs one of the day's five.
  EXPECT_EQ(Daily(), 1) << "the daily count is taken at the show";
}

TEST_F(ShopInterstitialTest, AnAdmobInterstitialWaitsASecondBehindTheNetworkWaitWindow) {
  UseConfig(R"({"display_order": "interstitial", "playLimit": 5})");
  Network("admob");
  int waits = 0;
  // The handler refers to a local counter, so it has to be taken out again before the test ends.
  GameUIUtils::SetShowRequestHandler(Varkel::WindowID::WindowID_LoadingView, [&waits](const auto&) { ++waits; });
  std::vector<AdResult> heard;
  Shop().PlayShopPlayableItem([&heard](AdResult result, const std::string&) { heard.push_back(result); });
  host.Step(2);
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(network->Shows(), 0);
  // The two looks enclose the one-second wait: after about 0.8 seconds nothing has been shown,
  // after about 1.2 seconds the interstitial has. A shorter or longer wait fails one of them.
  host.RunFor(0.8);
  EXPECT_EQ(network->Shows(), 0);
  host.RunFor(0.4);
  EXPECT_EQ(network->Shows(), 1);
  GameUIUtils::SetShowRequestHandler(Varkel::WindowID::WindowID_LoadingView, nullptr);
  host.Step(3);
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::AD_SUCCESS});
}

TEST_F(ShopInterstitialTest, TheNumericalTestGroupsNeverSeeOne) {
  UseConfig(R"({"display_order": "interstitial", "playLimit": 5})");
  Network();
  CommonDataManager::Instance().SetAbTestNewNumericalValue177(true);
  EXPECT_EQ(Close(), "-");
  EXPECT_EQ(Index(), 1) << "the slot is used up";
  // The refusal falls between the two counters: the position has moved to 1, but no show was
  // counted for the day.
  EXPECT_EQ(Daily(), 0);
}

TEST_F(ShopInterstitialTest, AnEditorRunSucceedsAtOnce) {
  GameEnvironment::SetEditorRun(true);
  std::vector<std::string> heard;
  // No network is set up here, so the success can come from the editor run alone, and it arrives
  // before the call returns.
  InterstitialAdManager::Instance().ShowInterstitalAD(
      "plane_shop", [&heard](AdResult result, const std::string& id) {
        heard.push_back(std::to_string(static_cast<int>(result)) + " " + id);
      });
  EXPECT_EQ(heard, std::vector<std::string>{"1 editor_test_id"});
}

TEST_F(ShopInterstitialTest, AConfigurationThatDoesNotReadStartsNothing) {
  // An array instead of an object and a missing configuration are both turned down. The one log
  // check does not tell which of the two wrote the line.
  InterstitialAdManager::Instance().StartInterstitial(std::string("[1]"));
  InterstitialAdManager::Instance().StartInterstitial(std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "interstitial configuration does not read"));
  EXPECT_FALSE(InterstitialAdManager::Instance().CanShowInterstitialAd());
}

}  // namespace
}  // namespace ads_testing

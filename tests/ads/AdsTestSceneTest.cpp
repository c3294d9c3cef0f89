/*
 * Tests the scene for trying out ads: the stored switches for networks and ad types, the filter
 * and the converter that turn the demo files into models, and the scene playing real requests on
 * the simulated networks. The switches are kept in the preferences as names joined by commas. A
 * scene that finds them set starts the video and interstitial managers, and one that finds none
 * starts neither. Reachability is forced to None throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdapterFixture.h"
#include "ads/DebugEventLogManager.h"
#include "ads/MediationBuilders.h"
#include "engine/host/Application.h"
#include "ads/OrvoAdsDemoConvert.h"
#include "ads/OrvoInterstitialHelper.h"
#include "ads/OrvoVideoAdsHelper.h"
#include "ads/TestAds.h"
#include "ads/TestDemoDebugOptionManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonText.h"
#include "engine/net/NetworkReachability.h"
#include "engine/prefs/Prefs.h"
#include "platform/ads/IronSourceEvents.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace ads_testing {
namespace {

using OrvoAdsDemo::TestAds;
using OrvoAdsDemo::TestDemoDebugOptionManager;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AdsTestSceneTest : public AdapterFixture {
 protected:
  AdsTestSceneTest() { engine::NetworkReachability::SetOverride(engine::Reachability::None); }
  // The override is not tied to this object and would last into later tests; an empty value gives
  // it up.
  ~AdsTestSceneTest() override { engine::NetworkReachability::SetOverride(std::nullopt); }

  // Writes the switches straight into the preferences, joined like admob,vungle, without going
  // through the manager. It therefore has to run before the manager first reads them. Both ad
  // types are on unless the caller says otherwise.
  static void SwitchOn(const std::vector<std::string>& networks, const std::string& types = "video,interstitial") {
    std::string joined;
    for (const auto& n : networks) joined += (joined.empty() ? "" : ",") + n;
    engine::Prefs::Instance().SetString(TestDemoDebugOptionManager::kPlatformsKey, joined);
    engine::Prefs::Instance().SetString(TestDemoDebugOptionManager::kTypesKey, types);
  }
  // All nine names but one. Erasing goes by value, so a name that is not in the list leaves all
  // nine on.
  static std::vector<std::string> AllBut(const std::string& off) {
    std::vector<std::string> on = {"fb_an", "admob", "applovin", "ironsource", "vungle",
                                   "vendorads", "fyber", "chartboost", "bytedance_union"};
    std::erase(on, off);
    return on;
  }
  // The ids of the global placement in their order; the model must have that placement.
  static std::vector<std::string> VideoRows(const OrvoVideoInitializationModel& model) {
    std::vector<std::string> rows;
    for (const auto& row : model.GetPlacementModel("global")->placementIdModels) rows.push_back(row.placementId);
    return rows;
  }
};

TEST_F(AdsTestSceneTest, TheNetworkFilterActsOnBothDemoFiles) {
  struct Case {
    const char* off;
    const char* goneVideoRow;         // "" when none goes
    const char* goneInterstitialRow;  // "" when none goes
    // Whether the network's SDK settings go as well as its rows; kept apart for the two formats
    // because vendorads differs between them.
    bool videoBlockGone;
    bool interstitialBlockGone;
  };
  const std::vector<Case> cases = {
      {"vungle", "demo-vungle-video-1", "demo-vungle-interstitial-1", true, true},
      {"vendorads", "rewardedVideo", "demo-vendorads-interstitial", true, false},
      {"admob", "admob-backfill-zone", "demo-admob-interstitial-1", true, true},
      {"fb_an", "demo-audience-video-1", "demo-audience-interstitial-1", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.off);
    // The switches are read once per process; the filter reads them through
    // the manager, so the case sets the manager's list itself.
    TestDemoDebugOptionManager::Instance().availablePlatforms = AllBut(c.off);
    std::string error;
    const auto video = TestAds::DemoVideoModel(error);
    ASSERT_TRUE(video) << error;
    // The video rows are already taken apart here, so the id is compared whole.
    EXPECT_THAT(VideoRows(*video), Not(Contains(c.goneVideoRow)));
    // The configuration files say facebook for the network that the switches call fb_an; the other
    // three names are the same in both.
    EXPECT_EQ(video->SDKs.GetSDKConfig(OrvoAdsDemo::OrvoVideoAdConfigConvert::networkNamed(
                                           std::string(c.off) == "fb_an" ? "facebook" : c.off)) == nullptr,
              c.videoBlockGone);
    const auto negative = video->GetPlacementModel("negative");
    EXPECT_EQ(negative->placementIdModels.size(), 2u) << "negative rows are never filtered";
    const auto inter = TestAds::DemoInterstitialConfig(error);
    ASSERT_TRUE(inter) << error;
    // Interstitial rows are still plain strings, so the id is looked for inside each, whatever
    // else the row holds.
    EXPECT_THAT(*inter->placement_config->global, Each(Not(HasSubstr(c.goneInterstitialRow))));
    const engine::Json sdks = inter->ToJson(OrvoVideoSingleSDKConfig::ApiKey::Keep)["sdk_config"];
    const std::string member = std::string(c.off) == "fb_an" ? "facebook" : c.off;
    // A missing block and a null one both count as gone. For vendorads the written configuration
    // is expected to hold no block in any case, so it counts as gone although its row above says
    // false.
    EXPECT_EQ(!sdks.contains(member) || sdks[member].is_null(), c.interstitialBlockGone || member == "vendorads");
  }
}

TEST_F(AdsTestSceneTest, TheDemoConverterMatchesNamesByItsOwnRules) {
  using OrvoAdsDemo::OrvoVideoAdConfigConvert;
  EXPECT_EQ(OrvoVideoAdConfigConvert::networkNamed("ADMOB"), OrvoVideoAdType::admob);
  EXPECT_EQ(OrvoVideoAdConfigConvert::networkNamed("facebook"), OrvoVideoAdType::fb_an);
  EXPECT_EQ(OrvoVideoAdConfigConvert::networkNamed("bytedance"), OrvoVideoAdType::bytedance_union);
  // Enumeration names match in any mix of cases, as ADMOB and Fb_An show. The added name facebook
  // matches only in lower case, which is why Facebook throws on the next line.
  EXPECT_EQ(OrvoVideoAdConfigConvert::networkNamed("Fb_An"), OrvoVideoAdType::fb_an);
  EXPECT_THROW(OrvoVideoAdConfigConvert::networkNamed("Facebook"), OrvoAdsDemo::UnknownNetworkError);

  const auto config = OrvoAdsDemo::OrvoVideoAdsConfig::FromJson(engine::JsonText::Parse(
      R"({"sdk_config": {"bytedance": {"app_id": "bd"}}, "placement_config": {"global": ["Facebook#f#1"]}})"));
  // One unknown name in a placement row fails the whole conversion; the row is not simply skipped.
  EXPECT_THROW(OrvoVideoAdConfigConvert::toInitializationModel(config), OrvoAdsDemo::UnknownNetworkError);
  const auto kept = OrvoAdsDemo::OrvoVideoAdsConfig::FromJson(engine::JsonText::Parse(
      R"({"sdk_config": {"bytedance": {"app_id": "bd"}}, "placement_config": {"global": ["count#x#1", "ADMOB#a"]}})"));
  // Here the conversion succeeds. The row of count is dropped without an error, since it is an
  // enumerator but no network, and ADMOB#a has no third part, so its number becomes 1. That leaves
  // the single row admob, a, 1.
  const OrvoVideoInitializationModel model = OrvoVideoAdConfigConvert::toInitializationModel(kept);
  ASSERT_NE(model.SDKs.GetSDKConfig(OrvoVideoAdType::bytedance_union), nullptr);
  EXPECT_EQ(model.SDKs.GetSDKConfig(OrvoVideoAdType::bytedance_union)->app_id, "bd");
  EXPECT_EQ(model.GetPlacementModel("global")->placementIdModels,
            (std::vector<OrvoVideoPlacementIdModel>{{OrvoVideoAdType::admob, "a", 1}}));
}

TEST_F(AdsTestSceneTest, WithoutStoredSwitchesNothingStartsButTheDebugLog) {
  RegisterMediationBuilders();
  engine::GameObject::Create("Scene")->AddComponent<TestAds>();
  host.Step(2);
  EXPECT_FALSE(OrvoVideoAdsHelper::Instance().HasManager());
  EXPECT_FALSE(OrvoInterstitialHelper::Instance().HasManager());
  // The log has to be on only where developer tools are enabled; without them the second half
  // makes the check pass.
  EXPECT_TRUE(OrvoAdsHelper::DebugEventLogManager::Instance().isDebugLogEnabled() ||
              !engine::Application::DevToolsEnabled());
}

TEST_F(AdsTestSceneTest, ToggleWritesAndFlushesSoTheSwitchesSurviveAKill) {
  auto& options = TestDemoDebugOptionManager::Instance();
  // The manager starts without stored switches. Video goes on, admob goes on, vungle goes on,
  // admob goes off again, and the empty name must add nothing, so vungle is left alone with no
  // stray comma.
  options.toggleVideo();
  options.togglePlatform("admob");
  options.togglePlatform("vungle");
  options.togglePlatform("admob");
  options.togglePlatform("");
  // After the simulated kill only what was flushed is left, so a toggle that wrote without
  // flushing would read back empty.
  engine::Prefs::SimulateKillAndRestart();
  EXPECT_EQ(engine::Prefs::Instance().GetString(TestDemoDebugOptionManager::kTypesKey), "video");
  EXPECT_EQ(engine::Prefs::Instance().GetString(TestDemoDebugOptionManager::kPlatformsKey), "vungle");
}

TEST_F(AdsTestSceneTest, WithItsSwitchesOnAVideoPlaysOnTheAdScreenAndCloses) {
  // Has to come before the scene component is added, which starts the managers by these switches.
  SwitchOn({"admob"});
  RegisterMediationBuilders();
  engine::GameObject::Create(platform::IronSourceEvents::kObjectName)->AddComponent<platform::IronSourceEvents>();
  auto* scene = engine::GameObject::Create("Scene")->AddComponent<TestAds>();
  host.Step(2);
  ASSERT_TRUE(OrvoVideoAdsHelper::Instance().HasManager());
  EXPECT_EQ(scene->status, "Video and interstitial started");
  // Waits at most 100 rounds of 0.1 s, so 10 s of host time. The simulated network fills after 1
  // s, so the loop normally ends early; if no video ever gets ready, the loop still ends and the
  // count of shown ads fails.
  for (int i = 0; i < 100 && !OrvoVideoAdsHelper::Instance().IsVideoReady("global", "", false); ++i) host.RunFor(0.1);
  // Taken as the base, so that only ads shown from here on are counted.
  const int shown = platform::SimulatedAdNetworks::ShownCount();
  scene->PlayVideo();
  host.Step(3);
  EXPECT_EQ(platform::SimulatedAdNetworks::ShownCount(), shown + 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Video Initializtion Model "));
  for (int i = 0; i < 100 && !OrvoInterstitialHelper::Instance().IsInterstitialReady("global"); ++i) host.RunFor(0.1);
  scene->PlayInterstitial();
  host.Step(3);
  // One more than after the video, so the interstitial must have been shown as well and not
  // refused.
  EXPECT_EQ(platform::SimulatedAdNetworks::ShownCount(), shown + 2);
}

}  // namespace
}  // namespace ads_testing

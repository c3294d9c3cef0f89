/*
 * Takes each network through the whole stack, once with a video and once, where it serves them,
 * with an interstitial. The parameter gives the names under which a network appears in the
 * configuration and in the reports; the fixture builds the configuration text from them, starts
 * the facades and collects the handlers' calls as lines in one list. The builders have to be
 * registered and chosen before a facade starts. Time moves only while RunUntil runs frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdapterFixture.h"
#include "ads/KvRewardVideoManager.h"
#include "ads/MediationBuilders.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/OrvoInterstitialConfigModel.h"
#include "ads/OrvoInterstitialHelper.h"
#include "ads/OrvoVideoAdConfigConvert.h"
#include "ads/OrvoVideoAdsConfig.h"
#include "ads/OrvoVideoAdsHelper.h"
#include "ads/WzInterstitialAdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetworkReachability.h"
#include "platform/ads/IronSourceEvents.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace ads_testing {
namespace {

using testing::Contains;
using testing::ElementsAre;

// One network end to end: the configuration texts as the server sends them
// -> the registry -> the real adapter -> its simulated SDK calling back from
// its thread -> the ads queue -> the mediator -> the game's handlers.
struct Network {
  const char* name;         // the registry's
  const char* sdkBlock;     // the configuration's
  const char* rowName;      // the placement rows'
  bool interstitial;        // the network serves interstitials too
};

class NetworkEndToEndTest : public AdapterFixture, public testing::WithParamInterface<Network> {
 protected:
  NetworkEndToEndTest() {
    engine::NetworkReachability::SetOverride(engine::Reachability::None);
    // The ironSource events are delivered to this object, so it has to exist before a facade
    // starts the network.
    engine::GameObject::Create(platform::IronSourceEvents::kObjectName)->AddComponent<platform::IronSourceEvents>();
    RegisterMediationBuilders();
  }
  // The override is static and would otherwise carry over into the tests that follow.
  ~NetworkEndToEndTest() override { engine::NetworkReachability::SetOverride(std::nullopt); }

  // Gives one member without enclosing braces, for the callers to place inside "sdk_config". For
  // Audience Network it reads "facebook": {"app_id": "app-of-fb_an",
  // "max_concurrent_placement_number": 1}.
  static std::string Settings(const Network& n) {
    return std::string("\"") + n.sdkBlock +
           "\": {\"app_id\": \"app-of-" + n.name + "\", \"max_concurrent_placement_number\": 1}";
  }

  // Builds a configuration with a single placement row under the key "global", for example
  // "facebook#v1#10". The handlers are set before StartVideo, so no report can come before there
  // is someone to record it.
  void StartVideo(const Network& n) {
    const std::string text = std::string(R"({"management_config": {"cap_reset_interval": 86400}, "sdk_config": {)") +
                             Settings(n) + R"(}, "placement_config": {"global": [")" + n.rowName + R"(#v1#10"]}})";
    const auto config = OrvoVideoAdsConfig::Parse(text);
    // A failed assertion returns from this helper only, and the test body that called it carries
    // on.
    ASSERT_TRUE(config);
    OrvoVideoInitializationModel model = OrvoVideoAdConfigConvert::toInitializationModel(*config);
    auto& facade = OrvoVideoAdsHelper::Instance();
    facade.InitializeBuilder(OrvoAdsTypeRegistry::kVideoBuilderTypeName);
    facade.SetVideoWillPlayHandler([this](OrvoVideoAdType network, const std::string& id,
                                          const std::optional<std::string>& error) {
      game.push_back("will play " + OrvoAdNetworkNames::Of(network) + " " + id + (error ? " " + *error : ""));
    });
    facade.SetVideoDidFinishHandler([this](OrvoVideoAdType network, const std::string& id, bool reward) {
      game.push_back("finish " + OrvoAdNetworkNames::Of(network) + " " + id + (reward ? " reward" : " no reward"));
    });
    facade.StartVideo(model);
  }

  // Mirrors StartVideo with unit i1 and its own facade. The dismiss handler is the only one set,
  // so showing or clicking an interstitial adds nothing to the list.
  void StartInterstitial(const Network& n) {
    const std::string text = std::string(R"({"management_config": {"cap_reset_interval": 86400}, "sdk_config": {)") +
                             Settings(n) + R"(}, "placement_config": {"global": [")" + n.rowName + R"(#i1#10"]}})";
    const auto config = OrvoInterstitialConfigModel::Parse(text);
    ASSERT_TRUE(config);
    auto& facade = OrvoInterstitialHelper::Instance();
    facade.InitializeBuilder(OrvoAdsTypeRegistry::kInterstitialBuilderTypeName);
    facade.SetInterstitialDidDismissHandler(
        [this](const std::string& network, const std::string& key, const std::string& id) {
          game.push_back("dismiss " + network + " " + key + " " + id);
        });
    facade.StartInterstitial(*config);
  }

  // Frames until the test holds, at most `seconds` of them.
  template <typename Test>
  bool RunUntil(Test test, double seconds = 30.0) {
    // Advances in slices of 0.1 s, about 300 of them by default, and looks before each slice, so a
    // condition that already holds costs no time.
    for (double waited = 0; waited < seconds; waited += 0.1) {
      if (test()) return true;
      host.RunFor(0.1);
    }
    // One last look, because the condition may have come true in the final slice.
    return test();
  }

  std::vector<std::string> game;
};

TEST_P(NetworkEndToEndTest, AVideoLoadsShowsOnTheAdScreenAndPaysItsReward) {
  const Network n = GetParam();
  StartVideo(n);
  if (n.interstitial) StartInterstitial(n);  // Vungle starts only with both
  auto& facade = OrvoVideoAdsHelper::Instance();
  ASSERT_TRUE(RunUntil([&] { return facade.IsVideoReady("global", "test", false); }));
  // The count is compared with its value before the show, so shows from earlier tests do not
  // matter.
  const int shown = platform::SimulatedAdNetworks::ShownCount();
  facade.PlayVideo("test", "global");
  // Waits for the finish line and not just for any line, since the "will play" line comes first
  // and would end the wait too early.
  ASSERT_TRUE(RunUntil([&] { return !game.empty() && game.back().starts_with("finish"); }, 2.0));
  EXPECT_EQ(platform::SimulatedAdNetworks::ShownCount(), shown + 1);
  EXPECT_THAT(game, ElementsAre("will play " + std::string(n.name) + " v1", "finish " + std::string(n.name) +
                                                                                 " v1 reward"));
}

TEST_P(NetworkEndToEndTest, AnInterstitialLoadsShowsAndIsDismissed) {
  const Network n = GetParam();
  if (!n.interstitial) GTEST_SKIP() << n.name << " serves no interstitials";
  // The video side is started as well because Vungle needs the settings of both. No video is
  // played, so the first line in the list comes from the interstitial.
  StartVideo(n);
  StartInterstitial(n);
  auto& facade = OrvoInterstitialHelper::Instance();
  ASSERT_TRUE(RunUntil([&] { return facade.IsInterstitialReady("global"); }));
  facade.ShowInterstitial("shop", "global");
  ASSERT_TRUE(RunUntil([&] { return !game.empty(); }, 2.0));
  EXPECT_THAT(game, Contains("dismiss " + std::string(n.name) + " global i1"));
}

// Audience Network is the row whose names differ: the configuration says "facebook", while the
// registry and the handlers say "fb_an". The closing lambda names each test after its network;
// such names must be unique and may hold only letters, digits and underscores, which "fb_an"
// satisfies.
INSTANTIATE_TEST_SUITE_P(Networks, NetworkEndToEndTest,
                         testing::Values(Network{"admob", "admob", "admob", true},
                                         Network{"ironsource", "ironsource", "ironsource", true},
                                         Network{"vendorads", "vendorads", "vendorads", false},
                                         Network{"applovin", "applovin", "applovin", true},
                                         Network{"fb_an", "facebook", "facebook", true},
                                         Network{"vungle", "vungle", "vungle", true}),
                         [](const testing::TestParamInfo<Network>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ads_testing

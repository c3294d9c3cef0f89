/*
 * Tests how the builder registers network adapters and hands them their settings, delegates and
 * placement ids, without starting an ad SDK. The fixture puts a RecordingTurk in place of each
 * registered adapter, a test turns JSON text into a model and gives it to PrepareTurks, and the
 * recorders then show which calls arrived and with what. The builder is one shared instance, so a
 * recorder stays registered after its test until the next fixture replaces it.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OrvoAdChartBoostTurk.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/OrvoVideoAdConfigConvert.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

namespace {

// An adapter that writes down how it was set up.
class RecordingTurk : public OrvoAdTurk {
 public:
  explicit RecordingTurk(std::string name) : name(std::move(name)) {}
  std::string Platform() const override { return name; }
  void InitVideo(const OrvoVideoInitializationSDK& config, const std::vector<std::string>& ids) override {
    // The delegate is looked up during the call, because a later look could not tell whether
    // PrepareTurks set it before or after the initialisation.
    videoInits.push_back({config.app_id, ids, VideoDelegate() != nullptr});
  }
  void InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& config,
                        const std::vector<std::string>& ids) override {
    interstitialInits.push_back({config.app_id, ids, InterstitialDelegate() != nullptr});
  }

  // One entry is stored per call, so the size of the vector is the number of initialisations.
  struct Init {
    std::string appId;
    std::vector<std::string> ids;
    bool delegateSetBefore;
  };
  std::string name;
  std::vector<Init> videoInits;
  std::vector<Init> interstitialInits;
};

// PrepareTurks needs a delegate to pass on. The tests look at its address and the recorders never
// call it, so the callbacks can stay empty.
class NullVideoMediator : public IKvRewardVideoManager {
 public:
  void videoDidRequest(OrvoVideoAdType, const std::string&) override {}
  void videoLoaded(OrvoVideoAdType, const std::string&) override {}
  void videoDidLoadFailed(OrvoVideoAdType, const std::string&, const std::string&) override {}
  void videoWillStart(OrvoVideoAdType, const std::string&, const std::optional<std::string>&) override {}
  void videoDidImpression(OrvoVideoAdType, const std::string&) override {}
  void videoClosedWithReward(OrvoVideoAdType, const std::string&, bool) override {}
  void videoDidClick(OrvoVideoAdType, const std::string&) override {}
};

class NullInterstitialMediator : public IWzInterstitialAdDelegate {
 public:
  void InterstitialAdDidRequest(WzInterstitialAdPlatform, const std::string&) override {}
  void InterstitialAdLoaded(WzInterstitialAdPlatform, const std::string&) override {}
  void InterstitialAdFailToLoad(WzInterstitialAdPlatform, const std::string&, const std::string&) override {}
  void InterstitialAdWillShow(WzInterstitialAdPlatform, const std::string&, const std::optional<std::string>&) override {
  }
  void InterstitialAdDidImpression(WzInterstitialAdPlatform, const std::string&) override {}
  void InterstitialAdDidClick(WzInterstitialAdPlatform, const std::string&) override {}
  void InterstitialAdDidClose(WzInterstitialAdPlatform, const std::string&) override {}
};

// Every registered network replaced by a recording adapter.
class OrvoAdTurkBuilderTest : public testing::Test {
 protected:
  OrvoAdTurkBuilderTest() {
    for (const std::string& name : Builder().Names()) {
      auto turk = std::make_shared<RecordingTurk>(name);
      // The map holds plain pointers. The shared pointer given to the builder keeps the recorder
      // alive, so an entry is valid until its name is registered again.
      turks[name] = turk.get();
      Builder().Register(name, turk);
    }
  }
  static OrvoAdTurkBuilder& Builder() { return OrvoAdTurkBuilder::Instance(); }

  // The model comes from the JSON reader and the converter, so a row the converter refuses never
  // reaches the builder in these tests.
  static OrvoVideoInitializationModel Video(const std::string& json) {
    return OrvoVideoAdConfigConvert::toInitializationModel(OrvoVideoAdsConfig::FromJson(engine::JsonText::Parse(json)));
  }
  static OrvoInterstitialInitializationModel Interstitial(const std::string& json) {
    return OrvoInterstitialInitializationModel::ConvertFrom(
        OrvoInterstitialConfigModel::FromJson(engine::JsonText::Parse(json)));
  }
  // The order of the result is that of registration, not of the calls: it tells which networks
  // were set up, not which came first.
  std::vector<std::string> VideoInitialised() const {
    std::vector<std::string> names;
    for (const std::string& name : Builder().Names()) {
      if (!turks.at(name)->videoInits.empty()) names.push_back(name);
    }
    return names;
  }

  std::map<std::string, RecordingTurk*> turks;
  NullVideoMediator videoMediator;
  NullInterstitialMediator interstitialMediator;
};

// Works on the shared builder without the fixture. The Platform() check holds for a recorder too,
// since that returns the name it was registered under.
TEST(OrvoAdTurkBuilder, RegistersTheEightAdaptersInOrderAndFindsThemByExactName) {
  OrvoAdTurkBuilder& builder = OrvoAdTurkBuilder::Instance();
  EXPECT_EQ(builder.Names(), (std::vector<std::string>{"vungle", "ironsource", "admob", "fb_an", "applovin",
                                                       "chartboost", "vendorads", "bytedance_union"}));
  for (const std::string& name : builder.Names()) {
    ASSERT_NE(builder.GetAdTurk(name), nullptr);
    EXPECT_EQ(builder.GetAdTurk(name)->Platform(), name);
  }
  // Lookup is case-sensitive and answers null for an unknown name. A network can have an enum
  // value, as adcolony does, and still have no adapter.
  EXPECT_EQ(builder.GetAdTurk("Admob"), nullptr);
  EXPECT_EQ(builder.GetAdTurk("adcolony"), nullptr);
}

// The fixture's constructor has already registered each name again, so the body just looks at the
// outcome: the first name is unchanged and the lookup returns the new recorder.
TEST_F(OrvoAdTurkBuilderTest, AReRegistrationKeepsItsPlace) {
  EXPECT_EQ(Builder().Names().front(), "vungle");
  EXPECT_EQ(Builder().GetAdTurk("admob"), turks["admob"]);
}

// A network needs a settings block to be set up; rows alone are not enough. Here admob collects
// g1, g2, g1 from the global list and then n1 from the negative one. The repeated g1 is kept, so
// an adapter must cope with duplicate ids.
TEST_F(OrvoAdTurkBuilderTest, OnlyNetworksWithSettingsAreSetUpWithEveryIdOfBothListsInOrder) {
  const auto model = Video(R"({"sdk_config": {"admob": {"app_id": "am"}, "vungle": {"app_id": "vg"}},
      "placement_config": {"global": ["admob#g1#1", "applovin#x#1", "admob#g2#1", "admob#g1#3"],
                           "negative": ["admob#n1#1", "vungle#v1#1"]}})");
  Builder().PrepareTurks(&model, &videoMediator);

  EXPECT_EQ(VideoInitialised(), (std::vector<std::string>{"vungle", "admob"}));
  ASSERT_EQ(turks["admob"]->videoInits.size(), 1u);
  EXPECT_EQ(turks["admob"]->videoInits[0].appId, "am");
  EXPECT_EQ(turks["admob"]->videoInits[0].ids, (std::vector<std::string>{"g1", "g2", "g1", "n1"}));
  EXPECT_TRUE(turks["admob"]->videoInits[0].delegateSetBefore);
  EXPECT_EQ(turks["admob"]->VideoDelegate(), &videoMediator);
  EXPECT_EQ(turks["vungle"]->videoInits[0].ids, (std::vector<std::string>{"v1"}));
  // applovin has a row but no settings, so it is skipped before it is even given the delegate.
  EXPECT_EQ(turks["applovin"]->VideoDelegate(), nullptr);
}

TEST_F(OrvoAdTurkBuilderTest, ANetworkWithSettingsButNoRowsIsSetUpWithNoIds) {
  const auto model = Video(R"({"sdk_config": {"ironsource": {"app_id": "is"}}})");
  Builder().PrepareTurks(&model, &videoMediator);
  ASSERT_EQ(turks["ironsource"]->videoInits.size(), 1u);
  EXPECT_TRUE(turks["ironsource"]->videoInits[0].ids.empty());
}

TEST_F(OrvoAdTurkBuilderTest, NoModelOrNoListsSetsUpNothing) {
  OrvoVideoInitializationModel noLists = Video(R"({"sdk_config": {"admob": {"app_id": "am"}}})");
  // The converter makes empty lists when the JSON has none, so the state without lists has to be
  // forced by hand. Empty lists would still set admob up, as the test above shows for ironsource.
  noLists.placementModels.reset();
  Builder().PrepareTurks(&noLists, &videoMediator);
  // A null model is a permitted argument and leaves the adapters alone.
  Builder().PrepareTurks(static_cast<const OrvoVideoInitializationModel*>(nullptr), &videoMediator);
  OrvoInterstitialInitializationModel noInterstitialLists =
      Interstitial(R"({"sdk_config": {"admob": {"app_id": "am"}}})");
  noInterstitialLists.placementModels.reset();
  Builder().PrepareTurks(&noInterstitialLists, &interstitialMediator);
  EXPECT_TRUE(VideoInitialised().empty());
  EXPECT_TRUE(turks["admob"]->interstitialInits.empty());
}

// Rows spell the network "facebook" while its adapter is registered as "fb_an", so this also
// covers that translation. The chartboost row is read, but the interstitial format has no settings
// for that network, so its adapter is not called.
TEST_F(OrvoAdTurkBuilderTest, InterstitialsSetUpOnlyTheFiveNetworksTheirFormatHasSettingsFor) {
  const auto model = Interstitial(R"({"sdk_config": {"facebook": {"app_id": "fb"}, "admob": {"app_id": "am"}},
      "placement_config": {"global": ["facebook#f1#1", "chartboost#c1#1", "facebook#f2#2", "admob#a1#1"]}})");
  Builder().PrepareTurks(&model, &interstitialMediator);
  ASSERT_EQ(turks["fb_an"]->interstitialInits.size(), 1u);
  EXPECT_EQ(turks["fb_an"]->interstitialInits[0].ids, (std::vector<std::string>{"f1", "f2"}));
  EXPECT_TRUE(turks["fb_an"]->interstitialInits[0].delegateSetBefore);
  EXPECT_EQ(turks["admob"]->interstitialInits[0].ids, (std::vector<std::string>{"a1"}));
  EXPECT_TRUE(turks["chartboost"]->interstitialInits.empty());
  // The same adapters serve both formats, so preparing interstitials must not start their video
  // side.
  EXPECT_TRUE(VideoInitialised().empty());
}

TEST(OrvoAdTurk, AnAdapterLeftAtTheBaseSaysItIsNotIntegratedAndRefusesEverything) {
  // The capture has to exist before the adapter is used, or the messages checked below would be
  // missed.
  engine::LogCapture log;
  OrvoAdChartBoostTurk turk;
  turk.InitVideo({}, {"c1"});
  turk.InitInterstitial({}, {"c1"});
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "chartboost Video is not integrated!!! If you intend it, just ignore this error log"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "chartboost Interstitial is not integrated!!! If you intend it, just ignore this error log"));
  EXPECT_FALSE(turk.CanExplicitLoadVideo("c1"));
  EXPECT_FALSE(turk.CanPlayVideo("c1"));
  EXPECT_FALSE(turk.CanExplicitLoadInterstitial("c1"));
  EXPECT_FALSE(turk.CanShowInterstitial("c1"));
  turk.LoadVideo("c1");
  turk.PlayVideo("c1");
  turk.LoadInterstitial("c1");
  turk.ShowInterstitial("c1");
  // The two errors come from the two Init calls. Loading, playing or showing on such an adapter
  // does nothing and adds no message.
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

}  // namespace

/*
 * Puts a scripted network under the real interstitial mediation. A placement moves from loading to
 * filled when the test calls Fill, and leaves filled when it is shown; the network reports each
 * move to the mediator as a real adapter would. Show results go through the main thread dispatcher
 * instead of being reported inside the call. The builders and the network must be registered
 * before the configuration is started, because starting it is what brings the network into use.
 */
#include "support/ScriptedInterstitialAds.h"

#include <gtest/gtest.h>

#include <set>

#include "ads/InterstitialAdManager.h"
#include "ads/MediationBuilders.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/OrvoAdTurk.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/OrvoAdsMainThreadDispatcher.h"
#include "ads/OrvoInterstitialHelper.h"
#include "ads/WzInterstitialAdsManager.h"

namespace testing_support {

// The adapter registered with the mediation. The test's ScriptedInterstitialAds shares ownership
// of it and reads or sets its fields directly.
class ScriptedInterstitialNetwork : public OrvoAdTurk {
 public:
  // The parameter has been moved from by the time `platform` is set, hence this->name; it also
  // relies on `name` being declared before `platform`. The name must be one that
  // InterstitialNetworkNamed knows, as its result is dereferenced unchecked.
  explicit ScriptedInterstitialNetwork(std::string name)
      : name(std::move(name)), platform(*OrvoAdNetworkNames::InterstitialNetworkNamed(this->name)) {}

  std::string Platform() const override { return name; }
  void InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel&, const std::vector<std::string>&) override {}
  // Refuses a placement that is already loading or filled, so one placement never has two loads
  // open.
  bool CanExplicitLoadInterstitial(const std::string& placement) override {
    return !loading.contains(placement) && !filled.contains(placement);
  }
  void LoadInterstitial(const std::string& placement) override {
    loading.insert(placement);
    InterstitialDelegate()->InterstitialAdDidRequest(platform, placement);
  }
  bool CanShowInterstitial(const std::string& placement) override { return filled.contains(placement); }
  void ShowInterstitial(const std::string& placement) override {
    ++shows;
    filled.erase(placement);
    // Taking the error clears it, so it spoils one show only. The fill is used up either way, and
    // the next show needs a new one.
    const auto error = std::exchange(startError, std::nullopt);
    const auto network = platform;
    // Captures copies, not `this`, so the queued callback doesn't depend on the network still
    // existing.
    OrvoAdsMainThreadDispatcher::Enqueue([network, placement, error] {
      auto& mediator = WzInterstitialAdsManager::Instance();
      mediator.InterstitialAdWillShow(network, placement, error);
      // A failed start ends here, with neither an impression nor a close reported.
      if (error) return;
      mediator.InterstitialAdDidImpression(network, placement);
      mediator.InterstitialAdDidClose(network, placement);
    });
  }

  void Fill() {
    // With no load open, the mediator is asked to start one, which may put a placement into
    // `loading` through LoadInterstitial.
    if (loading.empty()) WzInterstitialAdsManager::Instance().StartRequest();
    // The set is emptied before the callbacks, so a load requested from inside one goes into the
    // new set and waits for the next Fill.
    for (const std::string& placement : std::exchange(loading, {})) {
      filled.insert(placement);
      WzInterstitialAdsManager::Instance().InterstitialAdLoaded(platform, placement);
    }
  }

  std::string name;
  WzInterstitialAdPlatform platform;
  std::set<std::string> loading;
  std::set<std::string> filled;
  std::optional<std::string> startError;
  int shows = 0;
};

ScriptedInterstitialAds::ScriptedInterstitialAds(std::string name)
    : network(std::make_shared<ScriptedInterstitialNetwork>(name)) {
  RegisterMediationBuilders();
  OrvoAdTurkBuilder::Instance().Register(name, network);
  InterstitialAdManager& interstitials = InterstitialAdManager::Instance();
  EXPECT_TRUE(OrvoInterstitialHelper::Instance().HasManager())
      << "the interstitial manager was made before the mediation's builders were registered";
  // The configuration calls this network "facebook" while the adapter is registered as "fb_an".
  // For other names the two are the same: "ironsource" gives the placement entry
  // "ironsource#scripted_interstitial#1000".
  const std::string member = name == "fb_an" ? "facebook" : name;
  interstitials.StartInterstitial(R"({"sdk_config": {")" + member +
                                  R"(": {"app_id": "scripted", "max_concurrent_placement_number": 1}},)" +
                                  R"("placement_config": {"global": [")" + member + "#" + kPlacementId +
                                  R"(#1000"]}})");
}

ScriptedInterstitialAds::~ScriptedInterstitialAds() = default;

void ScriptedInterstitialAds::Fill() {
  network->Fill();
  EXPECT_TRUE(OrvoInterstitialHelper::Instance().IsInterstitialReady("global"))
      << "the mediation did not take the fill";
}

void ScriptedInterstitialAds::FailNextStart(const std::string& error) { network->startError = error; }

int ScriptedInterstitialAds::Shows() const { return network->shows; }

}  // namespace testing_support

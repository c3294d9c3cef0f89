/*
 * Checks the AdMob and ironSource adapters against their simulated SDKs through the reports they
 * send to recording delegates. The two differ in how videos are loaded: AdMob is asked for each
 * one and holds a single video object for all its units, while ironSource fetches videos by itself
 * and is asked only for interstitials. Loads are answered after about a second, so tests run the
 * host for 1.1 s before taking the reports, then a few frames after a show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdapterFixture.h"
#include "ads/AdSDKInitializtionCoordinator.h"
#include "ads/OrvoAdAdmobTurk.h"
#include "ads/OrvoAdIronSourceTurk.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "platform/ads/IronSourceAgent.h"
#include "platform/ads/IronSourceEvents.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace ads_testing {
namespace {

using platform::SimulatedAdNetworks;
using platform::SimulatedLoadOutcome;
using platform::SimulatedShowOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

class AdmobAdapterTest : public AdapterFixture {
 protected:
  AdmobAdapterTest() {
    admob.SetVideoDelegate(&delegates);
    admob.SetInterstitialDelegate(&delegates);
  }
  // Called by the tests and not by the constructor, because one test looks at the adapter before
  // any set-up and another starts with an empty id.
  void SetUpVideo(const std::string& appId = "app-1") { admob.InitVideo(Settings(appId), {"u1", "u2"}); }

  OrvoAdAdmobTurk admob;
};

// The units share one video object, so the unit passed to PlayVideo does not choose the ad. u1 is
// loaded and u2 is played, and start, impression and close all name u1, the unit whose ad was
// really shown.
TEST_F(AdmobAdapterTest, OneVideoAtATimeAndAnyUnitPlaysTheLoadedOneWithItsReportsOnTheLoadedUnit) {
  SetUpVideo();
  ASSERT_TRUE(admob.CanExplicitLoadVideo("u1"));
  admob.LoadVideo("u1");
  EXPECT_FALSE(admob.CanExplicitLoadVideo("u2")) << "one shared video object";
  host.RunFor(1.1);
  EXPECT_THAT(delegates.Take(), ElementsAre("video request admob u1", "video loaded admob u1"));
  EXPECT_FALSE(admob.CanExplicitLoadVideo("u2")) << "a loaded video holds the object until it is shown";
  ASSERT_TRUE(admob.CanPlayVideo("u2"));

  admob.PlayVideo("u2");
  host.Step(2);  // the ad's screen runs headless by its script: watched to the end
  EXPECT_THAT(delegates.Take(), ElementsAre("video start admob u1", "video impression admob u1",
                                            "video close admob u1 reward"));
  EXPECT_EQ(delegates.offMainThread, 0);
  EXPECT_TRUE(admob.CanExplicitLoadVideo("u2"));
}

// The same unit is loaded and shown three times, so each case also relies on the previous one
// having released the video object. A failed show produces only a close without reward and no
// start report, so the close is what has to free the object in that case too.
TEST_F(AdmobAdapterTest, VideoOutcomesReachTheMediatorInTheirOrder) {
  struct Case {
    const char* name;
    SimulatedShowOutcome show;
    std::vector<std::string> reports;
  };
  const std::vector<Case> cases = {
      {"closed early", {SimulatedShowOutcome::Kind::ClosedEarly, 6.0},
       {"video start admob u1", "video impression admob u1", "video close admob u1 no-reward"}},
      {"clicked", {SimulatedShowOutcome::Kind::Clicked, 3.0},
       {"video start admob u1", "video impression admob u1", "video click admob u1", "video close admob u1 reward"}},
      {"failed show", {SimulatedShowOutcome::Kind::ShowFails}, {"video close admob u1 no-reward"}},
  };
  SetUpVideo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedAdNetworks::ScriptShow("admob", "u1", c.show);
    admob.LoadVideo("u1");
    host.RunFor(1.1);
    // Drops the request and loaded reports, leaving only those of the show to compare.
    delegates.Take();
    admob.PlayVideo("u1");
    host.Step(2);
    EXPECT_EQ(delegates.Take(), c.reports);
    EXPECT_TRUE(admob.CanExplicitLoadVideo("u1")) << "the count fell at the close";
  }
}

TEST_F(AdmobAdapterTest, BeforeItsFirstSetUpNothingLoadsOrPlays) {
  EXPECT_FALSE(admob.CanExplicitLoadVideo("u1"));
  EXPECT_FALSE(admob.CanPlayVideo("u1"));
  // The error is reported within the call; no frame is run before the check.
  admob.PlayVideo("u1");
  EXPECT_THAT(delegates.Take(), ElementsAre("video start admob u1 err:not playable"));
}

// An empty id skips the SDK's initialisation without using up the chance for it: the second
// set-up, with a real id, still initialises the SDK. The adapter itself counts as set up after the
// first call, so it already accepts loads.
TEST_F(AdmobAdapterTest, AnEmptyAppIdLeavesTheSdkUninitialisedButLoadsAreTaken) {
  SetUpVideo("");
  EXPECT_FALSE(platform::MobileAds::IsInitialized());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "app id is empty"));
  EXPECT_TRUE(admob.CanExplicitLoadVideo("u1"));
  SetUpVideo("app-2");
  EXPECT_TRUE(platform::MobileAds::IsInitialized());
}

// The failure has to release the shared object, or no unit could load again. That is why the final
// check asks for u1 and not for the unit that failed.
TEST_F(AdmobAdapterTest, AFailedLoadReportsTheUnitAndFreesTheObject) {
  SetUpVideo();
  SimulatedAdNetworks::ScriptLoad("admob", "u2", {SimulatedLoadOutcome::Kind::NoFill, "No fill"});
  admob.LoadVideo("u2");
  host.RunFor(1.1);
  EXPECT_THAT(delegates.Take(), ElementsAre("video request admob u2", "video failed admob u2 err:No fill"));
  EXPECT_TRUE(admob.CanExplicitLoadVideo("u1"));
}

TEST_F(AdmobAdapterTest, AFailedInterstitialIsDestroyedSoItsUnitLoadsAgainAtOnce) {
  admob.InitInterstitial(Settings("app-1"), {"i1"});
  SimulatedAdNetworks::ScriptLoad("admob", "i1", {SimulatedLoadOutcome::Kind::NoFill, "No fill"});
  admob.LoadInterstitial("i1");
  EXPECT_FALSE(admob.CanExplicitLoadInterstitial("i1"));
  host.RunFor(1.1);
  EXPECT_THAT(delegates.Take(), ElementsAre("inter request admob i1", "inter failed admob i1 err:No fill"));
  ASSERT_TRUE(admob.CanExplicitLoadInterstitial("i1"));

  // The scripted failure applied to one load only, so this second load of the same unit succeeds
  // without a new script.
  admob.LoadInterstitial("i1");
  host.RunFor(1.1);
  ASSERT_TRUE(admob.CanShowInterstitial("i1"));
  admob.ShowInterstitial("i1");
  host.Step(2);
  EXPECT_THAT(delegates.Take(), ElementsAre("inter request admob i1", "inter loaded admob i1", "inter show admob i1",
                                            "inter impression admob i1", "inter close admob i1"));
  // The close destroys the shown interstitial: the unit can be loaded again, and until then there
  // is nothing to show.
  EXPECT_TRUE(admob.CanExplicitLoadInterstitial("i1"));
  EXPECT_FALSE(admob.CanShowInterstitial("i1"));
}

TEST_F(AdmobAdapterTest, RequestsAskForTestAdsForThisDeviceInBuildsWithDeveloperTools) {
  SetUpVideo();
  admob.LoadVideo("u1");
  // The id must be 32 characters long and consist of digits and capital A to F only;
  // find_first_not_of returns npos when no other character occurs.
  const std::string id = OrvoAdAdmobTurk::TestDeviceId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  const std::string expected =
      engine::Application::DevToolsEnabled() ? "load video u1 test device " + id : "load video u1";
  // The SDK notes a load at the moment it is requested, so no time has to pass before this check.
  EXPECT_THAT(SimulatedAdNetworks::Notes("admob"), ElementsAre("initialize app-1", expected));
}

}  // namespace
}  // namespace ads_testing

namespace ads_testing {
namespace {

using platform::SimulatedAdNetworks;
using platform::SimulatedShowOutcome;
using testing::ElementsAre;

class IronSourceAdapterTest : public AdapterFixture {
 protected:
  IronSourceAdapterTest() {
    // The receiver the SDK delivers to, as the start-up attaches it.
    engine::GameObject::Create(platform::IronSourceEvents::kObjectName)->AddComponent<platform::IronSourceEvents>();
    adapter.SetVideoDelegate(&delegates);
    adapter.SetInterstitialDelegate(&delegates);
  }
  OrvoAdIronSourceTurk adapter;
};

// Only v1 is handed over at set-up, yet v2 is reported as loaded too: unlike the VendorAds
// adapter, this one does not filter by its ids. The video closed early still ends with "reward",
// so a close report from this network does not tell whether the video was watched to the end.
TEST_F(IronSourceAdapterTest, VideosLoadByThemselvesAndEveryCloseIsRewardedEvenAnEarlyOne) {
  adapter.InitVideo(Settings("is-key"), {"v1"});
  EXPECT_FALSE(adapter.CanExplicitLoadVideo("v1"));
  host.RunFor(1.1);
  EXPECT_THAT(delegates.Take(), ElementsAre("video loaded ironsource v1", "video loaded ironsource v2"));
  SimulatedAdNetworks::ScriptShow("ironsource", "v1", {SimulatedShowOutcome::Kind::ClosedEarly, 2.0});
  ASSERT_TRUE(adapter.CanPlayVideo("v1"));
  adapter.PlayVideo("v1");
  host.Step(2);
  EXPECT_THAT(delegates.Take(), ElementsAre("video start ironsource v1", "video impression ironsource v1",
                                            "video close ironsource v1 reward"));
  host.RunFor(1.1);
  EXPECT_THAT(delegates.Take(), ElementsAre("video loaded ironsource v1")) << "fetched again after the show";
  EXPECT_EQ(delegates.offMainThread, 0);
}

// Three set-up calls leave four notes. Consent and validation happen once, each ad kind gets one
// init of its own, and the repeated InitVideo adds nothing.
TEST_F(IronSourceAdapterTest, ItsOneTimeSetUpDeclaresConsentValidatesAndHearsThePause) {
  adapter.InitVideo(Settings("is-key"), {"v1"});
  adapter.InitInterstitial(Settings("is-key", 2), {"i1"});
  adapter.InitVideo(Settings("is-key"), {"v1"});
  EXPECT_THAT(SimulatedAdNetworks::Notes("ironsource"),
              ElementsAre("consent true", "integration validated", "init demand only REWARDED_VIDEO is-key",
                          "init demand only INTERSTITIAL is-key"));
  EXPECT_TRUE(AdSDKInitializtionCoordinator::Instance().HasIronSourceBridge());
  host.Step();  // the launch's own resume
  // Clears the resume of the launch, so that the list holds just the pause (true) and the resume
  // (false) made by PauseFor.
  platform::IronSourceAgent::Reset();
  host.PauseFor(1.0);
  EXPECT_THAT(platform::IronSourceAgent::PauseStates(), ElementsAre(true, false));
}

// The single place is taken as soon as the load of i1 is sent, and the failed show gives it back.
// i2 is not among the ids of the set-up but is accepted for loading all the same.
TEST_F(IronSourceAdapterTest, InterstitialsLoadWhenAskedAndAFailedShowFreesItsPlace) {
  adapter.InitInterstitial(Settings("is-key"), {"i1"});
  ASSERT_TRUE(adapter.CanExplicitLoadInterstitial("i1"));
  adapter.LoadInterstitial("i1");
  EXPECT_FALSE(adapter.CanExplicitLoadInterstitial("i2")) << "one at a time by default";
  host.RunFor(1.1);
  EXPECT_THAT(delegates.Take(), ElementsAre("inter request ironsource i1", "inter loaded ironsource i1"));
  SimulatedAdNetworks::ScriptShow("ironsource", "i1", {SimulatedShowOutcome::Kind::ShowFails, 0, "Show Fail"});
  adapter.ShowInterstitial("i1");
  host.Step(2);
  EXPECT_THAT(delegates.Take(), ElementsAre("inter show ironsource i1 err:Show Fail"));
  EXPECT_TRUE(adapter.CanExplicitLoadInterstitial("i2"));
  // i2 may be loaded now but never was, so showing it fails at once.
  adapter.ShowInterstitial("i2");
  EXPECT_THAT(delegates.Take(), ElementsAre("inter show ironsource i2 err:not playable"));
}

}  // namespace
}  // namespace ads_testing

/*
 * Runs the adapters of four ad networks against simulated SDKs and checks the text reports that
 * reach the recording delegates; two stub adapters at the end must report nothing. A typical test
 * scripts an outcome, calls the adapter, advances the host's frames and then takes the reports.
 * The script has to be in place before the load or show it is meant for. Taking the reports also
 * empties the list, so an expectation covers only what arrived since the previous take.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdapterFixture.h"
#include "ads/AdSDKInitializtionCoordinator.h"
#include "ads/DebugEventLogManager.h"
#include "ads/OrvoAdApplovinTurk.h"
#include "ads/OrvoAdBytedanceUnionTurk.h"
#include "ads/OrvoAdChartBoostTurk.h"
#include "ads/OrvoAdFacebookTurk.h"
#include "ads/OrvoAdVendorAdsTurk.h"
#include "ads/OrvoAdVungleTurk.h"
#include "engine/host/Application.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "platform/ads/VendorAds.h"
#include "platform/ads/Vungle.h"
#include "platform/ads/VungleAgent.h"

namespace ads_testing {
namespace {

using platform::SimulatedAdNetworks;
using platform::SimulatedLoadOutcome;
using platform::SimulatedShowOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

// Wires an adapter to the recording delegates.
template <typename Adapter>
class Wired : public AdapterFixture {
 protected:
  // The delegates belong to the base fixture, so they are built before the adapter and destroyed
  // after it, and the raw pointers stay valid for its whole life. Setting them here means that a
  // derived fixture can already initialise the adapter in its own constructor.
  Wired() {
    adapter.SetVideoDelegate(&delegates);
    adapter.SetInterstitialDelegate(&delegates);
  }
  // Loads are answered after 1 s; a scripted ad screen runs in the frame
  // after the show.
  void AfterLoad() { host.RunFor(1.1); }
  // More than one frame is run so that the reports of the ad screen also have time to get back to
  // the delegates.
  void AfterShow() { host.Step(3); }
  Adapter adapter;
};

// --- vendorads ---------------------------------------------------------

using VendorAdsAdapterTest = Wired<OrvoAdVendorAdsTurk>;

// No test line calls LoadVideo: the SDK fetches by itself after the set-up. The same unit goes
// through all three shows in turn, so each case depends on the fetch that ended the case before
// it.
TEST_F(VendorAdsAdapterTest, ItsVideosLoadByThemselvesAndEndAsTheSdkSays) {
  struct Case {
    const char* name;
    SimulatedShowOutcome show;
    std::vector<std::string> reports;
  };
  // A default outcome is a video watched to its end, hence the reward. A show that fails gives a
  // start report carrying the error and no close at all, so nothing may wait for a close after it.
  const std::vector<Case> cases = {
      {"finished", {}, {"video start vendorads v1", "video impression vendorads v1", "video close vendorads v1 reward"}},
      {"skipped", {SimulatedShowOutcome::Kind::ClosedEarly, 6.0},
       {"video start vendorads v1", "video impression vendorads v1", "video close vendorads v1 no-reward"}},
      {"failed show", {SimulatedShowOutcome::Kind::ShowFails}, {"video start vendorads v1 err:show fail"}},
  };
  adapter.InitVideo(Settings("game-1"), {"v1"});
  EXPECT_THAT(SimulatedAdNetworks::Notes("vendorads"), ElementsAre("metadata gdpr consent=true", "initialize game-1"));
  AfterLoad();
  EXPECT_THAT(delegates.Take(), ElementsAre("video loaded vendorads v1")) << "v2 is not one of the adapter's ids";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedAdNetworks::ScriptShow("vendorads", "v1", c.show);
    ASSERT_TRUE(adapter.CanPlayVideo("v1"));
    adapter.PlayVideo("v1");
    AfterShow();
    EXPECT_EQ(delegates.Take(), c.reports);
    // The new fetch follows every outcome, the failed show included. Without this wait the next
    // case would stop at its CanPlayVideo assertion.
    AfterLoad();
    EXPECT_THAT(delegates.Take(), ElementsAre("video loaded vendorads v1")) << "fetched again after the show";
  }
}

// The two units fail for different reasons. v2 is loaded, but its content kind is changed
// afterwards, so the play call answers with the content error; v1 got no fill and is simply not
// playable.
TEST_F(VendorAdsAdapterTest, ANoFillIsAFailedLoadAndOtherContentIsNotFound) {
  SimulatedAdNetworks::ScriptLoad("vendorads", "v1", {SimulatedLoadOutcome::Kind::NoFill});
  adapter.InitVideo(Settings("game-1"), {"v1", "v2"});
  AfterLoad();
  EXPECT_THAT(delegates.Take(), ElementsAre("video failed vendorads v1 err:NO_FILL", "video loaded vendorads v2"));
  platform::VendorAds::SetContentKind("v2", platform::VendorAds::ContentKind::Promo);
  adapter.PlayVideo("v2");
  adapter.PlayVideo("v1");
  // No frame runs between the play calls and this check, so both errors have to be reported from
  // inside PlayVideo.
  EXPECT_THAT(delegates.Take(), ElementsAre(std::string("video start vendorads v2 err:") +
                                                OrvoAdVendorAdsTurk::kContentNotFound,
                                            "video start vendorads v1 err:not playable"));
}

// --- AppLovin ----------------------------------------------------------

class ApplovinAdapterTest : public Wired<OrvoAdApplovinTurk> {
 protected:
  // Both sides are set up with the same key. The SDK's notes, checked in the empty-key test, hold
  // a single "initialize" for the two calls.
  ApplovinAdapterTest() {
    adapter.InitVideo(Settings("sdk-key", 2), {"z1", "z2"});
    adapter.InitInterstitial(Settings("sdk-key"), {"i1"});
  }
  // The texts as the coordinator hands them on, to both handlers.
  void Texts(const std::vector<const char*>& texts) {
    for (const char* text : texts) AdSDKInitializtionCoordinator::Instance().mHandlerApploveinEvents(text);
  }
  // Drops the request and loaded reports, so that what a test takes next begins with the show. No
  // frame runs after PlayVideo, which lets the caller send its own texts before the simulated
  // screen runs.
  void PlayLoaded(const std::string& zone) {
    adapter.LoadVideo(zone);
    AfterLoad();
    delegates.Take();
    adapter.PlayVideo(zone);
  }
};

// The hide text is what closes the video, and the reward depends on what came before it. In the
// first case the early close overrides the approval, giving no-reward; in the second nothing was
// said about the reward, and the video counts as rewarded. No impression is listed because none of
// these texts produces one.
TEST_F(ApplovinAdapterTest, ItsTextsEndAVideoAsTheirOrderSays) {
  struct Case {
    const char* name;
    // A vector, not an initializer_list: a list's array would end with the
    // line that builds the cases.
    std::vector<const char*> texts;
    std::vector<std::string> reports;
  };
  const std::vector<Case> cases = {
      {"approved then closed early: the last word counts",
       {"VIDEOBEGAN", "REWARDAPPROVED", "USERCLOSEDEARLY", "HIDDENREWARDED"},
       {"video start applovin z1", "video close applovin z1 no-reward"}},
      {"hidden without any approval is rewarded", {"VIDEOBEGAN", "HIDDENREWARDED"},
       {"video start applovin z1", "video close applovin z1 reward"}},
      {"a click after the video stopped is ignored", {"VIDEOBEGAN", "CLICKED", "VIDEOSTOPPED", "CLICKED", "HIDDENREWARDED"},
       {"video start applovin z1", "video click applovin z1", "video close applovin z1 reward"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's texts come before the simulated screen's own (a lost
    // close, so it sends no second hide).
    SimulatedAdNetworks::ScriptShow("applovin", "z1", {SimulatedShowOutcome::Kind::LostClose});
    PlayLoaded("z1");
    Texts(c.texts);
    EXPECT_EQ(delegates.Take(), c.reports);
    AfterShow();
    // Discards whatever the simulated screen added after the case's own texts, so that it cannot
    // leak into the next case. The zone must then be free again, because the next case loads it
    // too.
    delegates.Take();
    EXPECT_TRUE(adapter.CanExplicitLoadVideo("z1"));
  }
}

// Only a load in flight blocks the other zone: z2 is refused while z1 loads and accepted once z1
// is loaded, although z1 has not been shown yet.
TEST_F(ApplovinAdapterTest, AShownVideoReachesTheMediatorThroughTheCoordinatorOnTheMainThread) {
  adapter.LoadVideo("z1");
  EXPECT_FALSE(adapter.CanExplicitLoadVideo("z2")) << "one zone loads at a time";
  AfterLoad();
  EXPECT_THAT(delegates.Take(), ElementsAre("video request applovin z1", "video loaded applovin z1"));
  EXPECT_TRUE(adapter.CanExplicitLoadVideo("z2"));
  SimulatedAdNetworks::ScriptShow("applovin", "z1", {SimulatedShowOutcome::Kind::Clicked, 2.0});
  adapter.PlayVideo("z1");
  AfterShow();
  EXPECT_THAT(delegates.Take(), ElementsAre("video start applovin z1", "video impression applovin z1",
                                            "video click applovin z1", "video close applovin z1 reward"));
  EXPECT_EQ(delegates.offMainThread, 0);
}

// The coordinator hands the same texts to the video handler and the interstitial handler. The
// exact list at the end proves the point: a video report caused by these texts would be an extra
// element and fail it.
TEST_F(ApplovinAdapterTest, AnInterstitialsTextsReachTheVideoHandlerWithoutEffect) {
  adapter.LoadInterstitial("i1");
  AfterLoad();
  SimulatedAdNetworks::ScriptShow("applovin", "i1", {SimulatedShowOutcome::Kind::Clicked, 1.0});
  ASSERT_TRUE(adapter.CanShowInterstitial("i1"));
  adapter.ShowInterstitial("i1");
  AfterShow();
  EXPECT_THAT(delegates.Take(), ElementsAre("inter request applovin i1", "inter loaded applovin i1",
                                            "inter show applovin i1", "inter impression applovin i1",
                                            "inter click applovin i1", "inter close applovin i1"));
}

// The fixture's own adapter has already initialised the SDK with "sdk-key". The expected notes are
// therefore those of the fixture alone, and a further entry would mean that the empty key had
// reached the SDK.
TEST_F(ApplovinAdapterTest, AnEmptyKeyLeavesItUninitialised) {
  OrvoAdApplovinTurk other;
  other.InitVideo(Settings(""), {"z9"});
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "app key is empty"));
  EXPECT_FALSE(other.CanExplicitLoadVideo("z9"));
  // The verbose and test-ad switches follow the kind of build, so the expected text is computed to
  // let the test pass in both.
  const std::string debug = engine::Application::DevToolsEnabled() ? "true" : "false";
  EXPECT_THAT(SimulatedAdNetworks::Notes("applovin"),
              ElementsAre("verbose " + debug, "consent true", "sdk key sdk-key", "initialize",
                          "listener AdSDKInitializtionCoordinator", "test ads " + debug));
}

// --- Audience Network --------------------------------------------------

using FacebookAdapterTest = Wired<OrvoAdFacebookTurk>;

// The adapter translates in both directions. In a developer build the SDK holds the prefixed id,
// yet each report names plain f1, the only id the mediator knows.
TEST_F(FacebookAdapterTest, TheMediationSeesItsOwnIdsWhileTheSdkGetsTheTestPrefixInDeveloperBuilds) {
  adapter.InitVideo(Settings("fb"), {"f1"});
  const std::string sdkId = engine::Application::DevToolsEnabled() ? "VID_HD_9_16_39S_APP_INSTALL#f1" : "f1";
  ASSERT_TRUE(adapter.CanExplicitLoadVideo("f1"));
  adapter.LoadVideo("f1");
  AfterLoad();
  EXPECT_TRUE(SimulatedAdNetworks::IsLoaded("fb_an", platform::SimulatedAdKind::Video, sdkId));
  adapter.PlayVideo("f1");
  AfterShow();
  EXPECT_THAT(delegates.Take(), ElementsAre("video request fb_an f1", "video loaded fb_an f1", "video start fb_an f1",
                                            "video impression fb_an f1", "video close fb_an f1 reward"));
  EXPECT_TRUE(adapter.CanExplicitLoadVideo("f1")) << "the object went with the close";
}

// For this adapter CanShowInterstitial is true once the load was sent, even before any answer. The
// real check happens in ShowInterstitial, which reports the error within the call, so a caller
// must be ready for a failed show.
TEST_F(FacebookAdapterTest, AnInterstitialCanBeShownAsSoonAsItsLoadWasSent) {
  adapter.InitInterstitial(Settings("fb"), {"f2"});
  adapter.LoadInterstitial("f2");
  EXPECT_TRUE(adapter.CanShowInterstitial("f2"));
  adapter.ShowInterstitial("f2");
  EXPECT_THAT(delegates.Take(), ElementsAre("inter request fb_an f2", "inter show fb_an f2 err:not playable"));
}

TEST_F(FacebookAdapterTest, AnAdThatIsNoLongerValidIsNotPlayableAndSaysSoInTheDebugLog) {
  OrvoAdsHelper::DebugEventLogManager::EnableDebugLog();
  adapter.InitVideo(Settings("fb"), {"f1"});
  adapter.LoadVideo("f1");
  AfterLoad();
  // The simulated network knows the ad under its SDK id, so the plain id has to be converted
  // before the ad can be expired.
  SimulatedAdNetworks::Expire("fb_an", platform::SimulatedAdKind::Video,
                              OrvoAdFacebookTurk::ToSdk("f1", OrvoAdFacebookTurk::mVideoTestPlacementPrefix));
  EXPECT_FALSE(adapter.CanPlayVideo("f1"));
  // The log text is checked only when the debug log is really on. That the expired ad is not
  // playable must hold either way.
  if (OrvoAdsHelper::DebugEventLogManager::Instance().isDebugLogEnabled()) {
    EXPECT_THAT(OrvoAdsHelper::DebugEventLogManager::Instance().GetVideoLogs(
                    OrvoAdsHelper::AdLogStageName(OrvoAdsHelper::AdLogStage::DEBUG), "all"),
                testing::HasSubstr("cannot play facebook f1, because it is not valid"));
  }
}

// --- Vungle ------------------------------------------------------------

class VungleAdapterTest : public Wired<OrvoAdVungleTurk> {
 protected:
  // The agent's list of calls is static and outlives a test, so it is cleared before each one.
  VungleAdapterTest() { platform::VungleAgent::Reset(); }
};

// The SDK waits for the settings of both sides, and only the video side is set up here. The 3 s
// are far longer than a load takes, so the silence comes from the queue and not from a slow
// answer.
TEST_F(VungleAdapterTest, WithSettingsInTheVideoConfigurationOnlyTheSdkNeverStartsAndLoadsStayQueued) {
  adapter.InitVideo(Settings("vg"), {"v1", "v2"});
  ASSERT_TRUE(adapter.CanExplicitLoadVideo("v1"));
  adapter.LoadVideo("v1");
  EXPECT_FALSE(adapter.CanExplicitLoadVideo("v1")) << "queued once";
  host.RunFor(3.0);
  EXPECT_THAT(delegates.Take(), IsEmpty()) << "no request report for a queued load";
  EXPECT_THAT(SimulatedAdNetworks::Notes("vungle"), IsEmpty());
  EXPECT_FALSE(adapter.CanPlayVideo("v1"));
}

// The load of v1 is asked for before the SDK can start. The interstitial set-up completes the pair
// and triggers consent and init, and only when the queued load is really sent does its request
// report appear. v2 is never asked for, yet is reported as loaded once the SDK caches it.
TEST_F(VungleAdapterTest, QueuedLoadsGoOnceTheSdkIsReadyAndAnAdItCachedCountsAsLoaded) {
  adapter.InitVideo(Settings("vg"), {"v1", "v2"});
  adapter.LoadVideo("v1");
  adapter.InitInterstitial(Settings("vg"), {"i1"});
  EXPECT_THAT(SimulatedAdNetworks::Notes("vungle"), ElementsAre("consent accepted 1.0", "init vg"));
  host.RunFor(0.6);
  EXPECT_TRUE(adapter.IsSDKInitialized());
  AfterLoad();
  EXPECT_THAT(delegates.Take(), ElementsAre("video request vungle v1", "video loaded vungle v1"));
  platform::Vungle::CacheOnItsOwn("v2");
  host.Step(3);
  EXPECT_THAT(delegates.Take(), ElementsAre("video loaded vungle v2"));
  adapter.PlayVideo("v1");
  AfterShow();
  // Runs past the time of the close check, which the next test sees fire within 0.15 s, to show
  // that a normal finish does not set the close exception.
  host.RunFor(0.2);
  EXPECT_THAT(delegates.Take(), ElementsAre("video start vungle v1", "video impression vungle v1",
                                            "video close vungle v1 reward"));
  EXPECT_FALSE(adapter.CloseExceptionHappened());
  EXPECT_THAT(platform::VungleAgent::Calls(), testing::Contains("playAd {} v1"));
}

// After the show only start and impression have arrived. The check then closes the video itself
// without a reward, so the mediator is not left waiting. From there on the adapter refuses
// everything: v2 cannot be played although it was loaded, and v1 cannot be loaded again.
TEST_F(VungleAdapterTest, AFinishThatNeverComesDisablesItAfterOneCloseCheck) {
  adapter.InitVideo(Settings("vg"), {"v1", "v2"});
  adapter.InitInterstitial(Settings("vg"), {"i1"});
  host.RunFor(0.6);
  adapter.LoadVideo("v1");
  adapter.LoadVideo("v2");
  AfterLoad();
  delegates.Take();
  SimulatedAdNetworks::ScriptShow("vungle", "v1", {SimulatedShowOutcome::Kind::LostClose});
  adapter.PlayVideo("v1");
  AfterShow();
  EXPECT_THAT(delegates.Take(), ElementsAre("video start vungle v1", "video impression vungle v1"));
  host.RunFor(0.15);
  EXPECT_THAT(delegates.Take(), ElementsAre("video close vungle v1 no-reward"));
  EXPECT_TRUE(adapter.CloseExceptionHappened());
  EXPECT_FALSE(adapter.CanPlayVideo("v2"));
  EXPECT_FALSE(adapter.CanExplicitLoadVideo("v1"));
}

TEST_F(VungleAdapterTest, ItHearsEveryPauseThroughItsOwnHandlerToo) {
  adapter.InitVideo(Settings("vg"), {"v1"});
  adapter.InitInterstitial(Settings("vg"), {"i1"});
  // Lets the resume that belongs to the launch go by before the calls are cleared; otherwise it
  // could appear ahead of the expected pair.
  host.Step();
  platform::VungleAgent::Reset();
  host.PauseFor(1.0);
  EXPECT_THAT(platform::VungleAgent::Calls(), ElementsAre("onPause", "onResume"));
}

// --- the inert stubs ---------------------------------------------------

TEST_F(AdapterFixture, TheChartboostAndBytedanceStubsStayInert) {
  OrvoAdChartBoostTurk chartboost;
  OrvoAdBytedanceUnionTurk bytedance;
  // The list's type is spelled out because the two addresses have different types, from which a
  // plain braced list could not deduce one.
  for (OrvoAdTurk* stub : std::initializer_list<OrvoAdTurk*>{&chartboost, &bytedance}) {
    SCOPED_TRACE(stub->Platform());
    stub->SetVideoDelegate(&delegates);
    stub->InitVideo(Settings("x"), {"s1"});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, stub->Platform() + " Video is not integrated"));
    EXPECT_FALSE(stub->CanExplicitLoadVideo("s1"));
    EXPECT_FALSE(stub->CanPlayVideo("s1"));
    // A stub stays silent even here, unlike the AdMob adapter before its set-up, which answers
    // with a "not playable" report.
    stub->PlayVideo("s1");
  }
  EXPECT_THAT(delegates.Take(), IsEmpty());
}

}  // namespace
}  // namespace ads_testing

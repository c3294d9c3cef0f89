/*
 * Supplies what the adapter tests stand on: delegates that turn each ad callback into one line of
 * text, and a fixture that gives the simulated networks known settings. An adapter reports to the
 * delegates, each callback passes its line to Add, and the test collects the lines with Take and
 * compares them in order. The simulated networks outlive a single test, so the fixture resets them
 * both before and after it.
 */
#include "AdapterFixture.h"

#include <utility>

#include "ads/OrvoAdNetworkNames.h"
#include "engine/routine/MainThread.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace ads_testing {
namespace {
std::string Name(OrvoVideoAdType network) { return OrvoAdNetworkNames::Of(network); }
std::string Name(WzInterstitialAdPlatform network) { return OrvoAdNetworkNames::Of(network); }
// No error adds nothing, while an error with an empty text still adds the mark, so the two can be
// told apart: a start without one reads "video start admob v1", one with the error busy ends in "
// err:busy".
std::string Error(const std::optional<std::string>& error) { return error ? " err:" + *error : ""; }
}  // namespace

void RecordingDelegates::Add(std::string line) {
  // Counted and not failed on the spot, so the line is still recorded and the test can check the
  // number itself.
  if (!engine::MainThread::IsMainThread()) ++offMainThread;
  calls.push_back(std::move(line));
}

// Leaves an empty list behind, so the next call returns only later lines. The count of calls off
// the main thread is not reset and covers the whole test.
std::vector<std::string> RecordingDelegates::Take() { return std::exchange(calls, {}); }

void RecordingDelegates::videoDidRequest(OrvoVideoAdType n, const std::string& id) {
  Add("video request " + Name(n) + " " + id);
}
void RecordingDelegates::videoLoaded(OrvoVideoAdType n, const std::string& id) {
  Add("video loaded " + Name(n) + " " + id);
}
void RecordingDelegates::videoDidLoadFailed(OrvoVideoAdType n, const std::string& id, const std::string& error) {
  // A failed load always brings an error text, so the mark is written even if the text is empty;
  // for a start the error is optional and goes through Error.
  Add("video failed " + Name(n) + " " + id + " err:" + error);
}
void RecordingDelegates::videoWillStart(OrvoVideoAdType n, const std::string& id,
                                        const std::optional<std::string>& error) {
  Add("video start " + Name(n) + " " + id + Error(error));
}
void RecordingDelegates::videoDidImpression(OrvoVideoAdType n, const std::string& id) {
  Add("video impression " + Name(n) + " " + id);
}
void RecordingDelegates::videoClosedWithReward(OrvoVideoAdType n, const std::string& id, bool rewarded) {
  // Both outcomes are spelled out, so a reward that was not given shows in the line and is not
  // just a missing word.
  Add("video close " + Name(n) + " " + id + (rewarded ? " reward" : " no-reward"));
}
void RecordingDelegates::videoDidClick(OrvoVideoAdType n, const std::string& id) {
  Add("video click " + Name(n) + " " + id);
}
void RecordingDelegates::InterstitialAdDidRequest(WzInterstitialAdPlatform n, const std::string& id) {
  Add("inter request " + Name(n) + " " + id);
}
void RecordingDelegates::InterstitialAdLoaded(WzInterstitialAdPlatform n, const std::string& id) {
  Add("inter loaded " + Name(n) + " " + id);
}
void RecordingDelegates::InterstitialAdFailToLoad(WzInterstitialAdPlatform n, const std::string& id,
                                                  const std::string& error) {
  Add("inter failed " + Name(n) + " " + id + " err:" + error);
}
void RecordingDelegates::InterstitialAdWillShow(WzInterstitialAdPlatform n, const std::string& id,
                                                const std::optional<std::string>& error) {
  Add("inter show " + Name(n) + " " + id + Error(error));
}
void RecordingDelegates::InterstitialAdDidImpression(WzInterstitialAdPlatform n, const std::string& id) {
  Add("inter impression " + Name(n) + " " + id);
}
void RecordingDelegates::InterstitialAdDidClick(WzInterstitialAdPlatform n, const std::string& id) {
  Add("inter click " + Name(n) + " " + id);
}
void RecordingDelegates::InterstitialAdDidClose(WzInterstitialAdPlatform n, const std::string& id) {
  Add("inter close " + Name(n) + " " + id);
}

AdapterFixture::AdapterFixture() {
  // Clears what an earlier test left behind before the settings below go in.
  platform::SimulatedAdNetworks::Reset();
  // Every network fills after 1 s; creatives run 10 s and may be skipped
  // after 5 s. The networks that load by themselves know these ids.
  std::string networks;
  for (const char* network : {"admob", "ironsource", "vendorads", "applovin", "fb_an", "vungle"}) {
    // Blocks are joined as "admob": {...},"ironsource": {...}, with the comma before each block
    // but the first, since JSON allows none after the last.
    if (!networks.empty()) networks += ",";
    networks += std::string("\"") + network +
                "\": {\"fill_rate\": 1, \"load_seconds\": 1, \"creative_seconds\": 10, "
                "\"skippable_after_seconds\": 5, \"placements\": {\"v1\": {}, \"v2\": {}}}";
  }
  platform::SimulatedAdNetworks::UseSettings(platform::SimulatedAdSettings::Parse("{\"networks\": {" + networks + "}}"));
  // The reward video object is a single shared instance and is reset by itself, besides the
  // networks.
  platform::MobileAds::RewardBasedVideoAd::Instance().Reset();
}

AdapterFixture::~AdapterFixture() { platform::SimulatedAdNetworks::Reset(); }

// Sets the app id and the limit of concurrent placements only; all other fields keep their
// defaults, and placement ids are given to the adapter separately.
OrvoVideoSingleSDKConfig AdapterFixture::Settings(const std::string& appId, int maxConcurrent) {
  OrvoVideoSingleSDKConfig settings;
  settings.app_id = appId;
  settings.max_concurrent_placement_number = maxConcurrent;
  return settings;
}

}  // namespace ads_testing

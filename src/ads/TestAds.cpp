/*
 * Drives the ads test scene: Start brings up the ad types switched on in the debug options, and
 * the play buttons then try to show what has loaded. Each start reads a shipped configuration,
 * filters it by the available networks and hands it to the matching helper. The steps report
 * through the shared status text, which ShowStatus copies to the label, so a step that changes it
 * needs ShowStatus afterwards.
 */
#include "ads/TestAds.h"

#include "ads/DebugEventLogController.h"
#include "ads/DebugEventLogManager.h"
#include "ads/OrvoAdsDemoConvert.h"
#include "ads/OrvoAdsDemoNetworkFilter.h"
#include "ads/OrvoAdsTypeRegistry.h"
#include "ads/OrvoInterstitialHelper.h"
#include "ads/OrvoVideoAdsHelper.h"
#include "ads/TestDemoDebugOptionManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Label.h"
#include "foundation/AppConfig.h"
#include "online/QoEventTracker.h"

namespace OrvoAdsDemo {
namespace {

// Handed to NetworkFilter::Apply as the test for which networks stay.
bool Available(const std::string& name) { return TestDemoDebugOptionManager::Instance().isPlatformAvailable(name); }

// Fills error just when it returns none; on success the caller's text is left as it was.
std::optional<engine::Json> ReadAsset(const char* asset, std::string& error) {
  const std::optional<std::string> text = engine::Resources::LoadText(asset);
  if (!text) {
    error = std::string(asset) + " is missing";
    return std::nullopt;
  }
  std::string reason;
  auto json = engine::JsonText::TryParse(*text, &reason);
  if (!json) error = std::string(asset) + " does not read: " + reason;
  return json;
}

}  // namespace

void TestAds::Start() {
  OrvoAdsHelper::DebugEventLogManager::EnableDebugLog();
  const auto& options = TestDemoDebugOptionManager::Instance();
  // Stays on screen when neither branch below runs.
  status = "Nothing started: switch on an ad type and a network, then start again";
  // The builder is named by its registered type, so an ad type whose builder is not registered is
  // passed over even when switched on.
  if (options.isVideoOn() && OrvoAdsTypeRegistry::IsRegistered(OrvoAdsTypeRegistry::kVideoBuilderTypeName)) {
    OrvoVideoAdsHelper::Instance().InitializeBuilder(OrvoAdsTypeRegistry::kVideoBuilderTypeName);
    StartVideo();
  }
  if (options.isIntersAdsOn() &&
      OrvoAdsTypeRegistry::IsRegistered(OrvoAdsTypeRegistry::kInterstitialBuilderTypeName)) {
    OrvoInterstitialHelper::Instance().InitializeBuilder(OrvoAdsTypeRegistry::kInterstitialBuilderTypeName);
    StartInterstitial();
  }
  ShowStatus();
}

void TestAds::ShowStatus() {
  // The label may be gone or not set; the status text is kept either way.
  if (engine::Label* label = statusLabel.Get()) label->SetText(status);
}

void TestAds::mConfigQoEventTracker() {
  auto& tracker = QoEventSystem::QoEventTracker::Instance();
  QoEventSystem::QoEventBaseData data;
  data.platform = "Android";
  data.bundle_id = AppConfig::PackageName();
  data.app_name = "AnTarrow";
  data.app_version = "1.3.2";
  data.os_version = "9.9.9";
  data.country_code = "US";
  data.user_id = "";
  data.device_type = "samsung SM-G950F";
  data.ad_sdk_version = "1.0.6";
  data.wifi = true;
  data.customer_user_id = "test_customer_user_id_for_test";
  data.android_id = "5d3c2b1a0f9e8d7c";
  // Passed on once every field is set, ahead of the separate user, advertising and interval
  // settings.
  tracker.ConfigCommonData(data);
  tracker.ConfigUserId("ads_test_user_0001");
  tracker.ConfigAdvertiseId("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
  tracker.ConfigAdConfig("config json");
  tracker.ConfigADSDKEventsSendingInterval(6);
  tracker.ConfigBehaviorEventsSendingInterval(3);
  tracker.ConfigMonetizationEventsSendingInterval(1);
  tracker.SetAdInternalEventEnable(true);
}

std::optional<OrvoVideoInitializationModel> TestAds::DemoVideoModel(std::string& error) {
  const auto json = ReadAsset(kVideoConfigAsset, error);
  if (!json) return std::nullopt;
  try {
    OrvoVideoAdsConfig config = OrvoVideoAdsConfig::FromJson(*json);
    // Filtered before the conversion, so the model is built from the remaining networks alone.
    NetworkFilter::Apply(config, Available);
    OrvoVideoInitializationModel model = OrvoVideoAdConfigConvert::toInitializationModel(config);
    // Set after the conversion, so it overrides whatever the configuration brought along.
    model.internalEventPercentage = 100;
    return model;
  } catch (const std::exception& e) {
    // Covers reading, filtering and converting alike; the asset's name tells which configuration
    // failed.
    error = std::string(kVideoConfigAsset) + ": " + e.what();
    return std::nullopt;
  }
}

std::optional<OrvoInterstitialConfigModel> TestAds::DemoInterstitialConfig(std::string& error) {
  const auto json = ReadAsset(kInterstitialConfigAsset, error);
  if (!json) return std::nullopt;
  try {
    OrvoInterstitialConfigModel config = OrvoInterstitialConfigModel::FromJson(*json);
    NetworkFilter::Apply(config, Available);
    return config;
  } catch (const std::exception& e) {
    error = std::string(kInterstitialConfigAsset) + ": " + e.what();
    return std::nullopt;
  }
}

void TestAds::StartVideo() {
  // Runs before the model is read, so the tracker is configured even if the video start then
  // stops. Starting interstitials alone does not configure it.
  mConfigQoEventTracker();
  std::string error;
  const auto model = DemoVideoModel(error);
  if (!model) {
    engine::Log::Error("The ads test scene's video start stopped: " + error);
    status = "Video not started: " + error;
    return;
  }
  // The logged copy has its keys masked; the model given to StartVideo keeps them.
  engine::Log::Info("Video Initializtion Model " +
                    engine::JsonText::Write(model->ToJson(OrvoVideoSingleSDKConfig::ApiKey::Mask)));
  // Reached with a complete model alone; a failed read has returned above and left the helper
  // unstarted.
  OrvoVideoAdsHelper::Instance().StartVideo(*model);
  status = "Video started";
}

void TestAds::StartInterstitial() {
  std::string error;
  const auto config = DemoInterstitialConfig(error);
  if (!config) {
    engine::Log::Error("The ads test scene's interstitial start stopped: " + error);
    status = "Interstitial not started: " + error;
    return;
  }
  OrvoInterstitialHelper::Instance().StartInterstitial(*config);
  // Start runs the video first, and its success is recognised by the exact text StartVideo sets.
  // Changing that text there means changing it here, or the combined status never appears.
  status = status == "Video started" ? "Video and interstitial started" : "Interstitial started";
}

void TestAds::PlayVideo() {
  // Asks about the same "global" placement that is played next, so readiness and playback refer to
  // one placement.
  if (OrvoVideoAdsHelper::Instance().IsVideoReady("global", "", false)) {
    OrvoVideoAdsHelper::Instance().PlayVideo("demo", "global");
    status = "Playing a video";
  } else {
    status = "No video is ready yet";
  }
  ShowStatus();
}

void TestAds::PlayInterstitial() {
  // The interstitial counterpart of PlayVideo: nothing is requested when none is ready, and just
  // the status changes.
  if (OrvoInterstitialHelper::Instance().IsInterstitialReady("global")) {
    OrvoInterstitialHelper::Instance().ShowInterstitial("interstitial", "global");
    status = "Showing an interstitial";
  } else {
    status = "No interstitial is ready yet";
  }
  ShowStatus();
}

void TestAds::ShowLog() { OrvoAdsHelper::DebugEventLogController::ShowDebugView(); }

}  // namespace OrvoAdsDemo

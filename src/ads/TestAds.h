#pragma once

#include <optional>
#include <string>

#include "ads/OrvoInterstitialConfigModel.h"
#include "ads/OrvoVideoInitializationModel.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace OrvoAdsDemo {

// The ads test scene's component: at its first frame it switches the ads
// debug log on and starts the ad types a tester switched on, with the local
// demo configurations limited to the networks switched on (the switches of
// TestDemoDebugOptionManager); its buttons play a video, show an
// interstitial and open the debug log. None of the game's start-up runs.
class TestAds : public engine::Component {
 public:
  static constexpr const char* kVideoConfigAsset = "Config/AdsDemo/video_ad_demo_config_android";
  static constexpr const char* kInterstitialConfigAsset = "Config/AdsDemo/interstital_ad_demo_config_android";

  void PlayVideo();
  void PlayInterstitial();
  void ShowLog();

  // The video model of the demo file after the network filter; none, with
  // the reason in `error`, when the file is missing, does not read or names
  // a network that does not exist.
  static std::optional<OrvoVideoInitializationModel> DemoVideoModel(std::string& error);
  static std::optional<OrvoInterstitialConfigModel> DemoInterstitialConfig(std::string& error);

  // What the last start or button did, for the scene's status line.
  std::string status;
  engine::Ref<engine::Label> statusLabel;

 protected:
  void Start() override;

 private:
  static void mConfigQoEventTracker();
  void StartVideo();
  void StartInterstitial();
  void ShowStatus();
};

}  // namespace OrvoAdsDemo

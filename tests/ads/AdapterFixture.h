#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/IKvRewardVideoManager.h"
#include "ads/IWzInterstitialAdDelegate.h"
#include "ads/OrvoVideoSingleSDKConfig.h"

namespace ads_testing {

// Both mediators' ends of the adapter contract, writing every call down as
// "video loaded admob u1" or "inter close admob i1", with the thread it came
// on checked: every report must arrive on the main thread.
class RecordingDelegates : public IKvRewardVideoManager, public IWzInterstitialAdDelegate {
 public:
  void videoDidRequest(OrvoVideoAdType network, const std::string& id) override;
  void videoLoaded(OrvoVideoAdType network, const std::string& id) override;
  void videoDidLoadFailed(OrvoVideoAdType network, const std::string& id, const std::string& error) override;
  void videoWillStart(OrvoVideoAdType network, const std::string& id, const std::optional<std::string>& error) override;
  void videoDidImpression(OrvoVideoAdType network, const std::string& id) override;
  void videoClosedWithReward(OrvoVideoAdType network, const std::string& id, bool rewarded) override;
  void videoDidClick(OrvoVideoAdType network, const std::string& id) override;
  void InterstitialAdDidRequest(WzInterstitialAdPlatform network, const std::string& id) override;
  void InterstitialAdLoaded(WzInterstitialAdPlatform network, const std::string& id) override;
  void InterstitialAdFailToLoad(WzInterstitialAdPlatform network, const std::string& id,
                                const std::string& error) override;
  void InterstitialAdWillShow(WzInterstitialAdPlatform network, const std::string& id,
                              const std::optional<std::string>& error) override;
  void InterstitialAdDidImpression(WzInterstitialAdPlatform network, const std::string& id) override;
  void InterstitialAdDidClick(WzInterstitialAdPlatform network, const std::string& id) override;
  void InterstitialAdDidClose(WzInterstitialAdPlatform network, const std::string& id) override;

  // Everything since the last Take.
  std::vector<std::string> Take();
  int offMainThread = 0;

 private:
  void Add(std::string line);
  std::vector<std::string> calls;
};

// A headless runtime with fresh simulated networks and the recording
// delegates; each test makes the adapter it tries.
class AdapterFixture : public AdsFixture {
 protected:
  AdapterFixture();
  ~AdapterFixture() override;

  static OrvoVideoSingleSDKConfig Settings(const std::string& appId, int maxConcurrent = 1);

  RecordingDelegates delegates;
};

}  // namespace ads_testing

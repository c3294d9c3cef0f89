#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The simulated AdMob SDK, in its own words: the SDK's start with an
// application id, one shared rewarded-video object, an interstitial object
// per ad unit, and ad requests that may name test devices. Events come on
// the SDK's thread. Calls are made on the main thread.
namespace MobileAds {

constexpr const char* kNetwork = "admob";

struct AdRequest {
  std::vector<std::string> testDevices;
};

void Initialize(const std::string& appId);
bool IsInitialized();

// The one rewarded-video object of the SDK: one video at a time.
class RewardBasedVideoAd {
 public:
  static RewardBasedVideoAd& Instance();

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdStarted;
  std::function<void()> OnAdRewarded;
  std::function<void()> OnAdClosed;
  std::function<void()> OnAdCompleted;
  std::function<void()> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const;
  void Show();
  // Tests: the object as the SDK starts.
  void Reset();

 private:
  std::string loadedUnit;
};

// An interstitial for one ad unit; its events stop once it is destroyed.
class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd();

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
  std::function<void()> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();
  void Destroy();

 private:
  struct Alive;
  std::string adUnitId;
  std::shared_ptr<Alive> alive;
};

}  // namespace MobileAds
}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <string>


namespace engine {
class GameObject;
}

namespace platform {

// The simulated Audience Network SDK, in its own words: one ad object per
// placement id, which delivers its events on the main thread through the
// scene object it was registered with (an object not registered, or gone,
// gets none). Needs no initialisation call. Calls are made on the main
// thread.
namespace AudienceNetwork {

constexpr const char* kNetwork = "fb_an";

namespace AdSettings {
void AddTestDevice(const std::string& deviceId);
}

// What both kinds of ad share: the placement, the registered object and
// whether the ad was disposed (then it raises nothing more).
class AdObject {
 public:
  explicit AdObject(std::string placementId);
  virtual ~AdObject();
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  const std::string& PlacementId() const { return placementId; }
  void Register(engine::GameObject& holder);
  // Loaded, not yet shown, not expired and not disposed.
  bool IsValid() const;
  void Dispose();

 protected:
  struct Link;
  // Runs `raise` with the ad at delivery, when it is alive, not disposed and
  // registered with an object that still exists.
  std::function<void()> Deliverable(std::function<void(AdObject& ad)> raise) const;
  std::function<void(const std::string& error)> FailureDeliverer() const;
  virtual bool IsVideo() const = 0;
  virtual void RaiseLoadFailure(const std::string& error) = 0;

  std::string placementId;
  std::shared_ptr<Link> link;
};

class RewardedVideoAd : public AdObject {
 public:
  using AdObject::AdObject;
  std::function<void()> RewardedVideoAdDidLoad;
  std::function<void(const std::string& error)> RewardedVideoAdDidFailWithError;
  std::function<void()> RewardedVideoAdWillLogImpression;
  std::function<void()> RewardedVideoAdDidFail;
  std::function<void()> RewardedVideoAdDidClick;
  std::function<void()> RewardedVideoAdWillClose;
  std::function<void()> RewardedVideoAdComplete;
  std::function<void()> RewardedVideoAdDidClose;
  std::function<void()> RewardedVideoAdActivityDestroyed;

  void LoadAd();
  bool Show();

 protected:
  bool IsVideo() const override { return true; }
  void RaiseLoadFailure(const std::string& error) override;
};

class InterstitialAd : public AdObject {
 public:
  using AdObject::AdObject;
  std::function<void()> InterstitialAdDidLoad;
  std::function<void(const std::string& error)> InterstitialAdDidFailWithError;
  std::function<void()> InterstitialAdWillLogImpression;
  std::function<void()> InterstitialAdDidClick;
  std::function<void()> InterstitialAdWillClose;
  std::function<void()> InterstitialAdDidClose;
  std::function<void()> InterstitialAdActivityDestroyed;

  void LoadAd();
  bool Show();

 protected:
  bool IsVideo() const override { return false; }
  void RaiseLoadFailure(const std::string& error) override;
};

}  // namespace AudienceNetwork
}  // namespace platform

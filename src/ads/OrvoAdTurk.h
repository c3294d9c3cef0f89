#pragma once

#include <string>
#include <vector>

#include "ads/IKvRewardVideoManager.h"
#include "ads/IWzInterstitialAdDelegate.h"
#include "ads/OrvoVideoSingleSDKConfig.h"

// The base of every ad network adapter: what the mediation asks of a network
// (set up, may I load, load, may I play, play; for rewarded videos and for
// interstitials) and the two mediators it reports to. The base answers as a
// network that is not integrated: set-up logs that, every check says no and
// every request does nothing.
//
// What every working adapter keeps, because the mediation relies on it:
// 1. Every SDK callback reaches the mediator on the main thread, through
//    OrvoAdsMainThreadDispatcher, unless the SDK already calls on it.
// 2. A load it sends is reported with videoDidRequest / InterstitialAdDidRequest
//    before any result, and the result is a loaded or a failed call for the
//    same id.
// 3. A play or show it cannot serve is answered at once with videoWillStart /
//    InterstitialAdWillShow and an error ("not playable" or more precise).
// 4. Each started rewarded video ends with exactly one videoClosedWithReward
//    (or, when it fails to start, the start call with its error).
// 5. It limits its own parallel loads: it counts the ids under handling (from
//    the load until its failure or the close) and its may-I-load check says
//    no once the count reaches the network's max_concurrent_placement_number
//    (at least 1; each adapter has a default).
//
// The mediators are process-wide singletons that outlive every adapter, so
// the adapter holds them as plain pointers; they are set by the registry
// before the first set-up.
class OrvoAdTurk {
 public:
  virtual ~OrvoAdTurk() = default;

  // The network's enumerator name ("admob").
  virtual std::string Platform() const = 0;
  virtual void InitVideo(const OrvoVideoInitializationSDK& videoConfig, const std::vector<std::string>& videoPlacementIds);
  virtual void InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& interstitialConfig,
                                const std::vector<std::string>& interstitialPlacementIds);
  virtual IKvRewardVideoManager* VideoDelegate() const { return videoDelegate; }
  virtual void SetVideoDelegate(IKvRewardVideoManager* delegate) { videoDelegate = delegate; }
  virtual bool CanExplicitLoadVideo(const std::string& placement);
  virtual void LoadVideo(const std::string& placement);
  virtual bool CanPlayVideo(const std::string& placement);
  virtual void PlayVideo(const std::string& placement);
  virtual IWzInterstitialAdDelegate* InterstitialDelegate() const { return interstitialDelegate; }
  virtual void SetInterstitialDelegate(IWzInterstitialAdDelegate* delegate) { interstitialDelegate = delegate; }
  virtual bool CanExplicitLoadInterstitial(const std::string& placement);
  virtual void LoadInterstitial(const std::string& placement);
  virtual bool CanShowInterstitial(const std::string& placement);
  virtual void ShowInterstitial(const std::string& placement);
  // Beside the mediation's operations: the player's consent changed (a
  // refusal, OrvoAdConsent). Networks that declare consent tell their SDK;
  // the others do nothing.
  virtual void DeclareConsent(bool /*given*/) {}

 private:
  IKvRewardVideoManager* videoDelegate = nullptr;
  IWzInterstitialAdDelegate* interstitialDelegate = nullptr;
};

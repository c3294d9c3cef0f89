#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ads/AdResult.h"
#include "engine/routine/Routine.h"
#include "foundation/Singleton.h"

// The game's one door to interstitials: it starts the interstitial mediation
// with the remote configuration, tells whether one is ready, shows one for a
// place and turns the mediation's dismissal into one answer. Around each it
// mutes and restores the music, marks the app as being in an ad and sends
// the impression analytics. An AdMob interstitial waits a second behind the
// network-wait window first.
//
// A dismissal answers AD_SUCCESS when an interstitial was on screen and
// AD_FAILED when the mediation refused it or the network could not start it
// (it reports those as dismissals too, with the network "unknown" and the
// reason in the placement id).
class InterstitialAdManager : public Singleton<InterstitialAdManager> {
 public:
  // (result, placement id)
  using AdCallback = std::function<void(AdResult result, const std::string& placementId)>;

  static constexpr const char* kEditorPlacementId = "editor_test_id";
  // How long an AdMob interstitial waits behind the network-wait window.
  static constexpr float kAdmobWaitSeconds = 1.0f;

  // None does nothing; a text that is not an interstitial configuration is
  // logged and starts nothing.
  void StartInterstitial(const std::optional<std::string>& interstitialConfig);
  bool CanShowInterstitialAd() const;
  // Nothing happens (no answer) when none is ready.
  void ShowInterstitalAD(const std::string& places, AdCallback adCallback);

  // The mediation's reports: (network name, placement key, placement id).
  void InterstitialImpression(const std::string& platform, const std::string& placementKey,
                              const std::string& placementId);
  void InterstitialDismiss(const std::string& platform, const std::string& placementKey,
                           const std::string& placementId);

 private:
  friend class foundation::BasicSingleton<InterstitialAdManager, foundation::GameSingletonFamily>;
  InterstitialAdManager();

  void InitBuilder();
  void OnWillPlayLogEvent(const std::string& platform, const std::string& placementId);
  static engine::Routine ShowAfterNetworkWait(std::string places);

  std::optional<std::string> curShowingInterstitialPlace;
  AdCallback interstitialCallback;
  std::int64_t showTime = 0;
};

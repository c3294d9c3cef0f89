#pragma once

#include <string>

#include "engine/core/Delegate.h"

namespace platform {

// The simulated Vungle SDK, in its own words: consent, an app id that
// initialises the SDK (its end is an event), loads by placement id whose
// outcome is a playable-state event, ads the SDK may cache on its own, and
// start and finish events of a show. Shows go through the SDK's Android
// side (VungleAgent). Events come on the SDK's thread. Calls are made on
// the main thread.
class Vungle {
 public:
  static constexpr const char* kNetwork = "vungle";
  // How long the SDK takes to initialise.
  static constexpr double kInitialiseSeconds = 0.5;

  enum class Consent { Accepted, Denied };
  struct AdFinishedEventArgs {
    bool IsCompletedView = false;
    bool WasCallToActionClicked = false;
  };

  static void updateConsentStatus(Consent consent, const std::string& version);
  static void init(const std::string& appId);
  static bool isInitialized();
  static void loadAd(const std::string& placementId);
  static bool isAdvertAvailable(const std::string& placementId);

  static engine::Delegate<void()>& onInitializeEvent();
  static engine::Delegate<void(const std::string& placementId, bool playable)>& adPlayableEvent();
  static engine::Delegate<void(const std::string& placementId)>& onAdStartEvent();
  static engine::Delegate<void(const std::string& placementId, const AdFinishedEventArgs& args)>&
  onAdFinishedEvent();

  // The Android side's show (VungleAgent::playAd).
  static void Play(const std::string& placementId);
  // Tests: the SDK caches an ad for the placement on its own.
  static void CacheOnItsOwn(const std::string& placementId);
};

}  // namespace platform

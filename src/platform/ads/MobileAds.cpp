/*
 * Maps the AdMob-style objects onto SimulatedAdNetworks and passes the answers to the handlers set
 * on each object. The rewarded video is a single shared object that remembers which unit was
 * filled last, and its callbacks capture it directly. Interstitials can be destroyed while an
 * answer is pending, so their callbacks hold a weak reference and go quiet once it expires.
 * Handlers are looked up at delivery, so an unset one is skipped.
 */
#include "platform/ads/MobileAds.h"

#include <utility>

#include "platform/ads/SimulatedAdNetworks.h"

namespace platform::MobileAds {
namespace {

bool& Initialised() {
  static bool initialised = false;
  return initialised;
}

// Devices A and B give " test device A test device B"; the leading space lets the text follow the
// unit id directly, and no devices add nothing.
std::string Describe(const AdRequest& request) {
  std::string text;
  for (const std::string& device : request.testDevices) text += " test device " + device;
  return text;
}

}  // namespace

void Initialize(const std::string& appId) {
  SimulatedAdNetworks::Note(kNetwork, "initialize " + appId);
  Initialised() = true;
}

bool IsInitialized() { return Initialised(); }

// The object lives until the program ends, which is why its callbacks may capture a plain pointer
// to it.
RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  static RewardBasedVideoAd video;
  return video;
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  SimulatedAdNetworks::Note(kNetwork, "load video " + adUnitId + Describe(request));
  SimulatedAdNetworks::RequestLoad(kNetwork, SimulatedAdKind::Video, adUnitId,
                                   [this, adUnitId](bool filled, const std::string& error) {
                                     if (filled) {
                                       // Set before the handler runs, so IsLoaded already answers
                                       // true inside OnAdLoaded.
                                       loadedUnit = adUnitId;
                                       if (OnAdLoaded) OnAdLoaded();
                                     } else if (OnAdFailedToLoad) {
                                       OnAdFailedToLoad(error);
                                     }
                                   });
}

bool RewardBasedVideoAd::IsLoaded() const {
  // Both checks are needed: the network may have expired the ad while the unit is still remembered
  // here.
  return !loadedUnit.empty() && SimulatedAdNetworks::IsLoaded(kNetwork, SimulatedAdKind::Video, loadedUnit);
}

void RewardBasedVideoAd::Show() {
  // The unit is forgotten as soon as the show is asked for, so IsLoaded turns false before any
  // show event arrives.
  const std::string unit = std::exchange(loadedUnit, std::string());
  SimulatedShowEvents events;
  events.opened = [this] {
    if (OnAdOpening) OnAdOpening();
    if (OnAdStarted) OnAdStarted();
  };
  events.completed = [this] {
    if (OnAdRewarded) OnAdRewarded();
    if (OnAdCompleted) OnAdCompleted();
  };
  events.clicked = [this] {
    if (OnAdLeavingApplication) OnAdLeavingApplication();
  };
  events.closed = [this](bool) {
    if (OnAdClosed) OnAdClosed();
  };
  // A show that fails ends as a closed ad without its reward.
  events.failed = [this](const std::string&) {
    if (OnAdClosed) OnAdClosed();
  };
  SimulatedAdNetworks::Show(kNetwork, SimulatedAdKind::Video, unit, std::move(events));
}

// Assigning a fresh object clears the handlers and the remembered unit but keeps the address, so
// pending callbacks still point at a live object.
void RewardBasedVideoAd::Reset() { *this = RewardBasedVideoAd{}; }

// The ad holds the lasting shared reference to this link; dropping it makes every weak copy in a
// pending callback expire.
struct InterstitialAd::Alive {
  InterstitialAd* ad;
};

InterstitialAd::InterstitialAd(std::string adUnitId)
    : adUnitId(std::move(adUnitId)), alive(std::make_shared<Alive>(Alive{this})) {}

InterstitialAd::~InterstitialAd() { Destroy(); }

void InterstitialAd::LoadAd(const AdRequest& request) {
  SimulatedAdNetworks::Note(kNetwork, "load interstitial " + adUnitId + Describe(request));
  std::weak_ptr<Alive> weak = alive;
  SimulatedAdNetworks::RequestLoad(kNetwork, SimulatedAdKind::Interstitial, adUnitId,
                                   [weak](bool filled, const std::string& error) {
                                     const auto held = weak.lock();
                                     if (!held) return;
                                     // The fill flag is tested first on both lines, so after
                                     // OnAdLoaded the ad is not touched again, even if the handler
                                     // destroyed it.
                                     if (filled && held->ad->OnAdLoaded) held->ad->OnAdLoaded();
                                     if (!filled && held->ad->OnAdFailedToLoad) held->ad->OnAdFailedToLoad(error);
                                   });
}

bool InterstitialAd::IsLoaded() const {
  return alive && SimulatedAdNetworks::IsLoaded(kNetwork, SimulatedAdKind::Interstitial, adUnitId);
}

void InterstitialAd::Show() {
  std::weak_ptr<Alive> weak = alive;
  // Builds a callback from a pointer to a handler member. The member is read at delivery, so a
  // handler changed after Show is the one that runs.
  const auto raise = [weak](std::function<void()> InterstitialAd::*event) {
    return [weak, event] {
      if (const auto held = weak.lock(); held && held->ad->*event) (held->ad->*event)();
    };
  };
  SimulatedShowEvents events;
  events.opened = raise(&InterstitialAd::OnAdOpening);
  events.clicked = raise(&InterstitialAd::OnAdLeavingApplication);
  events.closed = [close = raise(&InterstitialAd::OnAdClosed)](bool) { close(); };
  events.failed = [close = raise(&InterstitialAd::OnAdClosed)](const std::string&) { close(); };
  SimulatedAdNetworks::Show(kNetwork, SimulatedAdKind::Interstitial, adUnitId, std::move(events));
}

// Safe to repeat, as the destructor does after an explicit call: resetting an empty pointer does
// nothing.
void InterstitialAd::Destroy() { alive.reset(); }

}  // namespace platform::MobileAds

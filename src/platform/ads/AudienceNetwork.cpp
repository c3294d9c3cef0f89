/*
 * Provides ad objects whose loads and shows go to the simulated ad networks and whose handlers are
 * raised by the answers. Each ad shares a small Link with its callbacks, which hold the Link and
 * not the ad, so an ad may be destroyed while an answer is pending. An answer reaches a handler
 * only while the ad exists, is not disposed and has a registered holder that is still alive.
 * Register therefore has to come before the first answer, and a show needs a finished load.
 */
#include "platform/ads/AudienceNetwork.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace platform::AudienceNetwork {
namespace {

SimulatedAdKind KindOf(bool video) { return video ? SimulatedAdKind::Video : SimulatedAdKind::Interstitial; }

// The SDK calls back on the main thread.
void CallsOnMainThread() { SimulatedAdNetworks::SetMainThreadDelivery(kNetwork, true); }

// Copies the handler before calling it, so the ad may be dropped inside.
template <typename Handler, typename... Args>
void Call(const Handler& handler, const Args&... args) {
  // Handlers are optional; calling an empty std::function would throw std::bad_function_call.
  if (!handler) return;
  const Handler copy = handler;
  copy(args...);
}

}  // namespace

void AdSettings::AddTestDevice(const std::string& deviceId) {
  SimulatedAdNetworks::Note(kNetwork, "test device " + deviceId);
}

// The state an ad shares with its pending callbacks. It is held by shared_ptr, so it lasts until
// both the ad and the last callback have let go of it.
struct AdObject::Link {
  // Not owned: the constructor sets it, and the destructor clears it.
  AdObject* ad = nullptr;
  bool disposed = false;
  engine::Ref<engine::GameObject> holder;
  // Set together with the holder; until then every answer is dropped.
  bool registered = false;
};

AdObject::AdObject(std::string placementId) : placementId(std::move(placementId)), link(std::make_shared<Link>()) {
  link->ad = this;
  // The Link is read and written without a lock, so the callbacks have to run on the same thread
  // that owns the ads.
  CallsOnMainThread();
}

// Turns callbacks that are still pending into no-ops.
AdObject::~AdObject() { link->ad = nullptr; }

void AdObject::Register(engine::GameObject& holder) {
  link->holder = engine::Ref<engine::GameObject>(holder);
  link->registered = true;
}

// Nothing here sets the flag back, so registering again does not revive the ad.
void AdObject::Dispose() { link->disposed = true; }

bool AdObject::IsValid() const {
  // Loads are looked up by kind and placement, not by ad object, so two ads of one kind with the
  // same placement see the same load.
  return !link->disposed && SimulatedAdNetworks::IsLoaded(kNetwork, KindOf(IsVideo()), placementId);
}

// Wraps an action so that the checks are made when the answer arrives, not when the callback is
// created.
std::function<void()> AdObject::Deliverable(std::function<void(AdObject& ad)> raise) const {
  return [held = link, raise = std::move(raise)] {
    if (held->ad == nullptr || held->disposed || !held->registered || held->holder.Get() == nullptr) return;
    raise(*held->ad);
  };
}

// The same checks for a callback that carries an error text; RaiseLoadFailure then picks the
// failure handler of the ad's own type.
std::function<void(const std::string&)> AdObject::FailureDeliverer() const {
  return [held = link](const std::string& error) {
    if (held->ad == nullptr || held->disposed || !held->registered || held->holder.Get() == nullptr) return;
    held->ad->RaiseLoadFailure(error);
  };
}

void RewardedVideoAd::RaiseLoadFailure(const std::string& error) { Call(RewardedVideoAdDidFailWithError, error); }
void InterstitialAd::RaiseLoadFailure(const std::string& error) { Call(InterstitialAdDidFailWithError, error); }

void RewardedVideoAd::LoadAd() {
  // Only the link is held: the ad may be gone when the answer comes.
  SimulatedAdNetworks::RequestLoad(kNetwork, SimulatedAdKind::Video, placementId,
                                   [loaded = Deliverable([](AdObject& ad) {
                                      // The cast holds because the Link belongs to this very ad,
                                      // which is a RewardedVideoAd.
                                      Call(static_cast<RewardedVideoAd&>(ad).RewardedVideoAdDidLoad);
                                    }),
                                    failedWith = FailureDeliverer()](bool filled, const std::string& error) {
                                     if (filled) {
                                       loaded();
                                     } else {
                                       failedWith(error);
                                     }
                                   });
}

// False means that nothing was loaded or the ad is disposed, and no handler is raised. True means
// only that the show was requested; a failed one is reported through a handler.
bool RewardedVideoAd::Show() {
  if (!IsValid()) return false;
  // Takes a pointer to the member, not the handler itself, so the handler is read at delivery and
  // one assigned after Show is still called.
  const auto raise = [this](std::function<void()> RewardedVideoAd::*event) {
    return Deliverable([event](AdObject& ad) { Call(static_cast<RewardedVideoAd&>(ad).*event); });
  };
  SimulatedShowEvents events;
  events.opened = raise(&RewardedVideoAd::RewardedVideoAdWillLogImpression);
  events.completed = raise(&RewardedVideoAd::RewardedVideoAdComplete);
  events.clicked = raise(&RewardedVideoAd::RewardedVideoAdDidClick);
  // The two handlers pass the checks separately, so if the first one destroys or disposes the ad,
  // the second is not raised. The completion flag is not needed, since completion has its own
  // handler.
  events.closed = [willClose = raise(&RewardedVideoAd::RewardedVideoAdWillClose),
                   close = raise(&RewardedVideoAd::RewardedVideoAdDidClose)](bool) {
    willClose();
    close();
  };
  // A failed show raises the destroyed handler and drops the error text; the failure handler with
  // a text is for loads.
  events.failed = [destroyed = raise(&RewardedVideoAd::RewardedVideoAdActivityDestroyed)](const std::string&) {
    destroyed();
  };
  SimulatedAdNetworks::Show(kNetwork, SimulatedAdKind::Video, placementId, std::move(events));
  return true;
}

// Works like the rewarded load, but under the interstitial kind, so a video loaded for the same
// placement does not count.
void InterstitialAd::LoadAd() {
  SimulatedAdNetworks::RequestLoad(kNetwork, SimulatedAdKind::Interstitial, placementId,
                                   [loaded = Deliverable([](AdObject& ad) {
                                      Call(static_cast<InterstitialAd&>(ad).InterstitialAdDidLoad);
                                    }),
                                    failedWith = FailureDeliverer()](bool filled, const std::string& error) {
                                     if (filled) {
                                       loaded();
                                     } else {
                                       failedWith(error);
                                     }
                                   });
}

// The same course as the rewarded show, except that no completion callback is set.
bool InterstitialAd::Show() {
  if (!IsValid()) return false;
  const auto raise = [this](std::function<void()> InterstitialAd::*event) {
    return Deliverable([event](AdObject& ad) { Call(static_cast<InterstitialAd&>(ad).*event); });
  };
  SimulatedShowEvents events;
  events.opened = raise(&InterstitialAd::InterstitialAdWillLogImpression);
  events.clicked = raise(&InterstitialAd::InterstitialAdDidClick);
  // Closing raises the two handlers in this order, each behind its own check of the Link.
  events.closed = [willClose = raise(&InterstitialAd::InterstitialAdWillClose),
                   close = raise(&InterstitialAd::InterstitialAdDidClose)](bool) {
    willClose();
    close();
  };
  events.failed = [destroyed = raise(&InterstitialAd::InterstitialAdActivityDestroyed)](const std::string&) {
    destroyed();
  };
  SimulatedAdNetworks::Show(kNetwork, SimulatedAdKind::Interstitial, placementId, std::move(events));
  return true;
}

}  // namespace platform::AudienceNetwork

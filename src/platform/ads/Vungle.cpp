/*
 * Maps the calls and events of this SDK onto the simulated network core. Loads, availability
 * checks and shows first look up the placement's kind in the settings, then go to the core, whose
 * answers come back through four delegates. Initialisation is a delayed event that sets a
 * process-wide flag. A show gathers its click and its completion into one finish event.
 */
#include "platform/ads/Vungle.h"

#include <memory>

#include "platform/ads/SimulatedAdNetworks.h"

namespace platform {
namespace {

bool& Initialised() {
  static bool initialised = false;
  return initialised;
}

// A placement's kind is the dashboard's (the settings file's "interstitial").
SimulatedAdKind KindOf(const std::string& placementId) {
  // The core is asked by kind as well as by id, so loading, checking and showing must all take the
  // kind from here to find the same ad. An id without its own entry takes the network's value, and
  // video if that is not set either.
  return SimulatedAdNetworks::Settings().For(Vungle::kNetwork, placementId).interstitial
             ? SimulatedAdKind::Interstitial
             : SimulatedAdKind::Video;
}

}  // namespace

void Vungle::updateConsentStatus(Consent consent, const std::string& version) {
  SimulatedAdNetworks::Note(kNetwork, std::string("consent ") + (consent == Consent::Accepted ? "accepted" : "denied") +
                                          " " + version);
}

void Vungle::init(const std::string& appId) {
  SimulatedAdNetworks::Note(kNetwork, "init " + appId);
  SimulatedAdNetworks::DeliverAfter(kNetwork, kInitialiseSeconds, [] {
    // Set before the event is raised, so a handler that asks isInitialized gets true.
    Initialised() = true;
    onInitializeEvent().Invoke();
  });
}

bool Vungle::isInitialized() { return Initialised(); }

// Fill and no-fill both arrive as the playable event, told apart by its flag.
void Vungle::loadAd(const std::string& placementId) {
  SimulatedAdNetworks::RequestLoad(kNetwork, KindOf(placementId), placementId,
                                   [placementId](bool filled, const std::string&) {
                                     adPlayableEvent().Invoke(placementId, filled);
                                   });
}

bool Vungle::isAdvertAvailable(const std::string& placementId) {
  return SimulatedAdNetworks::IsLoaded(kNetwork, KindOf(placementId), placementId);
}

// The ad is held at once, so it is available before the playable event arrives; the event is
// queued with no delay instead of being raised inside this call.
void Vungle::CacheOnItsOwn(const std::string& placementId) {
  SimulatedAdNetworks::PutLoaded(kNetwork, KindOf(placementId), placementId);
  SimulatedAdNetworks::DeliverAfter(kNetwork, 0.0, [placementId] { adPlayableEvent().Invoke(placementId, true); });
}

void Vungle::Play(const std::string& placementId) {
  // The click and the close are separate callbacks that run after Play has returned, so they share
  // this flag by pointer. A click followed by watching to the end finishes with both fields true;
  // an early close without a click gives both false.
  auto clicked = std::make_shared<bool>(false);
  SimulatedShowEvents events;
  events.opened = [placementId] { onAdStartEvent().Invoke(placementId); };
  events.clicked = [clicked] { *clicked = true; };
  events.closed = [placementId, clicked](bool completed) {
    onAdFinishedEvent().Invoke(placementId, AdFinishedEventArgs{completed, *clicked});
  };
  // A failure has no event of its own: listeners see the same arguments as for an unclicked early
  // close.
  events.failed = [placementId](const std::string&) {
    onAdFinishedEvent().Invoke(placementId, AdFinishedEventArgs{false, false});
  };
  SimulatedAdNetworks::Show(kNetwork, KindOf(placementId), placementId, std::move(events));
}

// Each accessor returns a reference to one static delegate, created on first use, so subscribers
// and the code that raises the event share it.
engine::Delegate<void()>& Vungle::onInitializeEvent() {
  static engine::Delegate<void()> event;
  return event;
}

engine::Delegate<void(const std::string&, bool)>& Vungle::adPlayableEvent() {
  static engine::Delegate<void(const std::string&, bool)> event;
  return event;
}

engine::Delegate<void(const std::string&)>& Vungle::onAdStartEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

engine::Delegate<void(const std::string&, const Vungle::AdFinishedEventArgs&)>& Vungle::onAdFinishedEvent() {
  static engine::Delegate<void(const std::string&, const AdFinishedEventArgs&)> event;
  return event;
}

}  // namespace platform

/*
 * Turns IronSource calls into requests to SimulatedAdNetworks, with the instance id as the
 * placement, and turns the answers back into calls on the IronSourceEvents receiver. Videos run in
 * a loop: initialisation fetches each known instance, and a show that closes or fails fetches its
 * instance again. Interstitials have no such loop, so the caller must load one before each show.
 * No ad state is kept here; the availability queries ask the networks directly.
 */
#include "platform/ads/IronSource.h"

#include <algorithm>

#include "platform/ads/IronSourceAgent.h"
#include "platform/ads/IronSourceEvents.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace platform {
namespace {

using Kind = SimulatedAdKind;

// On the SDK's thread: the receiver of the moment, if any.
template <typename Call>
void ToReceiver(Call call) {
  // The receiver is looked up afresh for each delivery, so no pointer to a scene object is kept
  // between events.
  if (IronSourceEvents* receiver = IronSourceEvents::Find()) call(*receiver);
}

// Fill and no fill both end in the availability event, which has no room for the error text. A no
// fill is not retried here.
void FetchVideo(const std::string& id) {
  SimulatedAdNetworks::RequestLoad(IronSource::kNetwork, Kind::Video, id, [id](bool filled, const std::string&) {
    ToReceiver([&](IronSourceEvents& r) { r.onRewardedVideoAvailabilityChangedDemandOnly(id, filled); });
  });
}

}  // namespace

void IronSource::setConsent(bool consent) {
  SimulatedAdNetworks::Note(kNetwork, std::string("consent ") + (consent ? "true" : "false"));
}

void IronSource::initISDemandOnly(const std::string& appKey, const std::vector<std::string>& adUnits) {
  for (const std::string& unit : adUnits) {
    SimulatedAdNetworks::Note(kNetwork, "init demand only " + unit + " " + appKey);
    // Other ad units are only noted; their ads wait for an explicit load.
    if (unit != REWARDED_VIDEO) continue;
    for (const std::string& id : SimulatedAdNetworks::Settings().KnownPlacements(kNetwork)) FetchVideo(id);
  }
}

void IronSource::validateIntegration() { SimulatedAdNetworks::Note(kNetwork, "integration validated"); }

void IronSource::onApplicationPause(bool paused) { IronSourceAgent::OnApplicationPause(paused); }

bool IronSource::isISDemandOnlyRewardedVideoAvailable(const std::string& instanceId) {
  return SimulatedAdNetworks::IsLoaded(kNetwork, Kind::Video, instanceId);
}

void IronSource::showISDemandOnlyRewardedVideo(const std::string& id) {
  SimulatedShowEvents events;
  events.opened = [id] { ToReceiver([&](IronSourceEvents& r) { r.onRewardedVideoAdOpenedDemandOnly(id); }); };
  events.completed = [id] { ToReceiver([&](IronSourceEvents& r) { r.onRewardedVideoAdRewardedDemandOnly(id); }); };
  events.clicked = [id] { ToReceiver([&](IronSourceEvents& r) { r.onRewardedVideoAdClickedDemandOnly(id); }); };
  // Subscribers hear that the video is gone before they hear that it closed.
  events.closed = [id](bool) {
    ToReceiver([&](IronSourceEvents& r) {
      r.onRewardedVideoAvailabilityChangedDemandOnly(id, false);
      r.onRewardedVideoAdClosedDemandOnly(id);
    });
    // Kept outside ToReceiver so that the next video is fetched even when no receiver exists.
    FetchVideo(id);
  };
  // Also reached when no video was loaded, so a show that came too early still triggers a fetch.
  events.failed = [id](const std::string& error) {
    ToReceiver([&](IronSourceEvents& r) { r.onRewardedVideoAdShowFailedDemandOnly(id, error); });
    FetchVideo(id);
  };
  SimulatedAdNetworks::Show(kNetwork, Kind::Video, id, std::move(events));
}

void IronSource::loadISDemandOnlyInterstitial(const std::string& id) {
  SimulatedAdNetworks::RequestLoad(kNetwork, Kind::Interstitial, id, [id](bool filled, const std::string& error) {
    ToReceiver([&](IronSourceEvents& r) {
      if (filled) {
        r.onInterstitialAdReadyDemandOnly(id);
      } else {
        r.onInterstitialAdLoadFailedDemandOnly(id, error);
      }
    });
  });
}

bool IronSource::isISDemandOnlyInterstitialReady(const std::string& instanceId) {
  return SimulatedAdNetworks::IsLoaded(kNetwork, Kind::Interstitial, instanceId);
}

void IronSource::showISDemandOnlyInterstitial(const std::string& id) {
  SimulatedShowEvents events;
  // One opening raises two events, opened first and then show succeeded.
  events.opened = [id] {
    ToReceiver([&](IronSourceEvents& r) {
      r.onInterstitialAdOpenedDemandOnly(id);
      r.onInterstitialAdShowSucceededDemandOnly(id);
    });
  };
  events.clicked = [id] { ToReceiver([&](IronSourceEvents& r) { r.onInterstitialAdClickedDemandOnly(id); }); };
  events.closed = [id](bool) { ToReceiver([&](IronSourceEvents& r) { r.onInterstitialAdClosedDemandOnly(id); }); };
  events.failed = [id](const std::string& error) {
    ToReceiver([&](IronSourceEvents& r) { r.onInterstitialAdShowFailedDemandOnly(id, error); });
  };
  SimulatedAdNetworks::Show(kNetwork, Kind::Interstitial, id, std::move(events));
}

}  // namespace platform

/*
 * Relays the SDK's calls to subscribers: each instance method invokes the static delegate of the
 * matching name with unchanged arguments. The delegates belong to the process and not to a
 * receiver, so subscriptions can be made before a receiver exists and outlast it. A receiver is
 * still needed for delivery, because the SDK side reaches these methods through Find. Handlers run
 * inside the SDK's call, on whichever thread made it.
 */
#include "platform/ads/IronSourceEvents.h"

#include "engine/core/GameObject.h"

namespace platform {

// Only the one object that the name lookup returns is tried: if it lacks this component the result
// is null, even when another object of that name has one.
IronSourceEvents* IronSourceEvents::Find() {
  engine::GameObject* holder = engine::GameObject::Find(kObjectName);
  return holder != nullptr ? holder->GetComponent<IronSourceEvents>() : nullptr;
}

// The delegate is a function-local static, built on first use, so it does not matter whether a
// subscriber or the SDK gets here first. The other event accessors work the same way.
engine::Delegate<void(const std::string&, bool)>& IronSourceEvents::onRewardedVideoAvailabilityChangedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&, bool)> event;
  return event;
}

// Raised with the result of each automatic fetch, and with false just before a video's closed
// event.
void IronSourceEvents::onRewardedVideoAvailabilityChangedDemandOnly(const std::string& instanceId, bool available) { onRewardedVideoAvailabilityChangedDemandOnlyEvent().Invoke(instanceId, available); }

engine::Delegate<void(const std::string&)>& IronSourceEvents::onRewardedVideoAdOpenedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

void IronSourceEvents::onRewardedVideoAdOpenedDemandOnly(const std::string& instanceId) { onRewardedVideoAdOpenedDemandOnlyEvent().Invoke(instanceId); }

engine::Delegate<void(const std::string&)>& IronSourceEvents::onRewardedVideoAdClosedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

// The next fetch for the instance is requested only after this returns.
void IronSourceEvents::onRewardedVideoAdClosedDemandOnly(const std::string& instanceId) { onRewardedVideoAdClosedDemandOnlyEvent().Invoke(instanceId); }

engine::Delegate<void(const std::string&)>& IronSourceEvents::onRewardedVideoAdRewardedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

// The reward has its own event, raised from the show's completion; closing alone does not mean
// that a reward was earned.
void IronSourceEvents::onRewardedVideoAdRewardedDemandOnly(const std::string& instanceId) { onRewardedVideoAdRewardedDemandOnlyEvent().Invoke(instanceId); }

engine::Delegate<void(const std::string&, const std::string&)>& IronSourceEvents::onRewardedVideoAdShowFailedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&, const std::string&)> event;
  return event;
}

// Also raised when a show was asked for with nothing loaded; the error then says so.
void IronSourceEvents::onRewardedVideoAdShowFailedDemandOnly(const std::string& instanceId, const std::string& error) { onRewardedVideoAdShowFailedDemandOnlyEvent().Invoke(instanceId, error); }

engine::Delegate<void(const std::string&)>& IronSourceEvents::onRewardedVideoAdClickedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

void IronSourceEvents::onRewardedVideoAdClickedDemandOnly(const std::string& instanceId) { onRewardedVideoAdClickedDemandOnlyEvent().Invoke(instanceId); }

engine::Delegate<void(const std::string&)>& IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

// The network marks the ad as loaded before this call, so a readiness query made in a handler
// already answers true.
void IronSourceEvents::onInterstitialAdReadyDemandOnly(const std::string& instanceId) { onInterstitialAdReadyDemandOnlyEvent().Invoke(instanceId); }

engine::Delegate<void(const std::string&, const std::string&)>& IronSourceEvents::onInterstitialAdLoadFailedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&, const std::string&)> event;
  return event;
}

// A load scripted to give no answer raises neither this event nor the ready one.
void IronSourceEvents::onInterstitialAdLoadFailedDemandOnly(const std::string& instanceId, const std::string& error) { onInterstitialAdLoadFailedDemandOnlyEvent().Invoke(instanceId, error); }

engine::Delegate<void(const std::string&)>& IronSourceEvents::onInterstitialAdOpenedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

void IronSourceEvents::onInterstitialAdOpenedDemandOnly(const std::string& instanceId) { onInterstitialAdOpenedDemandOnlyEvent().Invoke(instanceId); }

engine::Delegate<void(const std::string&)>& IronSourceEvents::onInterstitialAdShowSucceededDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

// Follows the opened event at once, within the same SDK callback.
void IronSourceEvents::onInterstitialAdShowSucceededDemandOnly(const std::string& instanceId) { onInterstitialAdShowSucceededDemandOnlyEvent().Invoke(instanceId); }

engine::Delegate<void(const std::string&, const std::string&)>& IronSourceEvents::onInterstitialAdShowFailedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&, const std::string&)> event;
  return event;
}

void IronSourceEvents::onInterstitialAdShowFailedDemandOnly(const std::string& instanceId, const std::string& error) { onInterstitialAdShowFailedDemandOnlyEvent().Invoke(instanceId, error); }

engine::Delegate<void(const std::string&)>& IronSourceEvents::onInterstitialAdClickedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

void IronSourceEvents::onInterstitialAdClickedDemandOnly(const std::string& instanceId) { onInterstitialAdClickedDemandOnlyEvent().Invoke(instanceId); }

engine::Delegate<void(const std::string&)>& IronSourceEvents::onInterstitialAdClosedDemandOnlyEvent() {
  static engine::Delegate<void(const std::string&)> event;
  return event;
}

// No new load follows by itself; a subscriber that wants another interstitial must ask for it.
void IronSourceEvents::onInterstitialAdClosedDemandOnly(const std::string& instanceId) { onInterstitialAdClosedDemandOnlyEvent().Invoke(instanceId); }

}  // namespace platform

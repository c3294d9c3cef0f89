/*
 * Stands in for the ad SDK: settings are only noted, while loads and shows go to the simulated ad
 * networks. Their answers come back as callbacks that Send turns into one or more texts for the
 * receiver on the listener object. The listener therefore has to be named before the first answer
 * arrives. Rewarded videos and interstitials share this one channel and differ only in the texts.
 */
#include "platform/ads/AppLovin.h"

#include "engine/core/GameObject.h"
#include "platform/ads/AppLovinEventReceiver.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace platform {
namespace {

// Empty until a listener is named, and Send drops its texts while it is.
std::string& Listener() {
  static std::string name;
  return name;
}

// On the SDK's thread (the main thread waits meanwhile): the texts go to
// the first receiver on the listener object; without one they are lost.
void Send(std::initializer_list<const char*> texts) {
  // The object is looked up by name at each sending, so a new listener name also applies to the
  // answers of earlier requests.
  engine::GameObject* holder = Listener().empty() ? nullptr : engine::GameObject::Find(Listener());
  if (holder == nullptr) return;
  for (const auto& component : holder->Components()) {
    if (auto* receiver = dynamic_cast<AppLovinEventReceiver*>(component.get())) {
      // One call for each text, in the order of the list.
      for (const char* text : texts) receiver->onAppLovinEventReceived(text);
      return;
    }
  }
}

}  // namespace

void AppLovin::SetVerboseLoggingOn(const std::string& on) { SimulatedAdNetworks::Note(kNetwork, "verbose " + on); }
void AppLovin::SetHasUserConsent(const std::string& consent) {
  SimulatedAdNetworks::Note(kNetwork, "consent " + consent);
}
void AppLovin::SetSdkKey(const std::string& sdkKey) { SimulatedAdNetworks::Note(kNetwork, "sdk key " + sdkKey); }
void AppLovin::InitializeSdk() { SimulatedAdNetworks::Note(kNetwork, "initialize"); }
void AppLovin::SetUnityAdListener(const std::string& objectName) {
  SimulatedAdNetworks::Note(kNetwork, "listener " + objectName);
  Listener() = objectName;
}
void AppLovin::SetTestAdsEnabled(const std::string& enabled) {
  SimulatedAdNetworks::Note(kNetwork, "test ads " + enabled);
}

void AppLovin::LoadRewardedInterstitial(const std::string& zoneId) {
  // The callback captures nothing, so the answer does not depend on the caller still being there.
  SimulatedAdNetworks::RequestLoad(kNetwork, SimulatedAdKind::Video, zoneId, [](bool filled, const std::string&) {
    Send({filled ? "LOADEDREWARDED" : "LOADREWARDEDFAILED"});
  });
}

bool AppLovin::IsIncentInterstitialReady(const std::string& zoneId) {
  return SimulatedAdNetworks::IsLoaded(kNetwork, SimulatedAdKind::Video, zoneId);
}

// A video watched to its end gives VIDEOBEGAN, DISPLAYEDREWARDED, REWARDAPPROVED, VIDEOSTOPPED and
// HIDDENREWARDED.
void AppLovin::ShowRewardedInterstitial(const std::string& zoneId) {
  SimulatedShowEvents events;
  events.opened = [] { Send({"VIDEOBEGAN", "DISPLAYEDREWARDED"}); };
  // VIDEOSTOPPED goes out here for a finished video, so the closed callback sends it only after an
  // early end.
  events.completed = [] { Send({"REWARDAPPROVED", "VIDEOSTOPPED"}); };
  events.clicked = [] { Send({"CLICKED"}); };
  events.closed = [](bool completed) {
    if (completed) {
      Send({"HIDDENREWARDED"});
    } else {
      // The early end is told by USERCLOSEDEARLY; no approval is sent from here.
      Send({"VIDEOSTOPPED", "USERCLOSEDEARLY", "HIDDENREWARDED"});
    }
  };
  // A failed show also ends with HIDDENREWARDED, so a listener waiting for that text is released
  // in this case too. The error text is dropped.
  events.failed = [](const std::string&) { Send({"REWARDTIMEOUT", "HIDDENREWARDED"}); };
  SimulatedAdNetworks::Show(kNetwork, SimulatedAdKind::Video, zoneId, std::move(events));
}

void AppLovin::PreloadInterstitial(const std::string& zoneId) {
  SimulatedAdNetworks::RequestLoad(kNetwork, SimulatedAdKind::Interstitial, zoneId,
                                   [](bool filled, const std::string&) {
                                     Send({filled ? "LOADEDINTER" : "LOADINTERFAILED"});
                                   });
}

bool AppLovin::HasPreloadedInterstitial(const std::string& zoneId) {
  return SimulatedAdNetworks::IsLoaded(kNetwork, SimulatedAdKind::Interstitial, zoneId);
}

void AppLovin::ShowInterstitial(const std::string& zoneId) {
  SimulatedShowEvents events;
  events.opened = [] { Send({"VIDEOBEGAN", "DISPLAYEDINTER"}); };
  events.clicked = [] { Send({"CLICKED"}); };
  // The completion flag is ignored, since an interstitial has no reward that depends on it.
  events.closed = [](bool) { Send({"HIDDENINTER"}); };
  // A failure is reported with the same text as a normal close.
  events.failed = [](const std::string&) { Send({"HIDDENINTER"}); };
  SimulatedAdNetworks::Show(kNetwork, SimulatedAdKind::Interstitial, zoneId, std::move(events));
}

}  // namespace platform

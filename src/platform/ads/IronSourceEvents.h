#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace platform {

// The event receiver the IronSource SDK needs on a scene object of this
// name. The SDK calls the receiver it finds first under the name, on the
// SDK's thread; the receiver raises the matching event, to which the
// adapter subscribes. Instance ids are the demand-only instances.
class IronSourceEvents final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "IronSourceEvents";

  // The receiver the SDK delivers to: the first found under the name; null
  // when there is none (the event is lost, as on a phone).
  static IronSourceEvents* Find();

  static engine::Delegate<void(const std::string& instanceId, bool available)>&
  onRewardedVideoAvailabilityChangedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId)>& onRewardedVideoAdOpenedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId)>& onRewardedVideoAdClosedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId)>& onRewardedVideoAdRewardedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId, const std::string& error)>&
  onRewardedVideoAdShowFailedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId)>& onRewardedVideoAdClickedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId)>& onInterstitialAdReadyDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId, const std::string& error)>&
  onInterstitialAdLoadFailedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId)>& onInterstitialAdOpenedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId)>& onInterstitialAdShowSucceededDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId, const std::string& error)>&
  onInterstitialAdShowFailedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId)>& onInterstitialAdClickedDemandOnlyEvent();
  static engine::Delegate<void(const std::string& instanceId)>& onInterstitialAdClosedDemandOnlyEvent();

  // The SDK's calls (on its thread).
  void onRewardedVideoAvailabilityChangedDemandOnly(const std::string& instanceId, bool available);
  void onRewardedVideoAdOpenedDemandOnly(const std::string& instanceId);
  void onRewardedVideoAdClosedDemandOnly(const std::string& instanceId);
  void onRewardedVideoAdRewardedDemandOnly(const std::string& instanceId);
  void onRewardedVideoAdShowFailedDemandOnly(const std::string& instanceId, const std::string& error);
  void onRewardedVideoAdClickedDemandOnly(const std::string& instanceId);
  void onInterstitialAdReadyDemandOnly(const std::string& instanceId);
  void onInterstitialAdLoadFailedDemandOnly(const std::string& instanceId, const std::string& error);
  void onInterstitialAdOpenedDemandOnly(const std::string& instanceId);
  void onInterstitialAdShowSucceededDemandOnly(const std::string& instanceId);
  void onInterstitialAdShowFailedDemandOnly(const std::string& instanceId, const std::string& error);
  void onInterstitialAdClickedDemandOnly(const std::string& instanceId);
  void onInterstitialAdClosedDemandOnly(const std::string& instanceId);
};

}  // namespace platform

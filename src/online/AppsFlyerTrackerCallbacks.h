#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "platform/attribution/AttributionReceiver.h"
#include "ui/Notification.h"

// The attribution SDK's receiver: sits on the persistent scene object
// "AppsFlyerTrackerCallbacks" and hands the conversion data to the
// attribution manager. From its first frame it sends the attribution to the
// backend whenever an update is due, on the manager's update event and after
// each sign-in's remote configuration (notification 34), once the player has
// a user id. The SDK's other callbacks only make a log line.
class AppsFlyerTrackerCallbacks : public engine::Component, public platform::AttributionReceiver {
 public:
  static constexpr const char* kObjectName = "AppsFlyerTrackerCallbacks";

  void didReceiveConversionData(const std::string& conversionData) override;
  void didReceiveConversionDataWithError(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  // Sends the category and the conversion data when an update is due.
  void OnAppsFlyerInfoUpdated();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnRemoteConfig(const Varkel::Notification& notification);

  engine::DelegateToken updatedToken;
  bool subscribed = false;
  // An upload whose answers are still out; a second one waits for them.
  bool uploading = false;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "online/QoAdSDKInternalEventHandler.h"
#include "online/QoBehaviorEventHandler.h"
#include "online/QoEventBaseData.h"
#include "online/QoEventEnums.h"
#include "online/QoMonetizationEventHandler.h"

namespace QoEventSystem {

// The one entry point of the maker's analytics: it keeps the common data
// every batch carries, the session, and one queue per event kind. Nothing
// is recorded until the common data is set; ad-SDK events also wait for
// the ads layer to enable them.
class QoEventTracker : public Singleton<QoEventTracker> {
 public:
  static constexpr const char* kInitTimeKey = "init_time";

  // First call only; later calls are ignored.
  void ConfigCommonData(QoEventBaseData data);
  // Sets the advertising id; the first id of a process that had none
  // reports the session launch.
  void ConfigAdvertiseId(const std::string& advertiseId);
  // The last advertising id given, with or without common data.
  const std::string& AdvertiseId() const { return advertiseId; }
  void ConfigUserId(const std::string& userId);
  void ConfigSDKVersion(const std::string& version);
  void ConfigAdConfig(const std::string& adConfig) { mAdConfig = adConfig; }
  void ConfigADSDKEventsSendingInterval(int count);
  void ConfigBehaviorEventsSendingInterval(int count);
  void ConfigMonetizationEventsSendingInterval(int count);
  void SetAdInternalEventEnable(bool enabled) { mISAdInternalEventEnabled = enabled; }

  // A behaviour record; with a once-key it is recorded once per installation.
  void TrackBehaviorEvent(QoBehaviorEventModel record, const std::string& onceKey = "");
  void TrackAdEvent(QoMonetizationEventEnum event, QoEventAdPlatformEnum platform, const std::string& placementKey,
                    const std::string& placementId, const std::string& scenario);
  void TrackIAPEvent(QoMonetizationEventEnum event, const std::string& productId, const std::string& productName,
                     double price, const std::string& currencyCode, const std::string& receipt);

  void TrackAdSDKLaunchEvent();
  void TrackAdSDKInternalEvent(QoEventAdSDKInternalEventEnum event, QoAdFormatNameEnum format,
                               QoEventAdPlatformEnum platform, const std::string& placementKey,
                               const std::string& placementId, int order, const std::string& message);
  void TrackAdSDKInternalFillEvent(QoAdFormatNameEnum format, QoEventAdPlatformEnum platform,
                                   const std::string& placementKey, const std::string& placementId, int order,
                                   int fillsSinceLaunch, int platformFills);
  void TrackAdSDKMediationEvent(QoEventAdSDKInternalEventEnum event, QoAdFormatNameEnum format);
  void TrackAdSDKAdStatus(bool ready, QoAdFormatNameEnum format, const std::string& place,
                          const std::string& topReadyPlacementId);
  void TrackTryPlay(QoAdFormatNameEnum format, const std::string& place, const std::string& result);

  // One send pass over every kind (the schedule's work).
  void SubmitAll();
  // The app goes to the background: every queue is saved and sent.
  void AppEnterBackground();
  // The app comes back: a return from the background is a new launch.
  void AppEnterForeground();

  std::int64_t MiliSecondsSinceSession() const;
  const QoEventBaseData* CommonData() const { return mCommonData ? &*mCommonData : nullptr; }
  bool IsFirstLaunch() const { return mIsFirstLaunch; }
  const std::string& AdConfig() const { return mAdConfig; }
  QoMonetizationEventHandler& MonetizationHandler() { return *mMonetizationEventHandler; }
  QoAdSDKInternalEventHandler& AdSDKInternalHandler() { return *mAdSDKInternalEventHandler; }
  QoBehaviorEventHandler& BehaviorHandler() { return *mBehaviorEventHandler; }

  // Tests: the process ends and starts again (queues reload what was saved).
  void RestartForTests();

 private:
  friend class foundation::BasicSingleton<QoEventTracker, foundation::GameSingletonFamily>;
  QoEventTracker();
  void CreateHandlers();
  void TrackAppSessionLaunchEvent();
  bool AdSdkEventsOn() const { return mCommonData && mISAdInternalEventEnabled; }

  static inline float mTimeSinceStart = 0.0f;
  std::unique_ptr<QoMonetizationEventHandler> mMonetizationEventHandler;
  std::unique_ptr<QoBehaviorEventHandler> mBehaviorEventHandler;
  std::unique_ptr<QoAdSDKInternalEventHandler> mAdSDKInternalEventHandler;
  std::optional<QoEventBaseData> mCommonData;
  bool mIsFirstLaunch = false;
  std::string mAdConfig;
  bool mISAdInternalEventEnabled = false;
  bool mEnterBackgroundBefore = false;
  std::string advertiseId;
};

}  // namespace QoEventSystem

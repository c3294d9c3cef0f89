/*
 * Routes game, purchase and ad events into three queues, one per kind, each with its own upload
 * route. The queues exist from construction, but the Track calls drop their events until
 * ConfigCommonData has stored the shared data; ad-SDK events also need their switch on. The
 * session launch is reported once both the common data and an advertising id are known, in
 * whichever order they arrive. After that, SubmitAll and the background call drive the sending,
 * and a return to the foreground reports another launch.
 */
#include "online/QoEventTracker.h"

#include <cmath>

#include "engine/prefs/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "online/QoEventDateTime.h"
#include "online/QoEventUploadSender.h"
#include "online/QoPurchaseReceipt.h"
#include "online/QoEventsSendingScheduler.h"

namespace QoEventSystem {

QoEventTracker::QoEventTracker() { CreateHandlers(); }

// Both callbacks read the tracker when they are called, not now, so the handlers can be built
// before any common data exists and see later changes to it. They capture this, which is why the
// tracker must outlive its handlers. Only the behaviour sender is told to trim empty members.
void QoEventTracker::CreateHandlers() {
  auto common = [this]() { return CommonData(); };
  auto millis = [this]() { return MiliSecondsSinceSession(); };
  mMonetizationEventHandler = std::make_unique<QoMonetizationEventHandler>(
      std::make_shared<QoEventUploadSender>(QoEventUploadSender::kMonetizationRoute, false), common, millis);
  mBehaviorEventHandler = std::make_unique<QoBehaviorEventHandler>(
      std::make_shared<QoEventUploadSender>(QoEventUploadSender::kBehaviorRoute, true), common, millis);
  mAdSDKInternalEventHandler = std::make_unique<QoAdSDKInternalEventHandler>(
      std::make_shared<QoEventUploadSender>(QoEventUploadSender::kAdSDKInternalRoute, false), common, millis);
}

// The stored init time is left alone, so the next ConfigCommonData finds it and does not count as
// a first launch. Replacing the handlers comes last, after the state they read has been cleared.
void QoEventTracker::RestartForTests() {
  mCommonData.reset();
  mIsFirstLaunch = false;
  mAdConfig.clear();
  mISAdInternalEventEnabled = false;
  mEnterBackgroundBefore = false;
  advertiseId.clear();
  CreateHandlers();
}

void QoEventTracker::ConfigCommonData(QoEventBaseData data) {
  if (mCommonData) return;
  mCommonData = std::move(data);
  // Whole seconds, cut rather than rounded.
  const std::int64_t seconds = engine::DeviceClock::Current().UtcMillis() / 1000;
  // Example: user "u1" at 1700000000999 ms gets the session "u1_1700000000".
  mCommonData->session = mCommonData->customer_user_id + "_" + std::to_string(seconds);
  engine::PrefStore& prefs = engine::Prefs::Instance();
  const std::string initTime = prefs.GetString(kInitTimeKey);
  // No stored init time means the first launch of this installation. The new time is flushed at
  // once, so that a process ending early does not make the next start look like a first launch
  // again.
  if (initTime.empty()) {
    mCommonData->init_time = QoEventDateTime::Now();
    prefs.SetString(kInitTimeKey, mCommonData->init_time);
    engine::Prefs::Flush();
    mIsFirstLaunch = true;
  } else {
    mCommonData->init_time = initTime;
  }
  // Set before the launch event below, because the queue stamps records with the time elapsed
  // since this point.
  mTimeSinceStart = static_cast<float>(engine::Time::UnscaledTime());
  // An advertising id given before the common data was only remembered; it fills the gap here and
  // never replaces one the data already carries.
  if (mCommonData->gaid.empty() && !advertiseId.empty()) mCommonData->gaid = advertiseId;
  // Without an id the launch is not reported here; ConfigAdvertiseId does it when the first
  // non-empty id comes in.
  if (mCommonData->IsAdvertiseIDConfiged()) TrackAppSessionLaunchEvent();
  QoEventsSendingScheduler::CreateAndActivate();
}

void QoEventTracker::TrackAppSessionLaunchEvent() {
  if (!mCommonData) return;
  // The first-launch record goes ahead of the session launch, and only when this process created
  // the init time.
  if (mIsFirstLaunch) mMonetizationEventHandler->TrackAppFirstLaunchEvent();
  mMonetizationEventHandler->TrackAppSessionLaunchEvent();
}

void QoEventTracker::ConfigAdvertiseId(const std::string& id) {
  advertiseId = id;
  if (!mCommonData) return;
  // Must be read before the new id is stored. Going from no id to "a" reports the launch; going
  // from "a" to "b" only updates the data.
  const bool hadNone = !mCommonData->IsAdvertiseIDConfiged();
  mCommonData->SetAdvertiseId(id);
  if (hadNone && !id.empty()) TrackAppSessionLaunchEvent();
}

void QoEventTracker::ConfigUserId(const std::string& userId) {
  if (mCommonData) mCommonData->user_id = userId;
}

void QoEventTracker::ConfigSDKVersion(const std::string& version) {
  if (mCommonData) mCommonData->ad_sdk_version = version;
}

void QoEventTracker::ConfigADSDKEventsSendingInterval(int count) {
  // Zero or a negative count leaves the queue's current trigger count in force; the other two
  // kinds do the same.
  if (count > 0) mAdSDKInternalEventHandler->ConfigSendingInterval(count);
}

void QoEventTracker::ConfigBehaviorEventsSendingInterval(int count) {
  if (count > 0) mBehaviorEventHandler->ConfigSendingInterval(count);
}

void QoEventTracker::TrackBehaviorEvent(QoBehaviorEventModel record, const std::string& onceKey) {
  // An event dropped here never reaches the handler, so its once-key is not used up and a later
  // call can still record it.
  if (mCommonData) mBehaviorEventHandler->TrackBehaviorEvent(std::move(record), onceKey);
}

void QoEventTracker::ConfigMonetizationEventsSendingInterval(int count) {
  if (count > 0) mMonetizationEventHandler->ConfigSendingInterval(count);
}

void QoEventTracker::TrackAdEvent(QoMonetizationEventEnum event, QoEventAdPlatformEnum platform,
                                  const std::string& placementKey, const std::string& placementId,
                                  const std::string& scenario) {
  if (!mCommonData) return;
  mMonetizationEventHandler->TrackAdEvent(event, QoEventEnumNames::Of(platform), placementKey, placementId, scenario);
}

void QoEventTracker::TrackIAPEvent(QoMonetizationEventEnum event, const std::string& productId,
                                   const std::string& productName, double price, const std::string& currencyCode,
                                   const std::string& receipt) {
  if (!mCommonData) return;
  QoMonetizationEventModel record;
  record.event_name = QoEventEnumNames::Of(event);
  record.price = price;
  record.currency_code = currencyCode;
  record.product_id = productId;
  record.product_name = productName;
  // With an empty receipt the purchase is still recorded, but service, receipt and order number
  // keep their defaults.
  if (!receipt.empty()) {
    // The simulated store is the Android store.
    record.service = "google";
    // Subscription and consumable receipts are read by separate parsers, chosen by the event. If
    // the parser returns nothing, the record still goes out, with the service set but no receipt
    // or order number.
    const auto fields = event == QoMonetizationEventEnum::subscription ? QoPurchaseReceipt::OfSubscription(receipt)
                                                                       : QoPurchaseReceipt::OfConsumable(receipt);
    if (fields) {
      record.receipt = fields->receipt;
      record.order_number = fields->orderNumber;
    }
  }
  mMonetizationEventHandler->TrackPurchaseEvent(std::move(record));
}

void QoEventTracker::TrackAdSDKLaunchEvent() {
  if (AdSdkEventsOn()) mAdSDKInternalEventHandler->TrackAdSDKLaunchEvent(mAdConfig);
}

void QoEventTracker::TrackAdSDKInternalEvent(QoEventAdSDKInternalEventEnum event, QoAdFormatNameEnum format,
                                             QoEventAdPlatformEnum platform, const std::string& placementKey,
                                             const std::string& placementId, int order, const std::string& message) {
  if (AdSdkEventsOn())
    mAdSDKInternalEventHandler->TrackAdEvent(event, format, platform, placementKey, placementId, order, message);
}

void QoEventTracker::TrackAdSDKInternalFillEvent(QoAdFormatNameEnum format, QoEventAdPlatformEnum platform,
                                                 const std::string& placementKey, const std::string& placementId,
                                                 int order, int fillsSinceLaunch, int platformFills) {
  if (AdSdkEventsOn())
    mAdSDKInternalEventHandler->TrackAdFillEvent(format, platform, placementKey, placementId, order, fillsSinceLaunch,
                                                 platformFills);
}

void QoEventTracker::TrackAdSDKMediationEvent(QoEventAdSDKInternalEventEnum event, QoAdFormatNameEnum format) {
  if (AdSdkEventsOn()) mAdSDKInternalEventHandler->TrackMediationEvent(event, format);
}

void QoEventTracker::TrackAdSDKAdStatus(bool ready, QoAdFormatNameEnum format, const std::string& place,
                                        const std::string& topReadyPlacementId) {
  if (AdSdkEventsOn()) mAdSDKInternalEventHandler->TrackAdSDKAdStatus(ready, format, place, topReadyPlacementId);
}

void QoEventTracker::TrackTryPlay(QoAdFormatNameEnum format, const std::string& place, const std::string& result) {
  if (AdSdkEventsOn()) mAdSDKInternalEventHandler->TrackTryPlay(format, place, result);
}

void QoEventTracker::SubmitAll() {
  mMonetizationEventHandler->SubmitRecords();
  mBehaviorEventHandler->SubmitRecords();
  mAdSDKInternalEventHandler->SubmitRecords();
}

void QoEventTracker::AppEnterBackground() {
  mEnterBackgroundBefore = true;
  mMonetizationEventHandler->AppEnterBackground();
  mBehaviorEventHandler->AppEnterBackground();
  mAdSDKInternalEventHandler->AppEnterBackground();
}

void QoEventTracker::AppEnterForeground() {
  // A foreground call with no background before it records nothing, so the start of the app is not
  // counted twice. This goes straight to the handler, so the first-launch record is not repeated
  // either.
  if (mEnterBackgroundBefore && mCommonData) mMonetizationEventHandler->TrackAppSessionLaunchEvent();
}

std::int64_t QoEventTracker::MiliSecondsSinceSession() const {
  // Example: a start at 2.5 s and a current time of 4.0 s give 1500. Unscaled time keeps the count
  // independent of the game's time scale.
  const float millis = (static_cast<float>(engine::Time::UnscaledTime()) - mTimeSinceStart) * 1000.0f;
  return std::llround(millis);
}

}  // namespace QoEventSystem

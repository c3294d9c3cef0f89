/*
 * Drives the analytics tracker by hand with fixed sample data. Building the scene first configures
 * the shared tracker, then lays out one button per row of the sample table; a click runs that
 * row's recorder on the tracker and passes its name to the panel. The panel doesn't follow the
 * records itself: on each update it reads the queue sizes back from the tracker and rewrites the
 * status label when the text has changed.
 */
#include "devtools/QoEventTest.h"

#include "devtools/DevSceneWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/ui/Label.h"
#include "online/QoDebugMode.h"
#include "online/QoEventTracker.h"

namespace QoEventSystem {
namespace {

using Enum = QoEventAdSDKInternalEventEnum;
using Format = QoAdFormatNameEnum;
using Platform = QoEventAdPlatformEnum;

// A store receipt of each kind, shaped as the simulated store writes them.
constexpr const char* kConsumableReceipt =
    R"({"Store":"GooglePlay","TransactionID":"GPA.0000-0000-0000-00001","Payload":"sample-consumable-payload"})";
// The subscription's details are JSON inside a JSON string inside another JSON string, so quotes
// gain escapes at each level: one backslash in the payload, three in the innermost object. The raw
// literals keep the backslashes as written, and the adjacent pieces join into one string; an edit
// must keep all the levels balanced.
constexpr const char* kSubscriptionReceipt =
    R"({"Store":"GooglePlay","TransactionID":"GPA.0000-0000-0000-00002","Payload":)"
    R"("{\"json\":\"{\\\"orderId\\\":\\\"GPA.0000-0000-0000-00002\\\",\\\"packageName\\\":\\\"com.skyportmerge.desktop\\\",)"
    R"(\\\"productId\\\":\\\"vip_weekly\\\",\\\"purchaseToken\\\":\\\"sample-token\\\",\\\"purchaseState\\\":0,)"
    R"(\\\"autoRenewing\\\":true}\"}"})";

constexpr const char* kPlacementKey = "sample_placement";
constexpr const char* kPlacementId = "sample-placement-001";

// Sets the name alone and leaves the other fields as the model's constructor made them; a sample
// that needs more fills it in afterwards, as the level-up one does.
QoBehaviorEventModel Behaviour(const char* name) {
  QoBehaviorEventModel record;
  record.event_name = name;
  return record;
}

}  // namespace

// The event name in a row is just the text for the status label; what is recorded is decided by
// the lambda, so the two have to be kept in step by hand. The order of the rows is the order of
// the buttons on the screen.
const std::vector<QoEventTest::SampleEvent>& QoEventTest::SampleEvents() {
  static const std::vector<SampleEvent> events = {
      {"App launch", "launch", [](QoEventTracker& t) { t.MonetizationHandler().TrackAppSessionLaunchEvent(); }},
      {"Purchase", "iap",
       [](QoEventTracker& t) {
         t.TrackIAPEvent(QoMonetizationEventEnum::iap, "sample_gems_100", "100 diamonds", 0.99, "USD",
                         kConsumableReceipt);
       }},
      {"Subscription", "subscription",
       [](QoEventTracker& t) {
         t.TrackIAPEvent(QoMonetizationEventEnum::subscription, "vip_weekly", "VIP membership", 4.99, "USD",
                         kSubscriptionReceipt);
       }},
      {"Native ad shown", "ad_imp",
       [](QoEventTracker& t) {
         t.TrackAdEvent(QoMonetizationEventEnum::ad_imp, Platform::admob, kPlacementKey, kPlacementId, "dev_panel");
       }},
      {"Native ad clicked", "ad_click",
       [](QoEventTracker& t) {
         t.TrackAdEvent(QoMonetizationEventEnum::ad_click, Platform::admob, kPlacementKey, kPlacementId, "dev_panel");
       }},
      {"Video shown", "video_imp",
       [](QoEventTracker& t) {
         t.TrackAdEvent(QoMonetizationEventEnum::video_imp, Platform::ironsource, "spin", kPlacementId, "");
       }},
      {"Interstitial shown", "interstitial_imp",
       [](QoEventTracker& t) {
         t.TrackAdEvent(QoMonetizationEventEnum::interstitial_imp, Platform::vungle, "level_up", kPlacementId, "");
       }},
      {"Behaviour: level up", "level_up",
       [](QoEventTracker& t) {
         // A fresh record is made on every click, so it can be moved into the tracker.
         QoBehaviorEventModel record = Behaviour("level_up");
         record.exp_level = 5;
         t.TrackBehaviorEvent(std::move(record));
       }},
      {"Behaviour: plane shop", "open_plane_shop",
       [](QoEventTracker& t) { t.TrackBehaviorEvent(Behaviour("open_plane_shop")); }},
      {"Ad SDK: launch", "launch", [](QoEventTracker& t) { t.TrackAdSDKLaunchEvent(); }},
      {"Ad SDK: request", "request",
       [](QoEventTracker& t) {
         t.TrackAdSDKInternalEvent(Enum::request, Format::video, Platform::ironsource, kPlacementKey, kPlacementId, 1,
                                   "");
       }},
      {"Ad SDK: fill", "fill",
       [](QoEventTracker& t) {
         t.TrackAdSDKInternalFillEvent(Format::video, Platform::ironsource, kPlacementKey, kPlacementId, 1, 1, 1);
       }},
      {"Ad SDK: fill failed", "fill_failed",
       [](QoEventTracker& t) {
         t.TrackAdSDKInternalEvent(Enum::fill_failed, Format::video, Platform::vungle, kPlacementKey, kPlacementId, 2,
                                   "no fill");
       }},
      {"Ad SDK: impression", "impression",
       [](QoEventTracker& t) {
         t.TrackAdSDKInternalEvent(Enum::impression, Format::video, Platform::ironsource, kPlacementKey, kPlacementId,
                                   1, "");
       }},
      {"Ad SDK: click", "click",
       [](QoEventTracker& t) {
         t.TrackAdSDKInternalEvent(Enum::click, Format::video, Platform::ironsource, kPlacementKey, kPlacementId, 1,
                                   "");
       }},
      {"Ad SDK: mediation request", "mediation_request",
       [](QoEventTracker& t) { t.TrackAdSDKMediationEvent(Enum::mediation_request, Format::video); }},
      {"Ad SDK: mediation fill", "mediation_fill",
       [](QoEventTracker& t) { t.TrackAdSDKMediationEvent(Enum::mediation_fill, Format::video); }},
  };
  return events;
}

QoEventBaseData QoEventTest::SampleCommonData() {
  QoEventBaseData data;
  data.ad_sdk_version = "7.2.0";
  data.bundle_id = "com.skyportmerge.desktop";
  data.app_name = "SkyportMerge";
  data.platform = "Android";
  // The one value taken from the running program; the rest are constants, so records from this
  // panel look alike on every machine.
  data.app_version = engine::Application::Version();
  data.os_version = "Android OS 13 / API-33";
  data.wifi = true;
  data.country_code = "US";
  data.user_id = "dev_panel_user";
  data.customer_user_id = "skyport_merge_dev_panel";
  data.appsflyer_device_id = "1700000000000-0123456789abcdef";
  data.user_group = "0";
  data.device_type = "Pixel Dev";
  data.android_id = "0a1b2c3d4e5f60718293a4b5c6d7e8f9";
  data.gaid = "00000000-0000-4000-8000-000000000001";
  return data;
}

void QoEventTest::BuildScene() {
  QoEventTracker& tracker = QoEventTracker::Instance();
  // A panel for the development service; the ad-SDK kinds are on, as the
  // ads layer's draw would turn them on.
  QoDebugMode::isDevHost = true;
  // The tracker is fully configured before the first button exists, so no click can record an
  // event without the common data. It is a shared instance, and these settings are not put back
  // when the scene ends.
  tracker.ConfigCommonData(SampleCommonData());
  tracker.SetAdInternalEventEnable(true);
  tracker.ConfigAdConfig(R"({"sample":true})");
  tracker.ConfigMonetizationEventsSendingInterval(kTriggerCount);
  tracker.ConfigBehaviorEventsSendingInterval(kTriggerCount);
  tracker.ConfigADSDKEventsSendingInterval(kTriggerCount);

  using devtools::DevSceneWidgets;
  engine::GameObject* board = &DevSceneWidgets::AddBoard("QoEventTest");
  DevSceneWidgets::AddLabel(*board, "Title", "[FFD54A]Analytics[-] test panel", 64, {0, 840}, 2);
  DevSceneWidgets::AddLabel(*board, "Hint", "Each button records one sample event", 32, {0, 770}, 2);

  auto* panel = board->AddComponent<QoEventTest>();
  panel->status = DevSceneWidgets::AddLabel(*board, "Status", "", 32, {0, -800}, 2);
  // The click handlers hold this reference, not the raw pointer, and test it on each click, since
  // the panel may be gone by then.
  engine::Ref<QoEventTest> self(panel);
  const std::vector<SampleEvent>& events = SampleEvents();
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Two columns, filled left to right and then down: entries 0 and 1 are at y 650, entries 2 and
    // 3 at y 500. Buttons of 500 by 120 at x -265 and 265 leave a gap of 30 between columns and
    // between rows.
    const float x = i % 2 == 0 ? -265.0f : 265.0f;
    const float y = 650.0f - 150.0f * static_cast<float>(i / 2);
    // A reference into the static table, which outlives the buttons' closures; a copy local to the
    // loop could not be captured this way.
    const SampleEvent& event = events[i];
    // The last button has a row to itself because the table's count is odd: entry 16 lands at x 0,
    // y -550, above the status label at -800. With an even count its row would also hold a
    // left-hand button, and the centred one would overlap it.
    DevSceneWidgets::AddButton(*board, "Sample" + std::to_string(i + 1), event.caption,
                               {i + 1 == events.size() ? 0.0f : x, y}, {500, 120}, [self, &event] {
                                 event.record(QoEventTracker::Instance());
                                 if (QoEventTest* test = self.Get()) test->Recorded(event.eventName);
                               });
  }
}

// Stores the name and leaves the drawing to the next Update.
void QoEventTest::Recorded(const std::string& eventName) { lastEvent = eventName; }

// The queues are polled because their sizes can change without a click on this panel, for instance
// when a batch is sent.
void QoEventTest::Update() {
  QoEventTracker& tracker = QoEventTracker::Instance();
  const std::string text =
      "Queued: monetization [FFD54A]" + std::to_string(tracker.MonetizationHandler().Queue().QueuedEvents().size()) +
      "[-], behaviour [FFD54A]" + std::to_string(tracker.BehaviorHandler().Queue().QueuedEvents().size()) +
      "[-], ad SDK [FFD54A]" + std::to_string(tracker.AdSDKInternalHandler().Queue().QueuedEvents().size()) +
      "[-]\nLast recorded: " + (lastEvent.empty() ? std::string("none") : lastEvent);
  // Without this check the label would be given its text again on every update. The missing-label
  // case returns before shownText is stored, so a text is not marked as shown when nothing
  // displayed it.
  if (text == shownText || !status) return;
  shownText = text;
  status->SetText(text);
}

}  // namespace QoEventSystem

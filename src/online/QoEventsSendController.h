#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/net/NetworkReachability.h"
#include "engine/prefs/Prefs.h"
#include "online/QoEventBaseData.h"
#include "online/QoEventDateTime.h"
#include "online/QoEventModel.h"
#include "online/QoEventsSender.h"
#include "online/QoEventsSendingFailRetryController.h"

namespace QoEventSystem {

// The queue of one analytics kind. Records are stamped and queued; the
// queue goes out as one batch at its trigger count, on the schedule and
// when the app leaves. A failed batch returns behind what arrived
// meanwhile. A queue saved at background entry stays saved until a batch
// holding its records has arrived, so a kill loses nothing that was saved.
template <typename T>
class QoEventsSendController {
 public:
  using CommonDataSource = std::function<const QoEventBaseData*()>;
  using MillisSource = std::function<std::int64_t()>;

  QoEventsSendController(std::shared_ptr<QoEventsSender> sender, int triggerCount, CommonDataSource commonData,
                         MillisSource milisecsInSession)
      : mLocalSavedEventsKey(std::string(T::kTypeName) + "_Local_Saved_Events_Key_V2"),
        EventSendingTriggerCount(triggerCount),
        mEventsSender(std::move(sender)),
        commonData(std::move(commonData)),
        milisecsInSession(std::move(milisecsInSession)) {
    LoadSavedQueue();
  }

  void AddNewRecord(T record) {
    record.custom_local_event_id = ++mLastCustomLocalEventId;
    record.time = QoEventDateTime::Now();
    record.milisecs_in_session = milisecsInSession ? milisecsInSession() : 0;
    events.push_back(std::move(record));
    if (static_cast<int>(events.size()) >= EventSendingTriggerCount) SendCurrentEvents(false);
  }

  void SendCurrentEvents(bool saveBeforeSending) {
    if (events.empty()) return;
    if (saveBeforeSending) {
      engine::Prefs::Instance().SetString(mLocalSavedEventsKey, WriteBatch(batch, events));
      engine::Prefs::Flush();
      savedCopyOnDisk = true;
    }
    if (engine::NetworkReachability::Current() == engine::Reachability::None) return;
    if (!QoEventsSendingFailRetryController::CanSendEvents()) return;
    if (const QoEventBaseData* common = commonData ? commonData() : nullptr) common->PopulateData(batch);
    batch.time = QoEventDateTime::Now();
    // The records in flight leave the queue (moved, not copied: a batch can
    // be hundreds of records on the main thread).
    auto inFlight = std::make_shared<std::vector<T>>(std::move(events));
    events.clear();
    const std::string text = WriteBatch(batch, *inFlight, mEventsSender->DropsEmptyMembers());
    const bool carriesSavedCopy = savedCopyOnDisk;
    std::weak_ptr<bool> alive = life;
    mEventsSender->SendEventsData(text, [this, alive, inFlight, carriesSavedCopy](bool succeeded) {
      if (alive.expired()) return;
      QoEventsSendingFailRetryController::EventsSendingComplete(succeeded);
      if (succeeded) {
        if (carriesSavedCopy) RewriteSavedCopy();
      } else {
        events.insert(events.end(), inFlight->begin(), inFlight->end());
      }
    });
  }

  void HandleAppEnterBackground() { SendCurrentEvents(true); }

  void SetTriggerCount(int count) { EventSendingTriggerCount = count; }
  int TriggerCount() const { return EventSendingTriggerCount; }
  const std::vector<T>& QueuedEvents() const { return events; }
  const std::string& SavedEventsKey() const { return mLocalSavedEventsKey; }

  // The batch text: the common members, then "events". The records are
  // streamed straight into the text (a batch is written on the main thread
  // while the game runs); `holdingOnly` leaves out their empty members.
  static std::string WriteBatch(const QoEventBaseData& common, const std::vector<T>& records,
                                bool holdingOnly = false) {
    engine::Json json = engine::Json::object();
    common.WriteTo(json);
    std::string text = engine::JsonText::Write(json);
    text.pop_back();  // the closing brace: "events" follows
    if (text.size() > 1) text += ',';
    text += "\"events\":[";
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (i > 0) text += ',';
      QoEventRecordJson::AppendText(text, records[i], holdingOnly);
    }
    text += "]}";
    return text;
  }

 private:
  void LoadSavedQueue() {
    const std::string saved = engine::Prefs::Instance().GetString(mLocalSavedEventsKey);
    if (saved.empty()) return;
    const auto json = engine::JsonText::TryParse(saved);
    if (!json || !json->is_object()) {
      // Unreadable: nothing to deliver, and the broken text must not come back.
      engine::Prefs::Instance().SetString(mLocalSavedEventsKey, "");
      engine::Prefs::Flush();
      return;
    }
    batch.ReadFrom(*json);
    if (const auto list = json->find("events"); list != json->end() && list->is_array()) {
      for (const auto& record : *list) events.push_back(QoEventRecordJson::Read<T>(record));
    }
    savedCopyOnDisk = !events.empty();
  }

  // A batch holding the saved records arrived: the saved copy now only has
  // to keep what is still queued.
  void RewriteSavedCopy() {
    engine::Prefs::Instance().SetString(mLocalSavedEventsKey, events.empty() ? "" : WriteBatch(batch, events));
    engine::Prefs::Flush();
    savedCopyOnDisk = !events.empty();
  }

  std::string mLocalSavedEventsKey;
  std::int32_t mLastCustomLocalEventId = 0;
  int EventSendingTriggerCount;
  std::shared_ptr<QoEventsSender> mEventsSender;
  CommonDataSource commonData;
  MillisSource milisecsInSession;
  QoEventBaseData batch;
  std::vector<T> events;
  bool savedCopyOnDisk = false;
  std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

}  // namespace QoEventSystem

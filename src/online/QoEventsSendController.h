#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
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
// queue goes out at its trigger count, on the schedule and when the app
// leaves, in batches of at most kMaxBatchRecords (a backlog goes slice by
// slice, the next once the last has arrived, so no frame writes and
// encrypts more than one slice of it). A failed batch returns behind what
// arrived meanwhile. A queue saved at background entry stays saved until a
// batch holding its records has arrived, so a kill loses nothing that was
// saved; a batch that arrived without the game hearing of it goes again
// with its records' local ids, by which the service drops the copy. A queue
// holds at most kMaxQueuedRecords, in memory and in the save: beyond that
// the oldest records are dropped, with one warning per process.
template <typename T>
class QoEventsSendController {
 public:
  static constexpr std::size_t kMaxQueuedRecords = 2000;
  static constexpr std::size_t kMaxBatchRecords = 200;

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
    DropOldestBeyondTheBound();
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
    // The records in flight leave the queue, the oldest slice of it (moved,
    // not copied: a batch is written on the main thread).
    const std::size_t sliceSize = std::min(events.size(), kMaxBatchRecords);
    auto inFlight = std::make_shared<std::vector<T>>(std::make_move_iterator(events.begin()),
                                                     std::make_move_iterator(events.begin() + sliceSize));
    events.erase(events.begin(), events.begin() + sliceSize);
    const bool backlogLeft = !events.empty();
    const std::string text = WriteBatch(batch, *inFlight, mEventsSender->DropsEmptyMembers());
    const bool carriesSavedCopy = savedCopyOnDisk;
    std::weak_ptr<bool> alive = life;
    mEventsSender->SendEventsData(text, [this, alive, inFlight, carriesSavedCopy, backlogLeft](bool succeeded) {
      if (alive.expired()) return;
      QoEventsSendingFailRetryController::EventsSendingComplete(succeeded);
      if (succeeded) {
        // Within a backlog the saved copy is rewritten once its last slice
        // arrived, not per slice (each rewrite writes all that is left).
        if (backlogLeft) {
          SendCurrentEvents(false);
        } else if (carriesSavedCopy) {
          RewriteSavedCopy();
        }
      } else {
        events.insert(events.end(), std::make_move_iterator(inFlight->begin()),
                      std::make_move_iterator(inFlight->end()));
        DropOldestBeyondTheBound();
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
    DropOldestBeyondTheBound();
    savedCopyOnDisk = !events.empty();
  }

  // Keeps the newest kMaxQueuedRecords by their time stamps (the analytics
  // time text sorts as time does; equal stamps keep queue order), which a
  // failed batch's return to the end of the queue leaves out of order.
  void DropOldestBeyondTheBound() {
    if (events.size() <= kMaxQueuedRecords) return;
    const std::size_t excess = events.size() - kMaxQueuedRecords;
    if (!warnedFull) {
      warnedFull = true;
      engine::Log::Warning(std::string("The analytics queue ") + T::kTypeName + " is full (" +
                           std::to_string(kMaxQueuedRecords) + " records): its oldest records are dropped");
    }
    const auto older = [](const T& a, const T& b) { return a.time < b.time; };
    if (excess == 1) {
      events.erase(std::min_element(events.begin(), events.end(), older));
      return;
    }
    std::vector<std::size_t> order(events.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return older(events[a], events[b]); });
    std::vector<bool> dropped(events.size(), false);
    for (std::size_t i = 0; i < excess; ++i) dropped[order[i]] = true;
    std::vector<T> kept;
    kept.reserve(kMaxQueuedRecords);
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (!dropped[i]) kept.push_back(std::move(events[i]));
    }
    events = std::move(kept);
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
  bool warnedFull = false;
  std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

}  // namespace QoEventSystem

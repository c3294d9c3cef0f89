#pragma once

#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "online/QoBehaviorEventModel.h"
#include "online/QoEventKindHandler.h"

namespace QoEventSystem {

// What the player does. A record with a once-key is recorded at most once
// per installation: the key is marked when the record is queued.
class QoBehaviorEventHandler : public QoEventKindHandler<QoBehaviorEventModel> {
 public:
  static constexpr int kDefaultTriggerCount = 4;
  static constexpr const char* kOncePrefix = "Qo_Behavior";

  QoBehaviorEventHandler(std::shared_ptr<QoEventsSender> sender, Controller::CommonDataSource commonData,
                         Controller::MillisSource millis)
      : QoEventKindHandler(std::move(sender), kDefaultTriggerCount, std::move(commonData), std::move(millis)) {}

  void TrackBehaviorEvent(QoBehaviorEventModel record, const std::string& onceKey = "") {
    if (!onceKey.empty()) {
      const std::string key = kOncePrefix + onceKey;
      engine::PrefStore& prefs = engine::Prefs::Instance();
      if (prefs.GetInt(key) == 1) return;
      prefs.SetInt(key, 1);
      engine::Prefs::Flush();
    }
    mAddNewRecord(std::move(record));
  }
};

}  // namespace QoEventSystem

#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "online/QoBehaviorEventModel.h"

namespace testing_support {

// While it lives, keeps every behaviour record the catalogue hands to the
// tracker. It lets the whole remote share of devices send (weight 100);
// OpenGate also gives a device without a sampling bucket bucket 0, for
// tests that do not start the game manager (which sets the bucket).
class BehaviorRecords {
 public:
  using Record = QoEventSystem::QoBehaviorEventModel;

  BehaviorRecords();
  ~BehaviorRecords();
  BehaviorRecords(const BehaviorRecords&) = delete;
  BehaviorRecords& operator=(const BehaviorRecords&) = delete;

  static void OpenGate();

  const std::vector<Record>& All() const { return records; }
  // Records of that event name so far.
  int Count(const std::string& eventName) const;
  // The event names in order.
  std::vector<std::string> Names() const;
  // The last record (a test failure and a blank record when there is none).
  const Record& Last() const;
  void Clear() { records.clear(); }

 private:
  std::vector<Record> records;
  engine::DelegateToken token;
};

}  // namespace testing_support

/*
 * Collects behaviour records through a subscription that lasts as long as the object, and answers
 * questions about them by event name, order or last entry.
 */
#include "support/BehaviorRecords.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/save/CommonDataManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/RemoteDataManager.h"

namespace testing_support {

BehaviorRecords::BehaviorRecords() {
  RemoteDataManager::Instance().QoBehaiviorWeight = 100;
  // The callback holds `this`, so the destructor must remove it by its token.
  token = QoBehaviorEventHelper::Recorded().Add([this](const Record& record) { records.push_back(record); });
}

BehaviorRecords::~BehaviorRecords() { QoBehaviorEventHelper::Recorded().Remove(token); }

void BehaviorRecords::OpenGate() {
  RemoteDataManager::Instance().QoBehaiviorWeight = 100;
  CommonDataManager& saved = CommonDataManager::Instance();
  // Only a missing bucket, -1, is replaced; one already saved stays.
  if (saved.QoEventPercentNum() == -1) saved.SetQoEventPercentNum(0);
}

int BehaviorRecords::Count(const std::string& eventName) const {
  return static_cast<int>(
      std::count_if(records.begin(), records.end(), [&](const Record& r) { return r.event_name == eventName; }));
}

std::vector<std::string> BehaviorRecords::Names() const {
  std::vector<std::string> names;
  for (const Record& record : records) names.push_back(record.event_name);
  return names;
}

const BehaviorRecords::Record& BehaviorRecords::Last() const {
  // Static, so the returned reference stays valid. EXPECT does not leave the function, so an empty
  // list still needs something to return.
  static const Record none;
  EXPECT_FALSE(records.empty()) << "no behaviour record was made";
  return records.empty() ? none : records.back();
}

}  // namespace testing_support

#pragma once

#include <functional>
#include <string>

namespace QoEventSystem {

// Uploads one batch text and reports, exactly once, whether it arrived.
class QoEventsSender {
 public:
  using Completion = std::function<void(bool succeeded)>;
  virtual ~QoEventsSender() = default;
  virtual void SendEventsData(const std::string& batchText, Completion done) = 0;
  // A sender that uploads records without their empty members (false, "",
  // 0) gets its batches written without them.
  virtual bool DropsEmptyMembers() const { return false; }
};

}  // namespace QoEventSystem

#pragma once

#include <string>

#include "online/QoEventsSender.h"

namespace QoEventSystem {

// Sends one kind's batches: encrypted, wrapped as {"data": …} and posted to
// the host + "/v2" + the kind's route. Behaviour batches are handed over
// without the record members that hold nothing (false, "", 0; records have
// no null, array or object members).
class QoEventUploadSender : public QoEventsSender {
 public:
  static constexpr const char* kMonetizationRoute = "/in-app-liquidate";
  static constexpr const char* kBehaviorRoute = "/in-app-behavior";
  static constexpr const char* kAdSDKInternalRoute = "/in-app-ad";

  QoEventUploadSender(std::string route, bool trimEmptyMembers) : route(std::move(route)), trim(trimEmptyMembers) {}

  void SendEventsData(const std::string& batchText, Completion done) override;
  // Behaviour batches come written without their empty members.
  bool DropsEmptyMembers() const override { return trim; }

  // The request address of a route on the host in force.
  static std::string Uri(const std::string& route);
  // The behaviour trimming on any batch text: every record member that is
  // false, "", 0, null, an array or an object goes. A text that does not
  // parse stays as it is. (The queues write their batches trimmed by the
  // same rule rather than parsing them again.)
  static std::string RemoveEmptyMembers(const std::string& batchText);

 private:
  std::string route;
  bool trim;
};

}  // namespace QoEventSystem

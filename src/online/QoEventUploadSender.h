#pragma once

#include <string>

#include "online/QoEventsSender.h"

namespace QoEventSystem {

// Sends one kind's batches: encrypted, wrapped as {"data": …} and posted to
// the host + "/v2" + the kind's route. Behaviour batches first lose every
// record member that holds nothing (false, "", 0, null, arrays, objects).
class QoEventUploadSender : public QoEventsSender {
 public:
  static constexpr const char* kMonetizationRoute = "/in-app-liquidate";
  static constexpr const char* kBehaviorRoute = "/in-app-behavior";
  static constexpr const char* kAdSDKInternalRoute = "/in-app-ad";

  QoEventUploadSender(std::string route, bool trimEmptyMembers) : route(std::move(route)), trim(trimEmptyMembers) {}

  void SendEventsData(const std::string& batchText, Completion done) override;

  // The request address of a route on the host in force.
  static std::string Uri(const std::string& route);
  // The behaviour batches' trimming; a text that does not parse stays as it is.
  static std::string RemoveEmptyMembers(const std::string& batchText);

 private:
  std::string route;
  bool trim;
};

}  // namespace QoEventSystem

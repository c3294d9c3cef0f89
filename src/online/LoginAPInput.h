#pragma once

#include <string>

#include "online/APIInput.h"

namespace OrvoNetwork {

// The "sign_in" body: the envelope, "action", then "device_info",
// "login_info" and "user", whose device facts are read from the fetcher
// while the body is written. Facts the client never sets go out as null.
class LoginAPInput : public APIInput {
 public:
  std::string action;

  // "NotReachable", "ReachableViaCarrierDataNetwork" or
  // "ReachableViaLocalAreaNetwork", by the platform's reachability now.
  static std::string NetworkTypeName();

 protected:
  void WriteFields(engine::Json& body) const override;
};

}  // namespace OrvoNetwork

#pragma once

#include <string>

#include "online/NetworkManager.h"

namespace OrvoNetwork {

// The untyped half of OrvoClientRequest: headers, base address, signing and
// sending.
class ClientRequestCore {
 public:
  // {"Content-Type": "application/json", "Client-Name", "Client-Version"}
  // for every later request.
  static void ConfigHttpHeader();
  // Throws std::logic_error when the client name is not configured.
  static void CheckClientName();
  // Signs the body, replaces the URL's query with the accesskey and posts.
  static std::string Post(const std::string& path, const std::string& body, NetworkManager::Success onSuccess,
                          NetworkManager::Failure onFail);
  static std::string Get(const std::string& path, NetworkManager::Success onSuccess, NetworkManager::Failure onFail);
  // A request whose base address may not be used.
  static std::string RefuseAddress(NetworkManager::Failure onFail);
};

}  // namespace OrvoNetwork

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/net/HttpRequest.h"
#include "foundation/Singleton.h"
#include "online/NetworkError.h"

namespace OrvoNetwork {

// The process's queue of backend requests over the engine's HTTP client: it
// sends them with the game's headers, turns each finished request into one
// success (2xx or 304, with the answer text) or one failure (a
// NetworkError), and aborts them all when the app quits. Callbacks come on
// the main thread on a later frame.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  using Success = std::function<void(const std::string& answer)>;
  using Failure = std::function<void(const NetworkError& error)>;

  static constexpr int kMaxConnectionsPerServer = 3;
  static constexpr double kConnectTimeoutSeconds = 10.0;
  static constexpr double kRequestTimeoutSeconds = 30.0;
  static constexpr const char* kPool = "backend";

  void Get(const std::string& url, Success onSuccess, Failure onFail);
  // Aborts every backend request still under way; each gets its failure.
  void AbortAll();

 private:
  friend class foundation::BasicSingleton<NetworkManager, foundation::GameSingletonFamily>;
  NetworkManager();

  static engine::HttpHeaders Headers();

  std::map<std::string, engine::HttpRequestId> requests;
  std::uint64_t lastRequestId = 0;
};

}  // namespace OrvoNetwork

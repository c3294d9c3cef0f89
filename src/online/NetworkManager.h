#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "foundation/Singleton.h"
#include "online/NetworkError.h"

namespace OrvoNetwork {

// The process's queue of backend requests over the engine's HTTP client.
// Each request gets a tag ("1" for the first of the process, never
// repeated), carries the configured headers, and ends in one success (2xx
// or 304, with the answer text) or one failure (a NetworkError); a failing
// answer's body is never read. Callbacks come on the main thread on a later
// frame. Main thread only.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  using Success = std::function<void(const std::string& answer)>;
  using Failure = std::function<void(const NetworkError& error)>;
  using HeaderMap = std::map<std::string, std::string>;

  static constexpr const char* kPool = "backend";

  std::string Post(const std::string& uri, const std::string& body, Success onSuccess, Failure onFail);
  std::string Get(const std::string& uri, Success onSuccess, Failure onFail);
  // A request that may not go out (a refused address, no signing salt): it
  // fails as a transport error on a later frame, like one that could not
  // connect.
  std::string Refuse(const std::string& why, Failure onFail);

  // Replaces the headers every later request carries; nullopt is ignored.
  void ConfigHTTPHeader(std::optional<HeaderMap> headers);
  const HeaderMap& HTTPHeaders() const { return httpHeaders; }

  // Aborts one pending request and forgets it; an unknown tag is ignored.
  // Its failure (Aborted) comes on a later frame.
  void AbortRequest(const std::string& tag);
  // Aborts every pending request and empties the table. The failures come on
  // a later frame: at quit, when no frame follows, none is delivered.
  void AbortAll();
  std::size_t PendingCount() const { return httpRequests.size(); }

  // The failure a finished request maps to (not for a success).
  static NetworkError ErrorOf(const engine::HttpResult& result);
  static bool IsSuccess(const engine::HttpResult& result);

 private:
  friend class foundation::BasicSingleton<NetworkManager, foundation::GameSingletonFamily>;
  NetworkManager();

  std::string Send(engine::HttpRequest request, Success onSuccess, Failure onFail);
  void AddRequest(const std::string& tag, engine::HttpRequestId id);
  void RemoveRequest(const std::string& tag, engine::HttpRequestId id);

  std::map<std::string, engine::HttpRequestId> httpRequests;
  HeaderMap httpHeaders;
  std::int64_t lastRequestId = 0;
};

}  // namespace OrvoNetwork

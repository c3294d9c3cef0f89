#pragma once

#include <functional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

namespace engine {

// Moves requests over the wire (or pretends to). The client owns the rules
// of delivery; a transport only has to call `done` exactly once per
// started request, from any thread, even inside Start, unless the request
// was cancelled first.
class HttpTransport {
 public:
  using Completion = std::function<void(HttpResult)>;

  virtual ~HttpTransport() = default;
  virtual void Start(HttpRequestId id, const HttpRequest& request, Completion done) = 0;
  // Stops a transfer; its completion may or may not still come.
  virtual void Cancel(HttpRequestId id) = 0;
  // At most this many connections to one host at a time for a pool's
  // requests; 0 means no limit.
  virtual void SetPoolLimit(const std::string& pool, int maxConnectionsPerHost) = 0;
  // Whether answers come while the main thread waits (a transport with its
  // own threads), rather than only as frames pass (a scripted one).
  virtual bool AnswersWithoutFrames() const { return true; }
};

}  // namespace engine

#pragma once

#include "engine/net/HttpTransport.h"

namespace engine {

// The transport of a run without network: every request fails as a
// transport error without a byte leaving the machine. The client still
// delivers each failure on a later frame, as for a real one.
class OfflineHttpTransport : public HttpTransport {
 public:
  static constexpr const char* kError = "offline: this run makes no network requests";

  void Start(HttpRequestId id, const HttpRequest& request, Completion done) override;
  void Cancel(HttpRequestId id) override;
  void SetPoolLimit(const std::string& pool, int maxConnectionsPerHost) override;
};

}  // namespace engine

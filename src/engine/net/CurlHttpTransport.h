#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/net/HttpTransport.h"

namespace engine {

// The real transport, on libcurl. Each pool runs its transfers on a worker
// thread of its own (a curl multi handle, with the pool's limit of
// connections per host). TLS peer and host verification are always on;
// redirects are followed to https addresses only.
class CurlHttpTransport : public HttpTransport {
 public:
  CurlHttpTransport();
  ~CurlHttpTransport() override;

  void Start(HttpRequestId id, const HttpRequest& request, Completion done) override;
  void Cancel(HttpRequestId id) override;
  void SetPoolLimit(const std::string& pool, int maxConnectionsPerHost) override;

 private:
  class Pool;
  Pool& PoolNamed(const std::string& name);

  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<Pool>> pools_;
};

}  // namespace engine

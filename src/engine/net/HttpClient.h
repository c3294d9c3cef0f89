#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "engine/net/HttpTransport.h"

namespace engine {

// Asynchronous HTTP for the game. Send returns at once; the callback comes
// exactly once, on the main thread through MainThread::Post, on a later
// frame than the one the request was sent in, never inside Send itself.
// An aborted request still gets its callback, with the outcome Aborted.
// A client that is destroyed aborts everything and calls nothing back.
// Main thread only.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  explicit HttpClient(std::shared_ptr<HttpTransport> transport);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpRequestId Send(HttpRequest request, Callback callback);
  void Abort(HttpRequestId id);
  void AbortAll();
  void SetPoolLimit(const std::string& pool, int maxConnectionsPerHost);
  // Requests sent whose callback has not run yet.
  std::size_t PendingCount() const { return shared_->pending.size(); }
  HttpTransport& Transport() const { return *transport_; }

  // The process's client, over libcurl unless a host or test chose another
  // transport.
  static HttpClient& Instance();
  static HttpClient& UseTransport(std::shared_ptr<HttpTransport> transport);

 private:
  struct Pending {
    Callback callback;
    std::uint64_t sentInFrame = 0;
    bool aborted = false;
  };
  struct Shared {
    std::unordered_map<HttpRequestId, Pending> pending;
  };

  static void Deliver(const std::weak_ptr<Shared>& shared, HttpRequestId id, HttpResult result, bool fromAbort);

  std::shared_ptr<HttpTransport> transport_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace engine

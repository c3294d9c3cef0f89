#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
  // For the quit, when no frame follows: runs the callbacks of the pool's
  // requests whose answers are in, waiting up to `budget` for the others
  // (when the transport answers without frames). Callbacks run at once,
  // also for requests sent in this frame, and may send more requests of the
  // pool, which are waited for within the same budget. Returns how many of
  // the pool's requests are still unanswered.
  std::size_t FinishPending(const std::string& pool, std::chrono::milliseconds budget);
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
    std::string pool;
  };
  struct Shared {
    std::unordered_map<HttpRequestId, Pending> pending;
    // Answers the transport gave (from any thread) that were not delivered
    // yet; a quit can take them without waiting for the main thread's drain.
    std::mutex answersMutex;
    std::unordered_map<HttpRequestId, HttpResult> answers;
  };

  // The transport's answer, on the main thread: delivered unless a quit
  // delivered it already.
  static void DeliverAnswer(const std::weak_ptr<Shared>& shared, HttpRequestId id);
  static void Deliver(const std::weak_ptr<Shared>& shared, HttpRequestId id, HttpResult result, bool fromAbort);

  std::shared_ptr<HttpTransport> transport_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace engine

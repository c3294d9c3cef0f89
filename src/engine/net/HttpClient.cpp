#include "engine/net/HttpClient.h"

#include "engine/core/Runtime.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/routine/MainThread.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::atomic<HttpRequestId> g_nextId{0};

std::uint64_t CurrentFrame() { return Runtime::HasCurrent() ? Time::FrameCount() : 0; }

Routine AfterThisFrame(std::function<void()> work) {
  co_await NextFrame{};
  work();
}

std::unique_ptr<HttpClient>& ProcessClient() {
  static std::unique_ptr<HttpClient> client;
  return client;
}

}  // namespace

HttpClient::HttpClient(std::shared_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}

HttpClient::~HttpClient() {
  for (const auto& [id, pending] : shared_->pending) transport_->Cancel(id);
}

HttpRequestId HttpClient::Send(HttpRequest request, Callback callback) {
  const HttpRequestId id = ++g_nextId;
  shared_->pending.emplace(id, Pending{std::move(callback), CurrentFrame()});
  std::weak_ptr<Shared> shared = shared_;
  transport_->Start(id, request, [shared, id](HttpResult result) {
    MainThread::Post([shared, id, r = std::move(result)]() mutable { Deliver(shared, id, std::move(r), false); });
  });
  return id;
}

void HttpClient::Deliver(const std::weak_ptr<Shared>& weak, HttpRequestId id, HttpResult result, bool fromAbort) {
  const auto shared = weak.lock();
  if (!shared) return;
  const auto it = shared->pending.find(id);
  if (it == shared->pending.end() || (it->second.aborted && !fromAbort)) return;
  if (Runtime::HasCurrent() && CurrentFrame() <= it->second.sentInFrame) {
    // Sent earlier in this very frame: wait for the next one.
    MainThread::Post(AfterThisFrame([weak, id, r = std::move(result), fromAbort]() mutable {
      Deliver(weak, id, std::move(r), fromAbort);
    }));
    return;
  }
  Callback callback = std::move(it->second.callback);
  shared->pending.erase(it);
  if (callback) callback(result);
}

void HttpClient::Abort(HttpRequestId id) {
  const auto it = shared_->pending.find(id);
  if (it == shared_->pending.end() || it->second.aborted) return;
  it->second.aborted = true;
  transport_->Cancel(id);
  std::weak_ptr<Shared> shared = shared_;
  MainThread::Post([shared, id] {
    Deliver(shared, id, HttpResult::Failure(HttpOutcome::Aborted, "aborted"), true);
  });
}

void HttpClient::AbortAll() {
  std::vector<HttpRequestId> ids;
  for (const auto& [id, pending] : shared_->pending) ids.push_back(id);
  for (HttpRequestId id : ids) Abort(id);
}

void HttpClient::SetPoolLimit(const std::string& pool, int maxConnectionsPerHost) {
  transport_->SetPoolLimit(pool, maxConnectionsPerHost);
}

HttpClient& HttpClient::Instance() {
  if (!ProcessClient()) return UseTransport(std::make_shared<CurlHttpTransport>());
  return *ProcessClient();
}

HttpClient& HttpClient::UseTransport(std::shared_ptr<HttpTransport> transport) {
  ProcessClient() = std::make_unique<HttpClient>(std::move(transport));
  return *ProcessClient();
}

}  // namespace engine

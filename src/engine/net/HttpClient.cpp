/*
 * Sends requests through a transport and brings each answer to its callback on the main thread.
 * Send records the request as pending; the transport's completion, possibly on another thread,
 * stores the result under answersMutex and posts DeliverAnswer. Deliver then removes the pending
 * entry and calls the callback, unless the request was sent in the current frame. FinishPending
 * takes stored answers directly when the caller cannot wait for frames. Posted work holds the
 * shared state weakly, so it does nothing once the client is gone.
 */
#include "engine/net/HttpClient.h"

#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/routine/MainThread.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Shared by all clients, so ids stay distinct when one client replaces another. The first id is 1.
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

// Callbacks still pending are dropped, not called with an abort.
HttpClient::~HttpClient() {
  for (const auto& [id, pending] : shared_->pending) transport_->Cancel(id);
}

HttpRequestId HttpClient::Send(HttpRequest request, Callback callback) {
  const HttpRequestId id = ++g_nextId;
  // Must come before the transport's Start, which may answer before it returns. The completion
  // touches only answers, under the mutex; pending has no lock and belongs to the main thread.
  shared_->pending.emplace(id, Pending{std::move(callback), CurrentFrame(), false, request.pool});
  std::weak_ptr<Shared> shared = shared_;
  transport_->Start(id, request, [shared, id](HttpResult result) {
    if (const auto alive = shared.lock()) {
      std::lock_guard lock(alive->answersMutex);
      alive->answers.insert_or_assign(id, std::move(result));
    }
    MainThread::Post([shared, id] { DeliverAnswer(shared, id); });
  });
  return id;
}

void HttpClient::DeliverAnswer(const std::weak_ptr<Shared>& weak, HttpRequestId id) {
  const auto shared = weak.lock();
  if (!shared) return;
  std::optional<HttpResult> result;
  {
    std::lock_guard lock(shared->answersMutex);
    const auto it = shared->answers.find(id);
    // FinishPending may have taken the answer already; this posted call then has nothing left to
    // do.
    if (it == shared->answers.end()) return;
    result = std::move(it->second);
    shared->answers.erase(it);
  }
  // Called with the mutex released, because Deliver may lock it again to put the answer back.
  Deliver(weak, id, std::move(*result), false);
}

// Blocks the caller until the pool's requests are answered or the budget runs out, and returns how
// many are still unanswered. Aborted requests are neither waited for nor counted. Callbacks may
// run here even in the frame their request was sent. With a budget of 0 ms, answers already stored
// are still delivered before it returns.
std::size_t HttpClient::FinishPending(const std::string& pool, std::chrono::milliseconds budget) {
  const auto deadline = std::chrono::steady_clock::now() + budget;
  while (true) {
    std::vector<std::pair<HttpRequestId, HttpResult>> ready;
    std::size_t waiting = 0;
    {
      std::lock_guard lock(shared_->answersMutex);
      for (const auto& [id, pending] : shared_->pending) {
        if (pending.pool != pool || pending.aborted) continue;
        const auto answer = shared_->answers.find(id);
        if (answer == shared_->answers.end()) {
          ++waiting;
          continue;
        }
        ready.emplace_back(id, std::move(answer->second));
        shared_->answers.erase(answer);
      }
    }
    // The callbacks run after the lock is released and may change pending, so each entry is looked
    // up afresh.
    for (auto& [id, result] : ready) {
      const auto it = shared_->pending.find(id);
      if (it == shared_->pending.end()) continue;
      Callback callback = std::move(it->second.callback);
      shared_->pending.erase(it);
      if (callback) callback(result);
    }
    // A callback may have sent another request of the pool: look again.
    if (!ready.empty()) continue;
    // A transport whose answers need frames cannot make progress while this loop holds the main
    // thread, so waiting would be useless.
    if (waiting == 0 || !transport_->AnswersWithoutFrames() || std::chrono::steady_clock::now() >= deadline) {
      return waiting;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// A real answer that comes after an abort is dropped here, so the callback hears only of the
// abort. For a request sent in frame 120, an answer in 120 is put off and one in 121 goes through.
void HttpClient::Deliver(const std::weak_ptr<Shared>& weak, HttpRequestId id, HttpResult result, bool fromAbort) {
  const auto shared = weak.lock();
  if (!shared) return;
  const auto it = shared->pending.find(id);
  if (it == shared->pending.end() || (it->second.aborted && !fromAbort)) return;
  if (Runtime::HasCurrent() && CurrentFrame() <= it->second.sentInFrame) {
    // Sent earlier in this very frame: wait for the next one. An answer goes
    // back with the others, where a quit in this frame still finds it.
    if (fromAbort) {
      MainThread::Post(AfterThisFrame([weak, id, r = std::move(result)]() mutable { Deliver(weak, id, std::move(r), true); }));
    } else {
      {
        std::lock_guard lock(shared->answersMutex);
        shared->answers.insert_or_assign(id, std::move(result));
      }
      MainThread::Post(AfterThisFrame([weak, id] { DeliverAnswer(weak, id); }));
    }
    return;
  }
  // The entry is removed before the callback runs, so the callback may send or abort requests, and
  // a second delivery of the same id finds nothing.
  Callback callback = std::move(it->second.callback);
  shared->pending.erase(it);
  if (callback) callback(result);
}

// The callback gets its Aborted result from posted work, not from inside this call. The flag is
// set before Cancel, so the transport's own answer to the cancel is ignored. An unknown or already
// aborted id does nothing.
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
  // The ids are copied so that no iterator into pending is held while Abort runs.
  for (const auto& [id, pending] : shared_->pending) ids.push_back(id);
  for (HttpRequestId id : ids) Abort(id);
}

void HttpClient::SetPoolLimit(const std::string& pool, int maxConnectionsPerHost) {
  transport_->SetPoolLimit(pool, maxConnectionsPerHost);
}

// Makes the libcurl transport only if no other was set by the first use.
HttpClient& HttpClient::Instance() {
  if (!ProcessClient()) return UseTransport(std::make_shared<CurlHttpTransport>());
  return *ProcessClient();
}

// Replacing the client destroys the old one, which cancels its requests and leaves references from
// earlier Instance calls dangling.
HttpClient& HttpClient::UseTransport(std::shared_ptr<HttpTransport> transport) {
  ProcessClient() = std::make_unique<HttpClient>(std::move(transport));
  return *ProcessClient();
}

}  // namespace engine

/*
 * Answers requests from a script instead of the network. Start records the request, picks its
 * answer and puts the id in the open set; a routine then waits the frames and calls the completion
 * only if the id is still there. Cancel merely takes the id out, so a cancelled request's
 * completion is not called.
 */
#include "engine/net/FakeHttpTransport.h"

#include "engine/core/Runtime.h"
#include "engine/routine/MainThread.h"
#include "engine/routine/Routine.h"

namespace engine {
namespace {

// The weak pointer lets a routine outlive the transport and then end quietly. Erasing the id both
// checks for a cancel and marks the request answered.
Routine AnswerLater(std::weak_ptr<std::set<HttpRequestId>> open, HttpRequestId id, int frames, HttpResult result,
                    HttpTransport::Completion done) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  const auto set = open.lock();
  if (!set || set->erase(id) == 0) co_return;
  done(std::move(result));
}

}  // namespace

void FakeHttpTransport::Script(std::string urlPrefix, Answer answer, std::optional<HttpMethod> method) {
  script_.push_back({std::move(urlPrefix), method, std::move(answer)});
}

void FakeHttpTransport::Script(std::string urlPrefix, HttpResult result, int delayFrames) {
  Script(std::move(urlPrefix), Answer{std::move(result), delayFrames});
}

void FakeHttpTransport::Start(HttpRequestId id, const HttpRequest& request, Completion done) {
  requests_.push_back(request);
  // The fallback is copied and serves again, while a scripted answer is used up below. The first
  // entry in queue order that fits wins, not the longest prefix, and an entry without a method
  // fits both kinds.
  Answer answer = fallback_.value_or(
      Answer{HttpResult::Failure(HttpOutcome::TransportError, "no scripted answer for " + request.url), 1});
  for (auto it = script_.begin(); it != script_.end(); ++it) {
    if (request.url.starts_with(it->urlPrefix) && (!it->method || *it->method == request.method)) {
      answer = std::move(it->answer);
      script_.erase(it);
      break;
    }
  }
  if (request.maxBodyBytes > 0 && answer.result.body.size() > request.maxBodyBytes) {
    answer.result = HttpResult::Failure(HttpOutcome::TransportError, "the body is larger than the request takes");
  }
  open_->insert(id);
  // The id stays open, so OpenCount goes on counting the request until it is cancelled.
  if (answer.delayFrames < 0) return;
  // Without a runtime there are no frames to wait for, so the completion runs inside Start,
  // whatever the delay. A caller must have its own records ready before calling Start.
  if (!Runtime::HasCurrent()) {
    open_->erase(id);
    done(std::move(answer.result));
    return;
  }
  MainThread::Post(AnswerLater(open_, id, answer.delayFrames, std::move(answer.result), std::move(done)));
}

void FakeHttpTransport::Cancel(HttpRequestId id) { open_->erase(id); }

void FakeHttpTransport::SetPoolLimit(const std::string& pool, int maxConnectionsPerHost) {
  poolLimits_[pool] = maxConnectionsPerHost;
}

std::optional<int> FakeHttpTransport::PoolLimit(const std::string& pool) const {
  const auto it = poolLimits_.find(pool);
  if (it == poolLimits_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine

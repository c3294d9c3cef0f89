#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

// A scripted transport for tests: answers, failures and time-outs are
// queued per address prefix and come after a number of frames. Every request
// is recorded, so tests can check what the game sent. Main thread only.
class FakeHttpTransport : public HttpTransport {
 public:
  struct Answer {
    HttpResult result;
    // Frames the answer takes, counted from the first frame after the
    // request; the callback follows at the next drain. Negative: it never
    // comes (until the request is aborted).
    int delayFrames = 1;
  };

  // The next request to an address starting with `urlPrefix` gets this
  // answer; answers for one prefix are used in the order they were queued.
  void Script(std::string urlPrefix, Answer answer, std::optional<HttpMethod> method = std::nullopt);
  void Script(std::string urlPrefix, HttpResult result, int delayFrames = 1);
  // What requests without a scripted answer get; by default a transport
  // error naming the address.
  void SetFallback(Answer answer) { fallback_ = std::move(answer); }

  void Start(HttpRequestId id, const HttpRequest& request, Completion done) override;
  void Cancel(HttpRequestId id) override;
  void SetPoolLimit(const std::string& pool, int maxConnectionsPerHost) override;
  // Its answers come with frames only.
  bool AnswersWithoutFrames() const override { return false; }

  const std::vector<HttpRequest>& Requests() const { return requests_; }
  std::optional<int> PoolLimit(const std::string& pool) const;
  // Started requests that have not been answered or cancelled.
  std::size_t OpenCount() const { return open_->size(); }

 private:
  struct Scripted {
    std::string urlPrefix;
    std::optional<HttpMethod> method;
    Answer answer;
  };

  std::vector<Scripted> script_;
  std::optional<Answer> fallback_;
  std::vector<HttpRequest> requests_;
  std::map<std::string, int> poolLimits_;
  std::shared_ptr<std::set<HttpRequestId>> open_ = std::make_shared<std::set<HttpRequestId>>();
};

}  // namespace engine

/*
 * Records each share request, takes its result from the installed answerer or a fixed error, and
 * delivers it through a main-thread routine. The answerer and the request list are function-local
 * statics shared by all callers, so both persist from one share to the next.
 */
#include "online/FacebookShareLink.h"

#include "engine/routine/MainThread.h"

namespace {

FacebookShareLink::Answerer& CurrentAnswerer() {
  static FacebookShareLink::Answerer answerer;
  return answerer;
}

// Takes its parameters by value: the routine is suspended across a frame, when ShareLink's own
// variables are gone.
engine::Routine Answer(FacebookShareLink::Result result, FacebookShareLink::Callback callback) {
  co_await engine::NextFrame{};
  if (callback) callback(result);
}

}  // namespace

void FacebookShareLink::ShareLink(const std::string& contentUrl, const std::string& contentTitle,
                                  const std::string& contentDescription, const std::string& photoUrl,
                                  Callback callback) {
  const Request request{contentUrl, contentTitle, contentDescription, photoUrl};
  // Recorded before the answer is decided, so the list also holds requests that fail.
  Posted().push_back(request);
  Result result;
  if (CurrentAnswerer()) {
    result = CurrentAnswerer()(request);
  } else {
    result.error = "sharing is not available in this build";
  }
  engine::MainThread::Post(Answer(std::move(result), std::move(callback)));
}

void FacebookShareLink::SetAnswerer(Answerer answerer) { CurrentAnswerer() = std::move(answerer); }

std::vector<FacebookShareLink::Request>& FacebookShareLink::Posted() {
  static std::vector<Request> posted;
  return posted;
}

/*
 * Builds and reads results. The two factories fill opposite halves: an answer leaves error empty,
 * while a failure leaves status at 0 and the headers and body empty, so code must look at the
 * outcome before the other fields.
 */
#include "engine/net/HttpResult.h"

#include <strings.h>

namespace engine {

const char* HttpOutcomeName(HttpOutcome outcome) {
  switch (outcome) {
    case HttpOutcome::Finished: return "finished";
    case HttpOutcome::TransportError: return "transport error";
    case HttpOutcome::Aborted: return "aborted";
    case HttpOutcome::ConnectTimeout: return "connect time-out";
    case HttpOutcome::ProcessingTimeout: return "processing time-out";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "unknown";
}

std::optional<std::string> HttpResult::Header(std::string_view name) const {
  for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
    // strncasecmp looks at no more than the given count, so without the size test "Content" would
    // match "Content-Length".
    if (it->first.size() == name.size() && ::strncasecmp(it->first.data(), name.data(), name.size()) == 0) {
      return it->second;
    }
  }
  return std::nullopt;
}

HttpResult HttpResult::Answer(int status, std::string reason, std::string body, HttpHeaders headers) {
  HttpResult result;
  result.outcome = HttpOutcome::Finished;
  result.status = status;
  result.reason = std::move(reason);
  result.body = std::move(body);
  result.headers = std::move(headers);
  return result;
}

HttpResult HttpResult::Failure(HttpOutcome outcome, std::string error) {
  HttpResult result;
  result.outcome = outcome;
  result.error = std::move(error);
  return result;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace engine {

enum class HttpOutcome {
  Finished,           // an answer came: status, reason, headers and body are set
  TransportError,     // no answer (refused, DNS, TLS, protocol); error says why
  Aborted,            // the game aborted it
  ConnectTimeout,     // no connection within the connect time-out
  ProcessingTimeout,  // connected, but no whole answer within the total time-out
};

const char* HttpOutcomeName(HttpOutcome outcome);

// What became of a request. A finished request may still carry an error
// status (404, 500): the outcome says only that the server answered.
struct HttpResult {
  HttpOutcome outcome = HttpOutcome::TransportError;
  int status = 0;
  // The reason phrase of the status line ("OK", "Not Found"); "" for HTTP/2,
  // which has none.
  std::string reason;
  HttpHeaders headers;
  std::string body;
  std::string error;

  bool Finished() const { return outcome == HttpOutcome::Finished; }
  // Finished with a 2xx status.
  bool Succeeded() const { return Finished() && status >= 200 && status < 300; }
  // The last header of that name, compared without case.
  std::optional<std::string> Header(std::string_view name) const;

  static HttpResult Answer(int status, std::string reason, std::string body = {}, HttpHeaders headers = {});
  static HttpResult Failure(HttpOutcome outcome, std::string error);
};

}  // namespace engine

/*
 * Completes each request inside Start itself, so nothing is ever in flight for Cancel or a pool
 * limit to act on.
 */
#include "engine/net/OfflineHttpTransport.h"

namespace engine {

void OfflineHttpTransport::Start(HttpRequestId /*id*/, const HttpRequest& /*request*/, Completion done) {
  done(HttpResult::Failure(HttpOutcome::TransportError, kError));
}

void OfflineHttpTransport::Cancel(HttpRequestId /*id*/) {}

void OfflineHttpTransport::SetPoolLimit(const std::string& /*pool*/, int /*maxConnectionsPerHost*/) {}

}  // namespace engine

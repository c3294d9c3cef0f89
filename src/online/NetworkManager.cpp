#include "online/NetworkManager.h"

#include <vector>

#include "engine/host/Application.h"
#include "engine/net/HttpClient.h"
#include "foundation/AppConfig.h"

namespace OrvoNetwork {
namespace {

bool IsSuccess(const engine::HttpResult& result) {
  return result.Finished() && ((result.status >= 200 && result.status < 300) || result.status == 304);
}

NetworkError ErrorOf(const engine::HttpResult& result) {
  switch (result.outcome) {
    case engine::HttpOutcome::Finished:
      return {ErrorState::Unknown, result.status, result.reason};
    case engine::HttpOutcome::TransportError:
      return {ErrorState::Error, 0,
              "Request Finished with Error! " + (result.error.empty() ? std::string("No Exception") : result.error)};
    case engine::HttpOutcome::Aborted:
      return {ErrorState::Aborted, 0, "Request Aborted!"};
    case engine::HttpOutcome::ConnectTimeout:
      return {ErrorState::ConnectionTimedOut, 0, "Connection Timed Out!"};
    case engine::HttpOutcome::ProcessingTimeout:
      return {ErrorState::TimedOut, 0, "Processing the request Timed Out!"};
  }
  return {ErrorState::Unknown, 0, ""};
}

}  // namespace

NetworkManager::NetworkManager() { engine::HttpClient::Instance().SetPoolLimit(kPool, kMaxConnectionsPerServer); }

engine::HttpHeaders NetworkManager::Headers() {
  return {{"Content-Type", "application/json"},
          {"Client-Name", AppConfig::ClientName()},
          {"Client-Version", engine::Application::Version()}};
}

void NetworkManager::Get(const std::string& url, Success onSuccess, Failure onFail) {
  const std::string tag = std::to_string(++lastRequestId);
  engine::HttpRequest request = engine::HttpRequest::Get(url, Headers());
  request.connectTimeoutSeconds = kConnectTimeoutSeconds;
  request.totalTimeoutSeconds = kRequestTimeoutSeconds;
  request.pool = kPool;
  const engine::HttpRequestId id = engine::HttpClient::Instance().Send(
      std::move(request), [this, tag, onSuccess = std::move(onSuccess),
                           onFail = std::move(onFail)](const engine::HttpResult& result) {
        requests.erase(tag);
        if (IsSuccess(result)) {
          if (onSuccess) onSuccess(result.body);
        } else if (onFail) {
          onFail(ErrorOf(result));
        }
      });
  requests[tag] = id;
}

void NetworkManager::AbortAll() {
  std::vector<engine::HttpRequestId> pending;
  for (const auto& [tag, id] : requests) pending.push_back(id);
  for (const engine::HttpRequestId id : pending) engine::HttpClient::Instance().Abort(id);
}

}  // namespace OrvoNetwork

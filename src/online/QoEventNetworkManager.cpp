/*
 * Posts analytics bodies as JSON through a connection pool of their own and reports each outcome
 * to one of two callbacks. A post gets a text id, under which the HTTP client's numeric id is kept
 * until the result arrives.
 */
#include "online/QoEventNetworkManager.h"

#include <memory>
#include <mutex>

#include "engine/net/HttpClient.h"
#include "online/NetworkManager.h"
#include "online/QoEventDateTime.h"

namespace QoEventSystem {

QoEventNetworkManager& QoEventNetworkManager::Instance() {
  static std::once_flag created;
  static QoEventNetworkManager* instance = nullptr;
  std::call_once(created, [] { instance = new QoEventNetworkManager(); });
  return *instance;
}

QoEventNetworkManager::QoEventNetworkManager() {
  engine::HttpClient::Instance().SetPoolLimit(kPool, MaxConnectionPerServer);
}

// Example: a finished answer with status 404, reason "Not Found" and body "x" gives the text "Not
// Found:x"; a result that never finished takes the shared mapping.
OrvoNetwork::NetworkError QoEventNetworkManager::ErrorOf(const engine::HttpResult& result) {
  // Only an answer with another status differs from the backend's mapping:
  // the analytics texts carry the answer's body.
  if (result.Finished()) return {OrvoNetwork::ErrorState::Error, result.status, result.reason + ":" + result.body};
  return OrvoNetwork::NetworkManager::ErrorOf(result);
}

std::string QoEventNetworkManager::Post(const std::string& address, const std::string& body, Success onSuccess,
                                        Failure onFail) {
  const std::string id = "postid_" + QoEventDateTime::Now() + "_" + std::to_string(++lastCounter);
  engine::HttpRequest request =
      engine::HttpRequest::PostText(address, body, {{"Content-Type", "application/json"}});
  request.pool = kPool;
  request.connectTimeoutSeconds = ConnectionTimeout;
  request.totalTimeoutSeconds = RequestTimeout;
  // The callback is built before Send returns the numeric id, so both sides share this cell, which
  // is filled in right after the call.
  auto sentId = std::make_shared<std::uint64_t>(0);
  const std::uint64_t httpId = engine::HttpClient::Instance().Send(
      std::move(request), [this, id, sentId, onSuccess = std::move(onSuccess),
                           onFail = std::move(onFail)](const engine::HttpResult& result) {
        // Only this request's own entry goes.
        if (const auto it = pending.find(id); it != pending.end() && it->second == *sentId) pending.erase(it);
        // The entry is already gone when the callbacks run, so PendingCount no longer counts this
        // post. Either callback may be empty.
        if (result.Succeeded()) {
          if (onSuccess) onSuccess(result.body);
        } else if (onFail) {
          onFail(ErrorOf(result));
        }
      });
  *sentId = httpId;
  pending[id] = httpId;
  return id;
}

}  // namespace QoEventSystem

/*
 * Sends backend requests through the shared HTTP client and keeps a table from each sent request's
 * tag to the client's id. Post and Get build the request, and Send adds headers, timeouts and
 * pool, then records the id. When the client reports back, the entry is removed and the result
 * goes to one of the two callbacks. Refuse draws its tag from the same counter but sends nothing.
 */
#include "online/NetworkManager.h"

#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/routine/MainThread.h"
#include "online/APIInfo.h"

namespace OrvoNetwork {
namespace {

// Both parameters are taken by value because the coroutine runs on after Refuse has returned.
engine::Routine FailNextFrame(NetworkError error, NetworkManager::Failure onFail) {
  co_await engine::NextFrame{};
  if (onFail) onFail(error);
}

}  // namespace

bool NetworkManager::IsSuccess(const engine::HttpResult& result) {
  // A finished exchange is not enough: status 204 or 304 succeeds, while 302 or 404 goes to the
  // failure callback.
  return result.Finished() && ((result.status >= 200 && result.status < 300) || result.status == 304);
}

NetworkError NetworkManager::ErrorOf(const engine::HttpResult& result) {
  switch (result.outcome) {
    case engine::HttpOutcome::Finished:
      // An answer arrived but its status was not accepted, so a 404 keeps code 404 and its reason
      // text. The other outcomes report code 0.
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

NetworkManager::NetworkManager() {
  // The limit applies by pool name, so Send must put its requests in this same pool.
  engine::HttpClient::Instance().SetPoolLimit(kPool, APIInfo::MaxConnectionPerServer);
}

std::string NetworkManager::Post(const std::string& uri, const std::string& body, Success onSuccess,
                                 Failure onFail) {
  return Send(engine::HttpRequest::PostText(uri, body), std::move(onSuccess), std::move(onFail));
}

std::string NetworkManager::Get(const std::string& uri, Success onSuccess, Failure onFail) {
  return Send(engine::HttpRequest::Get(uri), std::move(onSuccess), std::move(onFail));
}

std::string NetworkManager::Refuse(const std::string& why, Failure onFail) {
  const std::string tag = std::to_string(++lastRequestId);
  // The tag is not entered in httpRequests: PendingCount leaves it out and AbortRequest cannot
  // stop its failure.
  engine::MainThread::Post(FailNextFrame({ErrorState::Error, 0, "Request Finished with Error! " + why}, std::move(onFail)));
  return tag;
}

std::string NetworkManager::Send(engine::HttpRequest request, Success onSuccess, Failure onFail) {
  const std::string tag = std::to_string(++lastRequestId);
  // Headers are copied at send time, so a later ConfigHTTPHeader does not change a request already
  // under way.
  for (const auto& [name, value] : httpHeaders) request.headers.emplace_back(name, value);
  request.connectTimeoutSeconds = APIInfo::ConnectionTimeoutSeconds;
  request.totalTimeoutSeconds = APIInfo::RequestTimeoutSeconds;
  request.pool = kPool;
  // The id is known only once Send returns; the callback never runs inside it.
  auto sentId = std::make_shared<engine::HttpRequestId>(0);
  const engine::HttpRequestId id = engine::HttpClient::Instance().Send(
      std::move(request), [this, tag, sentId, onSuccess = std::move(onSuccess),
                           onFail = std::move(onFail)](const engine::HttpResult& result) {
        // Removal comes before the callbacks, so one that sends again or reads PendingCount no
        // longer finds this request. After an abort the entry is already gone and this does
        // nothing.
        RemoveRequest(tag, *sentId);
        if (IsSuccess(result)) {
          if (onSuccess) onSuccess(result.body);
        } else if (onFail) {
          onFail(ErrorOf(result));
        }
      });
  *sentId = id;
  AddRequest(tag, id);
  return tag;
}

void NetworkManager::AddRequest(const std::string& tag, engine::HttpRequestId id) {
  if (const auto known = httpRequests.find(tag); known != httpRequests.end()) {
    engine::HttpClient::Instance().Abort(known->second);
    httpRequests.erase(known);
  }
  httpRequests[tag] = id;
}

void NetworkManager::RemoveRequest(const std::string& tag, engine::HttpRequestId id) {
  const auto it = httpRequests.find(tag);
  // The id must match too, so a late result cannot remove a newer request stored under the same
  // tag.
  if (it != httpRequests.end() && it->second == id) httpRequests.erase(it);
}

void NetworkManager::ConfigHTTPHeader(std::optional<HeaderMap> headers) {
  // An empty map is a value and clears the headers; only nullopt leaves them as they are.
  if (headers) httpHeaders = std::move(*headers);
}

void NetworkManager::AbortRequest(const std::string& tag) {
  const auto it = httpRequests.find(tag);
  if (it == httpRequests.end()) return;
  // The id is copied first because erase invalidates the iterator.
  const engine::HttpRequestId id = it->second;
  httpRequests.erase(it);
  engine::HttpClient::Instance().Abort(id);
}

void NetworkManager::AbortAll() {
  // The ids are copied and the table emptied before the first Abort, so the loop does not depend
  // on the map staying unchanged meanwhile.
  std::vector<engine::HttpRequestId> pending;
  for (const auto& [tag, id] : httpRequests) pending.push_back(id);
  httpRequests.clear();
  for (const engine::HttpRequestId id : pending) engine::HttpClient::Instance().Abort(id);
}

}  // namespace OrvoNetwork

#pragma once

#include <string>

#include "online/APIOperation.h"
#include "online/ApiCatalogue.h"
#include "online/UrlEncoding.h"

namespace OrvoNetwork {

// The one-event query: the stored user id in the path and the event in the
// query, both percent-encoded.
class SpecificEventOperation : public APIOperation {
 public:
  SpecificEventOperation() { method = ApiCatalogue::Row(ApiOperationId::QuerySpecificEvent).method; }
  void SetEventId(const std::string& eventId) {
    route = ApiCatalogue::RouteWithUserId(ApiOperationId::QuerySpecificEvent) +
            "?event_id=" + UrlEncoding::Component(eventId);
  }
};

// Another player's record in one event: that player's id in the path and
// again in the query, with the event.
class QueryUserInfoOperation : public APIOperation {
 public:
  QueryUserInfoOperation() { method = ApiCatalogue::Row(ApiOperationId::QueryUserInfo).method; }
  void UpdateRoute(const std::string& userId, const std::string& eventId) {
    const std::string user = UrlEncoding::Component(userId);
    route = std::string(ApiCatalogue::Row(ApiOperationId::QueryUserInfo).route) + user +
            "?event_id=" + UrlEncoding::Component(eventId) + "&specific_user_id=" + user;
  }
};

}  // namespace OrvoNetwork

#pragma once

#include <span>
#include <string>

#include "online/ApiOperationId.h"

namespace OrvoNetwork {

// What an operation needs before it sends anything; without it the facade
// returns at once and calls no callback.
enum class ApiPrecondition { None, UserId, UserIdAndEventId, QueriedIdAndEventId };

// One backend operation: its facade method, HTTP method, the route below the
// base address (the id that ends it is added when the request is built) and
// its precondition.
struct ApiCatalogueRow {
  ApiOperationId id;
  const char* clientMethod;
  const char* method;
  const char* route;
  ApiPrecondition precondition;
};

// Every backend operation of the client in one table.
class ApiCatalogue {
 public:
  static std::span<const ApiCatalogueRow> Rows();
  static const ApiCatalogueRow& Row(ApiOperationId id);
  // The route of the row followed by the stored user id, percent-encoded
  // (nothing when none is stored).
  static std::string RouteWithUserId(ApiOperationId id);
  // Whether the stored user id is there when the row needs one.
  static bool UserIdPreconditionHolds(ApiOperationId id);
};

}  // namespace OrvoNetwork

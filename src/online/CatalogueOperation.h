#pragma once

#include "online/APIOperation.h"
#include "online/ApiCatalogue.h"

namespace OrvoNetwork {

// An operation as its catalogue row gives it: the row's method, and its
// route followed by the stored user id as it is when the request is made.
template <ApiOperationId Id>
class CatalogueOperation : public APIOperation {
 public:
  CatalogueOperation() {
    method = ApiCatalogue::Row(Id).method;
    route = ApiCatalogue::RouteWithUserId(Id);
  }
};

}  // namespace OrvoNetwork

#pragma once

#include <string>

namespace OrvoNetwork {

// What a backend request asks for: the route below the base address (with
// its query) and the HTTP method text. Only "POST" exactly posts; any other
// text, "post" included, is sent as a GET.
class APIOperation {
 public:
  virtual ~APIOperation() = default;

  virtual std::string Route() const { return route; }
  virtual void SetRoute(const std::string& value) { route = value; }

  std::string route;
  std::string method;
};

}  // namespace OrvoNetwork

#pragma once

#include <string>
#include <string_view>

namespace OrvoNetwork {

// Percent-encoding of a value placed in a URL path segment or query: every
// byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) becomes %XX, so no id
// can change which route or query a request names.
class UrlEncoding {
 public:
  static std::string Component(std::string_view value);
};

}  // namespace OrvoNetwork

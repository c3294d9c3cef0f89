#pragma once

#include <string>

namespace OrvoNetwork {

// Social profile pictures: the one place that builds their addresses, for
// the whole client (sign-in, binding, the picture cache).
class GraphPicture {
 public:
  // The large profile picture of a social id: graph host + "/<id>/picture?type=large".
  static std::string LargeUrl(const std::string& socialId);
};

}  // namespace OrvoNetwork

#pragma once

#include <optional>
#include <string>

#include "HttpServer.h"

namespace stub_backend {

// Profile pictures as the social network's picture host serves them:
// GET "/<id>/picture?type=large" answers a small PNG made from the id (a
// coloured disc on its own background), the same for the same id, so a run
// against the stub shows a picture for every board player and bound account.
class StubPictures {
 public:
  static constexpr int kSide = 96;

  // The id of a picture path ("/1042/picture" -> "1042"); nothing for other paths.
  static std::optional<std::string> IdOfPath(const std::string& path);
  static HttpResponseOut Answer(const HttpRequestIn& request, const std::string& id);
  static std::string PngOf(const std::string& id);
  // The picture address of an id on the stub at `host`.
  static std::string UrlOf(const std::string& host, const std::string& id);
};

}  // namespace stub_backend

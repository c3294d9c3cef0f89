/*
 * Draws profile pictures from ids, so no image has to be stored. IdOfPath picks the id out of a
 * request path, Answer checks method and query, and PngOf draws and encodes the picture. UrlOf
 * builds addresses that IdOfPath accepts, so the two have to change together.
 */
#include "StubPictures.h"

#include <cstdint>
#include <vector>

#include "engine/crypto/Md5.h"
#include "engine/resource/PictureFile.h"

namespace stub_backend {

std::optional<std::string> StubPictures::IdOfPath(const std::string& path) {
  constexpr std::string_view kSuffix = "/picture";
  // The extra 1 is the leading slash, so at least one character of id must remain: "/a/picture"
  // passes, "/picture" does not.
  if (path.size() <= kSuffix.size() + 1 || path[0] != '/' || !path.ends_with(kSuffix)) return std::nullopt;
  const std::string id = path.substr(1, path.size() - kSuffix.size() - 1);
  if (id.empty() || id.find('/') != std::string::npos) return std::nullopt;
  return id;
}

HttpResponseOut StubPictures::Answer(const HttpRequestIn& request, const std::string& id) {
  if (request.method != "GET") return HttpServer::Error(405, request.path + " takes GET, not " + request.method);
  if (request.QueryValue("type") != "large") return HttpServer::Error(400, "only type=large is served");
  HttpResponseOut response{200, PngOf(id)};
  response.contentType = "image/png";
  return response;
}

std::string StubPictures::PngOf(const std::string& id) {
  const engine::Md5::Digest digest = engine::Md5::Raw(id);
  // Each background channel lies between 60 and 179.
  const std::uint8_t back[3] = {static_cast<std::uint8_t>(60 + digest[0] % 120), static_cast<std::uint8_t>(60 + digest[1] % 120),
                                static_cast<std::uint8_t>(60 + digest[2] % 120)};
  // A background of 60 gives 235 and one of 179 gives 196, so the figure is lighter than its
  // background in each channel.
  const std::uint8_t disc[3] = {static_cast<std::uint8_t>(255 - back[0] / 3), static_cast<std::uint8_t>(255 - back[1] / 3),
                                static_cast<std::uint8_t>(255 - back[2] / 3)};
  // The buffer is filled with 255 and the loop writes just three channels, so the alpha stays
  // opaque.
  engine::Picture picture{kSide, kSide, std::vector<std::uint8_t>(static_cast<std::size_t>(kSide * kSide * 4), 255)};
  const double centre = (kSide - 1) / 2.0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // A head over shoulders, in the disc's colour.
      const double head = (x - centre) * (x - centre) + (y - kSide * 0.38) * (y - kSide * 0.38);
      // Dividing the horizontal distance by 1.6 makes the shoulders wider than a circle.
      const double body = (x - centre) * (x - centre) / 1.6 + (y - kSide * 0.95) * (y - kSide * 0.95);
      const bool inside = head < kSide * kSide * 0.04 || body < kSide * kSide * 0.12;
      std::uint8_t* pixel = &picture.rgba[static_cast<std::size_t>((y * kSide + x) * 4)];
      for (int c = 0; c < 3; ++c) pixel[c] = inside ? disc[c] : back[c];
    }
  }
  std::string error;
  return engine::PictureFile::EncodePng(picture, error);
}

std::string StubPictures::UrlOf(const std::string& host, const std::string& id) {
  return "http://" + host + "/" + id + "/picture?type=large";
}

}  // namespace stub_backend

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The first line of an HTTP answer: "HTTP/1.1 404 Not Found", or
// "HTTP/2 200" (HTTP/2 has no reason phrase).
struct HttpStatusLine {
  std::string version;
  int status = 0;
  std::string reason;

  // nullopt for a line that is not a status line; line ends are ignored.
  static std::optional<HttpStatusLine> Parse(std::string_view line);
};

}  // namespace engine

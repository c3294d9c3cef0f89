/*
 * Splits the first line of an answer from left to right on views of the caller's text, copying
 * only version and reason. Each failed check returns nullopt, so a caller gets a whole status line
 * or none.
 */
#include "engine/net/HttpStatusLine.h"

#include <charconv>

namespace engine {

std::optional<HttpStatusLine> HttpStatusLine::Parse(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (!line.starts_with("HTTP/")) return std::nullopt;
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  HttpStatusLine parsed;
  parsed.version = std::string(line.substr(5, space - 5));
  std::string_view rest = line.substr(space + 1);
  const std::string_view code = rest.substr(0, 3);
  const auto result = std::from_chars(code.data(), code.data() + code.size(), parsed.status);
  // The size test also guards remove_prefix(3) below, which needs three characters: a code of "20"
  // stops here.
  if (code.size() != 3 || result.ec != std::errc() || result.ptr != code.data() + 3) return std::nullopt;
  rest.remove_prefix(3);
  // Refuses longer codes: "2000" reads as 200 with "0" left over.
  if (!rest.empty() && rest.front() != ' ') return std::nullopt;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  parsed.reason = std::string(rest);
  return parsed;
}

}  // namespace engine

/*
 * Decides from the text alone whether a URL points at this machine, without resolving names.
 * IsLoopback cuts the URL down step by step, scheme, then authority, then host and port, and
 * refuses at the first part that doesn't fit. Normalised relies on that verdict before it touches
 * the text.
 */
#include "engine/net/LoopbackUrl.h"

#include <charconv>

namespace engine {
namespace {

bool IsLoopbackIpv4(std::string_view host) {
  int parts = 0;
  int first = -1;
  while (!host.empty()) {
    const std::size_t dot = host.find('.');
    const std::string_view part = host.substr(0, dot);
    if (part.empty() || part.size() > 3) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size() || value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
    // A dot after the last part leaves nothing to read; without this test the loop would end
    // normally and four parts with a trailing dot would pass.
    if (host.empty()) return false;
  }
  return parts == 4 && first == 127;
}

bool IsPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  int value = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  return error == std::errc() && end == port.data() + port.size() && value > 0 && value <= 65535;
}

}  // namespace

bool LoopbackUrl::IsLoopback(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else {
    return false;
  }
  // With none of these characters find_first_of gives npos, and substr then takes the whole rest.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  std::string_view port;
  // The colons inside the brackets separate no port, so this form is split at ']' and never
  // reaches the search for ':' below.
  if (host.starts_with("[")) {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    const std::string_view after = host.substr(close + 1);
    host = host.substr(0, close + 1);
    if (!after.empty()) {
      if (!after.starts_with(":")) return false;
      port = after.substr(1);
      if (!IsPort(port)) return false;
    }
    return host == "[::1]";
  }
  if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
    if (!IsPort(port)) return false;
  }
  return host == "localhost" || IsLoopbackIpv4(host);
}

std::optional<std::string> LoopbackUrl::Normalised(std::string_view url) {
  if (!IsLoopback(url)) return std::nullopt;
  std::string text(url);
  while (text.ends_with('/')) text.pop_back();
  return text;
}

}  // namespace engine

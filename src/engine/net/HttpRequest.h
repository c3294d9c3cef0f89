#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpRequestId = std::uint64_t;

enum class HttpMethod { Get, Post };

// One request as the game describes it. Time-outs are in seconds; 0 means
// no limit of our own. Requests of one pool share its connection limit.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders headers;
  // The POST body: the bytes as they are, UTF-8 text or binary.
  std::string body;
  double connectTimeoutSeconds = 10.0;
  double totalTimeoutSeconds = 30.0;
  std::string pool;
  // Off: a redirect answer is the answer (for addresses that must not lead
  // elsewhere).
  bool followRedirects = true;
  // A body growing past this many bytes ends the request as a transport
  // error; 0 takes any size.
  std::size_t maxBodyBytes = 0;

  static HttpRequest Get(std::string url, HttpHeaders headers = {});
  static HttpRequest PostText(std::string url, std::string_view text, HttpHeaders headers = {});
  static HttpRequest PostBytes(std::string url, std::span<const std::uint8_t> bytes, HttpHeaders headers = {});
};

}  // namespace engine

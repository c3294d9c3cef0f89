/*
 * Builds requests in layers: the byte form goes through the text form and that through Get, so the
 * defaults for time-outs, pool and redirects hold for all three.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url, HttpHeaders headers) {
  HttpRequest request;
  request.url = std::move(url);
  request.headers = std::move(headers);
  return request;
}

HttpRequest HttpRequest::PostText(std::string url, std::string_view text, HttpHeaders headers) {
  HttpRequest request = Get(std::move(url), std::move(headers));
  request.method = HttpMethod::Post;
  request.body = std::string(text);
  return request;
}

HttpRequest HttpRequest::PostBytes(std::string url, std::span<const std::uint8_t> bytes, HttpHeaders headers) {
  // The length travels with the pointer, so zero bytes inside the body survive.
  return PostText(std::move(url), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                  std::move(headers));
}

}  // namespace engine

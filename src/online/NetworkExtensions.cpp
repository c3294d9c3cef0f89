/*
 * Hashes a request body together with the hash of a salt and makes the result the query of the
 * URL.
 */
#include "online/NetworkExtensions.h"

#include "engine/crypto/Md5.h"
#include "online/BackendSettings.h"

namespace OrvoNetwork {

std::optional<std::string> NetworkExtensions::Encrpt(const std::string& url, const std::string& body) {
  const std::optional<std::string> accesskey = MD5EncrptWithSand(body);
  if (!accesskey) return std::nullopt;
  // Without "?" or "#" the search gives npos and substr keeps the whole URL; "/a?b=1#c" becomes
  // "/a?accesskey=...".
  return url.substr(0, url.find_first_of("?#")) + "?accesskey=" + *accesskey;
}

std::optional<std::string> NetworkExtensions::MD5EncrptWithSand(const std::string& body) {
  const std::optional<std::string>& salt = BackendSettings::SigningSalt();
  if (!salt) return std::nullopt;
  return MD5EncrptWithSand(body, *salt);
}

std::string NetworkExtensions::MD5EncrptWithSand(const std::string& body, const std::string& salt) {
  return CalculateMD5Hash(body + CalculateMD5Hash(salt));
}

std::string NetworkExtensions::CalculateMD5Hash(const std::string& text) {
  // The temporary vector lives until the end of this expression, so the span stays valid while the
  // hash reads it.
  return engine::Md5::Hex(std::span<const std::uint8_t>(GetUtfBytes(text)));
}

std::vector<std::uint8_t> NetworkExtensions::GetUtfBytes(const std::string& text) {
  return {text.begin(), text.end()};
}

}  // namespace OrvoNetwork

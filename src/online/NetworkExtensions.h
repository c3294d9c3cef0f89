#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OrvoNetwork {

// The request signature and its hashes. A POST carries "accesskey=" +
// MD5(body + MD5(salt)) as its whole query; the backend recomputes it over
// the bytes it received. It keeps the wire format: it is obfuscation, not
// authentication.
class NetworkExtensions {
 public:
  // The URL with its query (and fragment) replaced by the body's accesskey;
  // nullopt when no signing salt is configured.
  static std::optional<std::string> Encrpt(const std::string& url, const std::string& body);
  // The accesskey of a body with the configured salt; nullopt without one.
  static std::optional<std::string> MD5EncrptWithSand(const std::string& body);
  // The same with a given salt (the stub backend and the tests use it).
  static std::string MD5EncrptWithSand(const std::string& body, const std::string& salt);
  // MD5 of the UTF-8 bytes as 32 lowercase hexadecimal characters.
  static std::string CalculateMD5Hash(const std::string& text);
  // The text's UTF-8 bytes, as they go on the wire.
  static std::vector<std::uint8_t> GetUtfBytes(const std::string& text);
};

}  // namespace OrvoNetwork

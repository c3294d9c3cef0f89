#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoError.h"

namespace engine {
namespace {

// Fetched once: looking the algorithm up on every call costs more than the
// digest of a short key.
const EVP_MD* Algorithm() {
  static EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  return md5;
}

}  // namespace

Md5::Digest Md5::Raw(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  unsigned int length = 0;
  if (!Algorithm() || EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, Algorithm(), nullptr) != 1 ||
      length != digest.size()) {
    throw CryptoError("MD5 is not available");
  }
  return digest;
}

Md5::Digest Md5::Raw(std::string_view text) { return Raw(AsBytes(text)); }

std::string Md5::Hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const Digest digest = Raw(bytes);
  std::string hex;
  hex.reserve(32);
  for (std::uint8_t b : digest) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0x0F];
  }
  return hex;
}

std::string Md5::Hex(std::string_view text) { return Hex(AsBytes(text)); }

}  // namespace engine

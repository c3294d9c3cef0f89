#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoError.h"

namespace engine {

// Ed25519 signatures over raw keys: a 32-byte private seed signs, the
// 32-byte public key checks. Keys of the wrong size throw CryptoError; a
// signature that does not match is a plain false.
class Ed25519 {
 public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kSignatureSize = 64;

  static Bytes Sign(std::span<const std::uint8_t> message, std::span<const std::uint8_t> privateSeed);
  static bool Verify(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature,
                     std::span<const std::uint8_t> publicKey);
  // The public key that belongs to a private seed.
  static Bytes PublicKeyOf(std::span<const std::uint8_t> privateSeed);
};

}  // namespace engine

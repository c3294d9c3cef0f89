#pragma once

#include <cstdint>
#include <span>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoError.h"

namespace engine {

// AES in the two forms the game's saved values and uploads use. Keys are
// 16, 24 or 32 bytes (AES-128, -192, -256); IVs 16 bytes. Wrong sizes and
// broken ciphertexts throw CryptoError.
class Aes {
 public:
  // CBC with zero bytes up to the next multiple of 16; input that already is
  // a multiple gets no extra block, empty input gives empty output.
  static Bytes CbcZeroEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv);
  // The inverse, keeping the padding: the result is as long as the
  // ciphertext (callers strip the zeros they know to be padding).
  static Bytes CbcZeroDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv);
  // ECB with PKCS#7 padding (always at least one padding byte).
  static Bytes EcbPkcs7Encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key);
  static Bytes EcbPkcs7Decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key);
};

}  // namespace engine

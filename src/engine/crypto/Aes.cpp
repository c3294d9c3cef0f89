/*
 * Encrypts and decrypts byte spans with AES through OpenSSL's EVP interface. The public methods
 * settle padding and length rules, then all go through Run, which picks the cipher from the mode
 * and key length and makes a fresh context per call. Only the fetched cipher handles are shared
 * between calls, and failures surface as CryptoError.
 */
#include "engine/crypto/Aes.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

namespace engine {
namespace {

constexpr std::size_t kBlock = 16;

enum class Mode { Cbc, Ecb };

// Fetched once: looking a cipher up on every call costs more than
// encrypting a short value.
const EVP_CIPHER* Fetched(const char* name) {
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
  if (!cipher) throw CryptoError(std::string(name) + " is not available");
  return cipher;
}

const EVP_CIPHER* CipherFor(Mode mode, std::size_t keySize) {
  // All six are fetched on the first call, whatever it asks for, so one missing cipher makes every
  // call throw. A throw leaves that static uninitialised, and the next call tries again.
  static const EVP_CIPHER* const cbc128 = Fetched("AES-128-CBC");
  static const EVP_CIPHER* const cbc192 = Fetched("AES-192-CBC");
  static const EVP_CIPHER* const cbc256 = Fetched("AES-256-CBC");
  static const EVP_CIPHER* const ecb128 = Fetched("AES-128-ECB");
  static const EVP_CIPHER* const ecb192 = Fetched("AES-192-ECB");
  static const EVP_CIPHER* const ecb256 = Fetched("AES-256-ECB");
  switch (keySize) {
    case 16: return mode == Mode::Cbc ? cbc128 : ecb128;
    case 24: return mode == Mode::Cbc ? cbc192 : ecb192;
    case 32: return mode == Mode::Cbc ? cbc256 : ecb256;
    default: throw CryptoError("AES key must be 16, 24 or 32 bytes, not " + std::to_string(keySize));
  }
}

Bytes Run(Mode mode, bool encrypt, bool pkcs7, std::span<const std::uint8_t> input,
          std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
  // Checks the key length before OpenSSL sees the key: EVP gets a bare pointer and reads as many
  // bytes as the cipher needs.
  const EVP_CIPHER* cipher = CipherFor(mode, key.size());
  if (mode == Mode::Cbc && iv.size() != kBlock) {
    throw CryptoError("AES IV must be 16 bytes, not " + std::to_string(iv.size()));
  }
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), mode == Mode::Cbc ? iv.data() : nullptr,
                                encrypt ? 1 : 0) != 1) {
    throw CryptoError("AES is not available");
  }
  // EVP pads by default, so it must be switched off explicitly. Without padding, the final step
  // fails on a partial block, hence callers pass whole blocks.
  EVP_CIPHER_CTX_set_padding(ctx.get(), pkcs7 ? 1 : 0);
  // One spare block covers PKCS#7 growth: 32 bytes encrypt to 48, and 20 to 32.
  Bytes output(input.size() + kBlock);
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), output.data() + written, &last) != 1) {
    throw CryptoError(encrypt ? "AES encryption failed" : "AES ciphertext does not decrypt (wrong key or padding)");
  }
  // Trims the spare room to what both steps wrote; after PKCS#7 decryption this also drops the
  // padding.
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

void RequireWholeBlocks(std::span<const std::uint8_t> cipher) {
  if (cipher.size() % kBlock != 0) {
    throw CryptoError("AES ciphertext of " + std::to_string(cipher.size()) + " bytes is not whole 16-byte blocks");
  }
}

}  // namespace

Bytes Aes::CbcZeroEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                          std::span<const std::uint8_t> iv) {
  Bytes padded(plain.begin(), plain.end());
  // Rounds up to whole blocks: 20 becomes 32, while 16 and 0 stay as they are.
  padded.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
  return Run(Mode::Cbc, true, false, padded, key, iv);
}

Bytes Aes::CbcZeroDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                          std::span<const std::uint8_t> iv) {
  RequireWholeBlocks(cipher);
  // With no padding to check, a wrong key of valid length gives different bytes, not an error.
  return Run(Mode::Cbc, false, false, cipher, key, iv);
}

Bytes Aes::EcbPkcs7Encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key) {
  return Run(Mode::Ecb, true, true, plain, key, {});
}

Bytes Aes::EcbPkcs7Decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key) {
  RequireWholeBlocks(cipher);
  // Zero passes the whole-block test, but PKCS#7 output has at least one block, so empty input
  // cannot be valid ciphertext.
  if (cipher.empty()) throw CryptoError("AES ciphertext is empty");
  return Run(Mode::Ecb, false, true, cipher, key, {});
}

}  // namespace engine

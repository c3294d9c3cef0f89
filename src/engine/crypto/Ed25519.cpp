/*
 * Signs and verifies messages with OpenSSL's EVP interface, building a key object from raw bytes
 * for each call. The key size is checked before OpenSSL sees the bytes, and the key and context
 * are held by owning pointers, so they are freed on the throwing paths too. Nothing is kept
 * between calls.
 */
#include "engine/crypto/Ed25519.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

namespace engine {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

void RequireKeySize(std::span<const std::uint8_t> key, const char* what) {
  if (key.size() != Ed25519::kKeySize) {
    throw CryptoError(std::string("An Ed25519 ") + what + " is 32 bytes, not " + std::to_string(key.size()));
  }
}

// Both Sign and PublicKeyOf get their key here. The size check comes first, so a wrong length has
// its own message and a null key afterwards means that OpenSSL refused.
Key PrivateKey(std::span<const std::uint8_t> seed) {
  RequireKeySize(seed, "private key");
  Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()));
  if (!key) throw CryptoError("Ed25519 is not available");
  return key;
}

}  // namespace

Bytes Ed25519::Sign(std::span<const std::uint8_t> message, std::span<const std::uint8_t> privateSeed) {
  const Key key = PrivateKey(privateSeed);
  Context context(EVP_MD_CTX_new());
  Bytes signature(kSignatureSize);
  std::size_t length = signature.size();
  // No digest is named because Ed25519 does its own hashing. It also needs the whole message in
  // one call, so there is no update step. The length goes in as the buffer's capacity and comes
  // back as the bytes written.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &length, message.data(), message.size()) != 1 ||
      length != kSignatureSize) {
    throw CryptoError("The Ed25519 signature could not be made");
  }
  return signature;
}

bool Ed25519::Verify(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature,
                     std::span<const std::uint8_t> publicKey) {
  RequireKeySize(publicKey, "public key");
  // Checked after the key size, so a wrong key throws even when the signature is malformed too.
  if (signature.size() != kSignatureSize) return false;
  Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
  if (!key) throw CryptoError("Ed25519 is not available");
  Context context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
    throw CryptoError("Ed25519 is not available");
  }
  // OpenSSL gives 0 for a mismatch and may give a negative value for other failures; comparing
  // with 1 makes both false.
  return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

Bytes Ed25519::PublicKeyOf(std::span<const std::uint8_t> privateSeed) {
  const Key key = PrivateKey(privateSeed);
  Bytes publicKey(kKeySize);
  std::size_t length = publicKey.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &length) != 1 || length != kKeySize) {
    throw CryptoError("The Ed25519 public key could not be read");
  }
  return publicKey;
}

}  // namespace engine

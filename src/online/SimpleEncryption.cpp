/*
 * Encrypts a text and returns the ciphertext as Base64; the one-argument form supplies the key
 * from the event settings.
 */
#include "online/SimpleEncryption.h"

#include <cstdint>
#include <span>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "online/QoEventSettings.h"

namespace QoEventSystem {
namespace {

// A view without a copy: the string must outlive the span, as the parameters do during the call.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string SimpleEncryption::EncryptString(const std::string& text) {
  return EncryptString(text, QoEventSettings::PayloadKey());
}

std::string SimpleEncryption::EncryptString(const std::string& text, const std::string& key) {
  return engine::Base64::Encode(engine::Aes::EcbPkcs7Encrypt(BytesOf(text), BytesOf(key)));
}

}  // namespace QoEventSystem

#pragma once

#include <string>

namespace QoEventSystem {

// The uploads' payload cipher: AES-128-ECB with PKCS#7 under the configured
// key, as standard Base64.
class SimpleEncryption {
 public:
  // Throws engine::CryptoError when the key is not 16 bytes.
  static std::string EncryptString(const std::string& text);
  static std::string EncryptString(const std::string& text, const std::string& key);
};

}  // namespace QoEventSystem

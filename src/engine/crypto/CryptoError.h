#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Input the crypto functions cannot take: a key or IV of the wrong size, a
// ciphertext of the wrong length or padding, a Base64 text with a character
// outside the alphabet.
class CryptoError : public std::runtime_error {
 public:
  explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
